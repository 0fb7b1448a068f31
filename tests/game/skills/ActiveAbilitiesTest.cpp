/*
 * Exercises the charge behind a character's active ability: damage fills it up to the ability's
 * reload value, a full cast empties it, and listeners receive progress and maximum. The charge
 * tests build a character around one ability, record the events it raises and run frames so that
 * deferred calls take effect. The data tests read abilities from JSON and from the shipped
 * characters, where a charge must be at least 1.
 */
#include <nlohmann/json.hpp>

#include "AbilityFixture.h"
#include "engine/core/Assets.h"

using namespace abilities_test;
using game::ActiveAbility;

namespace {

// Each test calls Build once before it touches the character; until then the pointers in thrower
// are null.
class ChargeTest : public AbilityTest {
protected:
    // The (progress, maximum) pairs in the order they were raised.
    std::vector<std::pair<int, int>> raised;

    // Null stands for a character without an ability. The run data keeps only the pointer, so the
    // ability has to outlive its use by the scene.
    void Build(ActiveAbility* ability) {
        runData.Ability = ability;
        LoadScene([&](eng::Scene& s) {
            thrower = BuildThrower(s, &runData);
            // Subscribed while the scene is being built, before the first frame, so that the event
            // of the level start is recorded too.
            thrower.Abilities->ReloadProgressChanged.Add([this](int p, int m) { raised.emplace_back(p, m); });
        });
        RunFrames(1);  // the level starts
    }
    Thrower thrower;
};

// One level's charge, step by step: what each step leaves and what it raises.
TEST_F(ChargeTest, TheChargeFillsWithDamageAndACastSpendsIt) {
    ActiveAbility whip{"CowboyAbility", 10};
    Build(&whip);
    enum Op { Hit, Set, Cast };
    struct Step {
        const char* what;
        Op op;
        int value;
        int progress;
        std::vector<std::pair<int, int>> raised;
        bool swings;  // the whip is out after the step
    };
    // The steps share one character, so each starts from the progress the one before it left, and
    // their order matters: 10, cast to 0, up to 7, a refused cast, then 7 + 5 = 12 held at 10.
    const Step steps[] = {
        {"a full charge raises (10, 10) again", Hit, 3, 10, {{10, 10}}, false},
        {"a full cast spends the charge, then swings", Cast, 0, 0, {{0, 10}}, true},
        {"damage charges point by point", Hit, 7, 7, {{7, 10}}, false},
        {"a cast short of the charge does nothing", Cast, 0, 7, {}, false},
        {"a hit past the top is clamped", Hit, 5, 10, {{10, 10}}, false},
        {"and the next hit raises the top again", Hit, 5, 10, {{10, 10}}, false},
        {"nine of ten", Set, 9, 9, {{9, 10}}, false},
        {"is not enough to cast", Cast, 0, 9, {}, false},
        {"a negative value is clamped to 0", Set, -4, 0, {{0, 10}}, false},
    };
    EXPECT_EQ(thrower.Abilities->ReloadProgress(), 10) << "every level starts charged";
    EXPECT_EQ(raised, (std::vector<std::pair<int, int>>{{10, 10}})) << "and says so once";
    for (const Step& step : steps) {
        // Leaves only the events of this step to compare; the one from the level start was checked
        // above.
        raised.clear();
        auto* a = thrower.Abilities;
        if (step.op == Hit) a->SetReloadProgress(a->ReloadProgress() + step.value);  // as a damage receiver does
        if (step.op == Set) a->SetReloadProgress(step.value);
        if (step.op == Cast) a->UseAbility();
        RunFrames(1);  // the cast's call by name runs after the current step
        EXPECT_EQ(a->ReloadProgress(), step.progress) << step.what;
        EXPECT_EQ(raised, step.raised) << step.what;
        EXPECT_EQ(thrower.Parts.Whip->GetGameObject().ActiveSelf(), step.swings) << step.what;
        if (step.swings) RunSeconds(0.6f);  // the swing ends before the next step
    }
}

// Setting the progress to 5 has no effect here: with no ability it stays 0 and no event is raised.
TEST_F(ChargeTest, WithoutAnAbilityNothingChargesAndNothingIsCast) {
    Build(nullptr);
    thrower.Abilities->SetReloadProgress(5);
    thrower.Abilities->UseAbility();
    RunFrames(2);
    EXPECT_FALSE(thrower.Abilities->HasAbility());
    EXPECT_EQ(thrower.Abilities->ReloadProgress(), 0);
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(thrower.Parts.Dynamit->GetGameObject().ActiveSelf());
    EXPECT_FALSE(thrower.Parts.Whip->GetGameObject().ActiveSelf());
}

// The name has one letter more than "MinerAbility". A cast spends the charge first and looks the
// method up by name afterwards, so the charge is gone even though nothing happens.
TEST_F(ChargeTest, AnAbilityNamingNoMethodSpendsTheChargeAndLeavesAMessage) {
    ActiveAbility typo{"MinersAbility", 10};
    Build(&typo);
    testsupport::LogCapture log;
    thrower.Abilities->UseAbility();
    RunFrames(2);
    EXPECT_EQ(thrower.Abilities->ReloadProgress(), 0);
    EXPECT_TRUE(log.ErrorContains("MinersAbility")) << "the engine names the unknown method";
    EXPECT_FALSE(thrower.Parts.Dynamit->GetGameObject().ActiveSelf());
}

TEST(ActiveAbilityData, AChargeBelowOneIsRejectedAtLoad) {
    struct Case {
        const char* json;
        int reloadValue;  // 0: rejected
    };
    // 1 is the smallest value accepted, and a missing field falls back to 10 instead of being
    // rejected.
    const Case cases[] = {
        {R"({"AbilityName": "MinerAbility", "ReloadValue": 0})", 0},
        {R"({"AbilityName": "MinerAbility", "ReloadValue": -3})", 0},
        {R"({"AbilityName": "MinerAbility", "ReloadValue": 1})", 1},
        {R"({"AbilityName": "MinerAbility"})", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A fresh object for each case, so that a value read earlier cannot pass for the default.
        ActiveAbility ability;
        auto json = nlohmann::json::parse(c.json);
        eng::AssetReader reader(json, "abilities/Test.json");
        if (c.reloadValue == 0) {
            try {
                ActiveAbility::Read(ability, reader);
                ADD_FAILURE() << "accepted";
            } catch (const eng::AssetError& e) {
                EXPECT_EQ(e.Field, "ReloadValue");
                // The message has to name the file as well as the field, so that bad data can be
                // traced to its source.
                EXPECT_NE(std::string(e.what()).find("abilities/Test.json"), std::string::npos);
            }
        } else {
            ActiveAbility::Read(ability, reader);
            EXPECT_EQ(ability.ReloadValue(), c.reloadValue);
        }
    }
}

// Abilities are called by name only at the moment of a cast, so a misspelt name in the data would
// otherwise stay hidden until a player used it.
TEST(ActiveAbilityData, TheShippedCharactersNameTheirAbilities) {
    struct Case {
        const char* character;
        const char* ability;
    };
    for (const Case& c : {Case{"characters/Miner", "MinerAbility"}, Case{"characters/Cowboy", "CowboyAbility"}}) {
        const game::PlayerData& data = eng::Assets::Get<game::PlayerData>(c.character);
        ASSERT_NE(data.Ability, nullptr) << c.character;
        EXPECT_EQ(data.Ability->AbilityName(), c.ability) << c.character;
        EXPECT_GE(data.Ability->ReloadValue(), 1);
    }
}

}  // namespace
