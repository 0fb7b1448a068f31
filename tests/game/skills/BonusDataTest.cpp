/*
 * Checks the data of bonuses and the way they are drawn. Single bonuses are read from JSON and
 * judged by the error text they produce, then the shipped files are compared with the list of
 * skills, the sprites and the translations. The database tests cover its shipped contents, the
 * refusal of an empty list, and random draws that leave out what the run has chosen and what is
 * already dealt.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/loc/TranslationSource.h"
#include "engine/render/SpriteLibrary.h"
#include "game/player/PlayerData.h"
#include "game/skills/Bonus.h"
#include "game/skills/BonusesDatabase.h"
#include "game/skills/PlayerSkills.h"

using game::Bonus;
using game::BonusesDatabase;
using game::PlayerSkills;

namespace {

// Turns the outcome of a read into text: the error's message, or an empty string when the bonus
// was accepted. An exception of another type is not caught and fails the test.
std::string ReadError(const eng::Json& json) {
    Bonus bonus;
    try {
        Bonus::Read(bonus, eng::AssetReader(json, "skills/bonuses/Test"));
    } catch (const eng::AssetError& e) {
        return e.what();
    }
    return "";
}

// Two rules are at work: the name must match a skill exactly, and the way of applying must suit
// that skill. A missing ApplyOnce counts as true, which is why SweetRollBuff passes without it and
// AimBuff is refused.
TEST(BonusDataTest, ABonusNamesAKnownSkillThatItsApplyKindCanReach) {
    struct Case {
        const char* What;
        const char* Json;
        const char* Error;  // "" for none
    } cases[] = {
        {"applied once, a run-data skill",
         R"({"SkillName": "InjectionBuff", "ApplyOnce": true, "SkillIcon": "skill_InjectionBuff"})", ""},
        {"applied once, a skill of both kinds",
         R"({"SkillName": "SweetRollBuff", "SkillIcon": "skill_SweetRollBuff"})", ""},
        {"every level, a level skill",
         R"({"SkillName": "AimBuff", "ApplyOnce": false, "SkillIcon": "skill_AimBuff"})", ""},
        {"every level, a run-data skill",
         R"({"SkillName": "MoneyBagBuff", "ApplyOnce": false, "SkillIcon": "skill_MoneyBagBuff"})", ""},
        {"applied once, a level skill (the default kind)",
         R"({"SkillName": "AimBuff", "SkillIcon": "skill_AimBuff"})",
         "skills/bonuses/Test: field 'ApplyOnce': the bonus \"AimBuff\" only changes the current level"},
        {"applied once, a companion",
         R"({"SkillName": "SpawnDroidBuff", "ApplyOnce": true, "SkillIcon": "skill_SpawnDroidBuff"})",
         "field 'ApplyOnce': the bonus \"SpawnDroidBuff\""},
        {"an unknown skill", R"({"SkillName": "FlyBuff", "SkillIcon": "skill_AimBuff"})",
         "skills/bonuses/Test: field 'SkillName': \"FlyBuff\" names no skill"},
        {"a skill name in the wrong case", R"({"SkillName": "aimBuff", "ApplyOnce": false, "SkillIcon": "skill_AimBuff"})",
         "field 'SkillName'"},
        {"no skill name", R"({"SkillIcon": "skill_AimBuff"})", "field 'SkillName'"},
        {"an icon that is no sprite", R"({"SkillName": "AimBuff", "ApplyOnce": false, "SkillIcon": "nothing"})",
         "skills/bonuses/Test: field 'SkillIcon': no sprite named \"nothing\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        std::string error = ReadError(eng::Json::parse(c.Json));
        if (std::string(c.Error).empty()) {
            EXPECT_EQ(error, "");
        } else {
            // A substring search, so a case may give only the part of the message that matters to
            // it.
            EXPECT_NE(error.find(c.Error), std::string::npos) << error;
        }
    }
}

// The skill's name ties everything together. For AimBuff these are the file
// skills/bonuses/AimBuff, the sprite skill_AimBuff and the text keys AimBuffName and
// AimBuffDescription, so renaming a skill means renaming all of them.
TEST(BonusDataTest, EverySkillHasItsShippedBonusWithIconAndTextsInBothLanguages) {
    auto names = PlayerSkills::SkillNames();
    auto texts = eng::TranslationSource::LoadFolder("localization");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Bonus& bonus = eng::Assets::Get<Bonus>("skills/bonuses/" + name);
        EXPECT_EQ(bonus.SkillName(), name);
        EXPECT_EQ(bonus.SkillIcon(), eng::SpriteLibrary::Find("skill_" + name));
        EXPECT_FALSE(bonus.CardName().empty());
        for (const char* language : {"en", "ru"})
            for (const char* suffix : {"Name", "Description"})
                EXPECT_NE(texts.Find(language, name + suffix), nullptr) << language << " " << name << suffix;
    }
    // The loop above proves that every skill has a file; equal counts then prove the reverse, that
    // no file is left over without a skill.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(eng::Assets::PathOf("skills/bonuses")))
        files += entry.path().extension() == ".json";
    EXPECT_EQ(files, names.size()) << "one bonus file per skill";
}

TEST(BonusDataTest, TheShippedDatabaseOffersEnoughBonusesForTheLongestRun) {
    const BonusesDatabase& database = BonusesDatabase::Default();
    // A set of pointers drops repeats, so its size equals the list's only when each bonus is
    // listed once.
    std::set<const Bonus*> distinct(database.Bonuses().begin(), database.Bonuses().end());
    EXPECT_EQ(distinct.size(), database.Bonuses().size()) << "no bonus listed twice";
    // Three cards after every level of the chain (eight levels) need at least 8 − 1 + 3 bonuses.
    EXPECT_GE(database.Bonuses().size(), 10u);
    for (const Bonus* bonus : database.Bonuses())
        EXPECT_NE(bonus->SkillName().find("Buff"), std::string::npos) << bonus->SkillName();
}

TEST(BonusDataTest, ADatabaseWithoutBonusesIsRefused) {
    BonusesDatabase database;
    eng::Json json = eng::Json::parse(R"({"Bonuses": []})");
    try {
        BonusesDatabase::Read(database, eng::AssetReader(json, "skills/Empty"));
        FAIL() << "an empty database was taken";
    } catch (const eng::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("skills/Empty: field 'Bonuses'"), std::string::npos) << e.what();
    }
}

// The remainder after the run's choices and the cards already dealt: each bonus once, drawn evenly.
TEST(BonusesDatabaseTest, ALockedBonusIsOneNeitherChosenNorDealt) {
    Bonus a("AimBuff", false), b("SpeedUpBuff", false), c("CowboyBuff", false), d("VitaminsBuff", false),
        e("BandanaBuff", false);
    // Listing c twice must not let it be dealt twice in one hand.
    BonusesDatabase database({&a, &b, &c, &d, &e, &c});  // c listed twice
    game::PlayerData run;
    // With b and d already chosen, a, c and e remain to be drawn.
    run.ActiveBonuses = {&b, &d};

    std::map<const Bonus*, int> drawn;
    // Fixed seeds give the same draws on every run, so the count below cannot fail by chance from
    // one run to the next.
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        eng::Random::InitState(seed);
        // Only this first draw, made with nothing dealt, is counted; the three below test a full
        // hand instead.
        drawn[database.GetLockedBonus(run, {})]++;
        std::vector<Bonus*> dealt;
        // Each draw sees the cards of the earlier slots, so the third has a single bonus left to
        // return.
        for (int slot = 0; slot < 3; ++slot) dealt.push_back(database.GetLockedBonus(run, dealt));
        EXPECT_EQ(std::set<Bonus*>(dealt.begin(), dealt.end()), (std::set<Bonus*>{&a, &c, &e}));
        EXPECT_EQ(database.GetLockedBonus(run, dealt), nullptr) << "nothing left";
    }
    // A null result would be counted under its own key, so a size of 3 also shows that no first
    // draw came back empty.
    EXPECT_EQ(drawn.size(), 3u);
    // An even draw gives about 100 of 300 to each bonus, with a standard deviation near 8, so 70
    // leaves ample room for chance.
    for (auto [bonus, count] : drawn) EXPECT_GT(count, 70) << bonus->SkillName() << " is as likely as the others";

    // Once the run has chosen everything, the result is null even with no cards dealt, so a caller
    // has to expect an empty slot.
    run.ActiveBonuses = {&a, &b, &c, &d, &e};
    EXPECT_EQ(database.GetLockedBonus(run, {}), nullptr);
}

}  // namespace
