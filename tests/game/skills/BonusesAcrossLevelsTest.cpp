#include <gtest/gtest.h>

#include "SkillsTestSupport.h"

using game::Bonus;

namespace {

// A bonus chosen on the card panel, level after level of one run: the panel applies a one-time bonus
// and saves the run data; every later level's player loads the run data and applies the repeatable
// ones again.
class BonusesAcrossLevelsTest : public skills_test::SkillsLevelTest {
protected:
    // The card panel of the current level leads on with `bonus`, then the next level starts.
    void ChooseAndGoOn(const Bonus& bonus) {
        ShowAfterExit();
        Choose(bonus);
        RunSeconds(0.3f);
        ASSERT_EQ(ActiveIndex(), game::BuildIndex::LevelMap);
        LoadLevel();
    }
};

TEST_F(BonusesAcrossLevelsTest, AOneTimeBonusIsAppliedWhenChosenAndNeverAgain) {
    Bonus& injection = MakeBonus("InjectionBuff", true);
    Offer({&injection});
    slots = 1;
    LoadLevel();
    ChooseAndGoOn(injection);
    EXPECT_EQ(runData.MaxHP, 11);
    EXPECT_EQ(runData.CurrentHP, 6);
    EXPECT_EQ(runData.ActiveBonuses, (std::vector<Bonus*>{&injection}));
    EXPECT_EQ(health->MaxHp(), 11) << "loaded from the run data";
    EXPECT_EQ(health->HP(), 6);

    // The next exit offers nothing new and the level after it keeps what was saved.
    ShowAfterExit();
    TapNextLevel();
    RunSeconds(0.3f);
    LoadLevel();
    EXPECT_EQ(health->MaxHp(), 11) << "not applied again";
    EXPECT_EQ(runData.ActiveBonuses.size(), 1u);
}

TEST_F(BonusesAcrossLevelsTest, ARepeatableBonusWaitsForTheNextLevelAndComesBackInEveryOne) {
    Bonus& aim = MakeBonus("AimBuff", false);
    Bonus& injection = MakeBonus("InjectionBuff", false);
    Offer({&aim, &injection});
    slots = 2;
    LoadLevel();
    ShowAfterExit();
    Choose(aim);
    RunSeconds(0.18f);
    EXPECT_FLOAT_EQ(Flags().SpreadThreshold, 0) << "not applied in the level that is ending";
    RunSeconds(0.06f);
    ASSERT_EQ(ActiveIndex(), game::BuildIndex::LevelMap);
    EXPECT_EQ(runData.ActiveBonuses, (std::vector<Bonus*>{&aim}));

    LoadLevel();
    EXPECT_FLOAT_EQ(Flags().SpreadThreshold, 0.2f);
    EXPECT_EQ(health->MaxHp(), 10);
    ChooseAndGoOn(injection);  // the one card left
    EXPECT_FLOAT_EQ(Flags().SpreadThreshold, 0.2f) << "each level starts from its own flags";
    EXPECT_EQ(health->MaxHp(), 11) << "one more maximum in the first level after the choice";

    // The repeatable bonus that raises the maximum does so again at every level start, on top of
    // what the run data carried.
    player->SavePlayerStats();
    LoadLevel();
    EXPECT_EQ(health->MaxHp(), 12);
    EXPECT_EQ(health->HP(), 7);
    EXPECT_EQ(runData.ActiveBonuses, (std::vector<Bonus*>{&aim, &injection}));
}

TEST_F(BonusesAcrossLevelsTest, OneTimeChangesOfHitPointsAndCoinsReachTheRunData) {
    struct Case {
        const char* Skill;
        int MaxHp, Hp, Coins;
    };
    for (Case c : {Case{"MoneyBagBuff", 10, 5, 107}, Case{"SweetRollBuff", 11, 6, 7}, Case{"EnergyDrinkBuff", 11, 6, 7}}) {
        SCOPED_TRACE(c.Skill);
        runData = game::PlayerData{};
        runData.CurrentHP = 5;
        runData.MaxHP = 10;
        runData.Coins = 7;
        Bonus& bonus = MakeBonus(c.Skill, true);
        Offer({&bonus});
        slots = 1;
        LoadLevel();
        ChooseAndGoOn(bonus);
        EXPECT_EQ(runData.MaxHP, c.MaxHp);
        EXPECT_EQ(runData.CurrentHP, c.Hp);
        EXPECT_EQ(runData.Coins, c.Coins);
        EXPECT_FLOAT_EQ(movement->MoveSpeed(), 2) << "a speed change lasts only the level it was made in";
    }
}

}  // namespace
