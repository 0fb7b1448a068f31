#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "SkillsTestSupport.h"
#include "game/player/Inventory.h"
#include "game/skills/DroidGuard.h"
#include "game/weapons/Gun.h"
#include "game/skills/OrbsField.h"
#include "game/weapons/Weapon.h"

using game::BonusFlags;
using game::PlayerSkills;

namespace {

// Everything a skill may change, read off the real player of a level.
struct PlayerState {
    int Hp = 0;
    int MaxHp = 0;
    float Speed = 0;
    int Coins = 0;
    BonusFlags Flags;
    // Compares field by field, floats exactly, so one comparison also catches a change that a
    // skill should not have made.
    bool operator==(const PlayerState&) const = default;
};

// Lets the test library print both states in words when a comparison fails, so the differing field
// can be found.
std::ostream& operator<<(std::ostream& out, const PlayerState& s) {
    const BonusFlags& f = s.Flags;
    return out << "hp " << s.Hp << "/" << s.MaxHp << ", speed " << s.Speed << ", coins " << s.Coins
               << ", flags {ammoOnMine " << f.ExtraAmmoOnMine << " bandana " << f.BandanaEquipped << " rage "
               << f.StoneRage << " spread " << f.SpreadThreshold << " bigger " << f.BiggerCollider << " range "
               << f.RangeExtraDamage << " melee " << f.MeleeExtraDamage << " heal " << f.ExtraHpOnHeal
               << " ammoOnHit " << f.AddAmmoOnDamage << " vampirism " << f.Vampirism << " stranger "
               << f.SpawnMysteriousStranger << " bulletVampirism " << f.VampirismEffect << " explosion "
               << f.ExplosionEffect << " freeze " << f.FreezeEffect << " double " << f.DoubleShotEffect
               << " discount " << f.Discount << " levelEnd " << f.AddExtraMoneyOnLevelEnd << " mineMoney "
               << f.AddExtraMoneyOnMine << "}";
}

class PlayerSkillsTest : public skills_test::SkillsLevelTest {
protected:
    // The values are matched to the fields by position, so their order has to follow the
    // declaration of PlayerState.
    PlayerState State() const {
        return {health->HP(), health->MaxHp(), movement->MoveSpeed(), money->Money(), Flags()};
    }
    // As a card or a level start calls it: by name, deferred to after the current step.
    void CallByName(const std::string& name) {
        skills->Invoke(name, 0);
        RunFrames(1);
    }
};

// One row per skill: what it changes, exactly, from 5 of 10 hit points, speed 2, 7 coins and the flags'
// defaults. Every other field of the state must stay as it was.
TEST_F(PlayerSkillsTest, EverySkillMakesExactlyItsChange) {
    struct Row {
        const char* Name;
        std::function<void(PlayerState&)> Change;
    };
    auto imh = [](PlayerState& s) { s.MaxHp += 1, s.Hp += 1; };
    const Row rows[] = {
        {"InjectionBuff", imh},
        {"AimBuff", [](PlayerState& s) { s.Flags.SpreadThreshold += 0.2f; }},
        {"SpeedUpBuff", [](PlayerState& s) { s.Speed = 3; }},
        {"AmmunitionAbsorberBuff", [](PlayerState& s) { s.Flags.AddAmmoOnDamage = true; }},
        {"VampiresHoodBuff", [](PlayerState& s) { s.Flags.Vampirism = true; }},
        {"BandanaBuff", [](PlayerState& s) { s.Flags.BandanaEquipped = true; }},
        {"DuctTapeBuff", [](PlayerState& s) { s.Flags.BiggerCollider = true; }},
        {"PickaxeOfRageBuff", [](PlayerState& s) { s.Flags.StoneRage = true; }},
        {"MysteriousStrangerBuff", [](PlayerState& s) { s.Flags.SpawnMysteriousStranger = true; }},
        {"SweetRollBuff", [&](PlayerState& s) { s.Speed = 1.7f, imh(s); }},
        {"EnergyDrinkBuff", [&](PlayerState& s) { imh(s), s.Speed = 3; }},
        {"BigBossBlindfoldBuff", [](PlayerState& s) { s.Flags.RangeExtraDamage += 1, s.Flags.MeleeExtraDamage += 1; }},
        {"PowerGloveBuff", [](PlayerState& s) { s.Flags.MeleeExtraDamage += 1; }},
        {"VitaminsBuff", [](PlayerState& s) { s.Flags.ExtraHpOnHeal += 1; }},
        // The level's player has no companions yet: these change nothing.
        {"SpawnDroidBuff", [](PlayerState&) {}},
        {"KnfiesFieldBuff", [](PlayerState&) {}},
        {"ShieldsFieldBuff", [](PlayerState&) {}},
        {"ExplosionBulletsBuff", [](PlayerState& s) { s.Flags.ExplosionEffect = true; }},
        {"FrozenBulletsBuff", [](PlayerState& s) { s.Flags.FreezeEffect = true; }},
        {"EnchantedPickaxeBuff", [](PlayerState& s) { s.Flags.ExtraAmmoOnMine = true; }},
        {"ScavengerBuff", [](PlayerState& s) { s.Flags.AddExtraMoneyOnMine = true; }},
        {"CowboyBuff", [](PlayerState& s) { s.Flags.DoubleShotEffect = true; }},
        {"BulletsVampirismBuff", [](PlayerState& s) { s.Flags.VampirismEffect = true; }},
        {"LoyaltyCardBuff", [](PlayerState& s) { s.Flags.Discount = true; }},
        {"MoneyBagBuff", [](PlayerState& s) { s.Coins += 100; }},
        {"ContractBuff", [](PlayerState& s) { s.Flags.AddExtraMoneyOnLevelEnd = true; }},
    };
    std::set<std::string> tabled;
    for (const Row& row : rows) tabled.insert(row.Name);
    auto names = PlayerSkills::SkillNames();
    EXPECT_EQ(tabled, std::set<std::string>(names.begin(), names.end())) << "the table covers every skill";
    EXPECT_EQ(names.size(), 26u);

    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        LoadLevel();
        PlayerState expected = State();
        ASSERT_EQ(expected, (PlayerState{5, 10, 2, 7, BonusFlags{}}));
        ASSERT_FALSE(expected.Flags.ExtraAmmoOnMine) << "as the levels ship, only the card gives ammunition on mining";
        row.Change(expected);
        CallByName(row.Name);
        PlayerState after = State();
        EXPECT_EQ(after.Speed, expected.Speed);  // exact: 2 − 0.15 × 2 is 1.7 in float too
        EXPECT_EQ(after, expected);
    }
}

TEST_F(PlayerSkillsTest, SkillsAddUpWithinALevel) {
    LoadLevel();
    CallByName("AimBuff");
    CallByName("AimBuff");  // two bonus assets may name the same skill
    EXPECT_FLOAT_EQ(Flags().SpreadThreshold, 0.4f);
    CallByName("SweetRollBuff");
    EXPECT_FLOAT_EQ(movement->MoveSpeed(), 1.7f);
    // The speed-up adds 1 to the current speed, 1.7 to 2.7. The 3 in the table is the same step
    // taken from 2.
    CallByName("SpeedUpBuff");
    EXPECT_FLOAT_EQ(movement->MoveSpeed(), 2.7f);
    // The glove gives melee 1 and the blindfold gives 1 to both kinds, hence melee 2 and range 1.
    CallByName("PowerGloveBuff");
    CallByName("BigBossBlindfoldBuff");
    EXPECT_EQ(holder->MeleeExtraDamage(), 2);
    EXPECT_EQ(holder->RangeExtraDamage(), 1);
    // At the maximum (11 since the sweet roll), one more maximum brings one more hit point along.
    ASSERT_EQ(health->MaxHp(), 11);
    // Puts the player at full health first, since the table only covers the case of 5 out of 10.
    health->SetHP(11);
    CallByName("InjectionBuff");
    EXPECT_EQ(health->HP(), 12);
    EXPECT_EQ(health->MaxHp(), 12);
}

// The flags the skills set are the ones the player's parts act on.
TEST_F(PlayerSkillsTest, ThePlayersPartsReadTheFlagsTheSkillsSet) {
    LoadLevel();
    CallByName("BandanaBuff");
    struct Case {
        int Hp;
        int Damage;
    };
    // The bonus holds from 1 up to half of the maximum: 5 of 10 still gets it, 6 does not, and
    // neither does 0.
    for (Case c : {Case{5, 1}, Case{6, 0}, Case{1, 1}, Case{0, 0}}) {
        health->SetHP(c.Hp);
        EXPECT_EQ(holder->BandanaDamage(), c.Damage) << c.Hp << " of 10 hit points";
    }
    // From 4, the heal of 1 and the extra point of the vitamins give 6, well below the maximum of
    // 10, so no cap can hide the extra point.
    health->SetHP(4);
    CallByName("VitaminsBuff");
    health->TakeHeal(1);
    EXPECT_EQ(health->HP(), 6);

    // The same call is made without and with the skill: the coins stay at 7, then rise by 5 to 12.
    money->AddMoneyOnLevelEnd(5);
    EXPECT_EQ(money->Money(), 7) << "no coins at the exit without the contract";
    CallByName("ContractBuff");
    money->AddMoneyOnLevelEnd(5);
    EXPECT_EQ(money->Money(), 12);

    EXPECT_FALSE(holder->IsStoneRageActive());
    holder->OnStoneBroken();
    EXPECT_FALSE(holder->IsStoneRageActive()) << "no rage without the skill";
    CallByName("PickaxeOfRageBuff");
    holder->OnStoneBroken();
    EXPECT_TRUE(holder->IsStoneRageActive());
    // No skill that adds damage directly was called in this level, so both points come from the
    // rage.
    EXPECT_EQ(holder->RangeExtraDamage(), 1);
    EXPECT_EQ(holder->MeleeExtraDamage(), 1);
}

// As the levels ship, breaking stones gives the guns nothing; the enchanted pickaxe makes each broken
// stone a quarter chance of one bullet in every gun carried.
TEST_F(PlayerSkillsTest, OnlyTheEnchantedPickaxeTurnsBrokenStonesIntoAmmunition) {
    LoadLevel();
    inventory->TakeWeapon("Pistol", 10);
    game::Gun* pistol = inventory->Weapons()[1]->GetGun();
    ASSERT_NE(pistol, nullptr);
    for (int stone = 0; stone < 40; ++stone) holder->OnStoneBroken();
    EXPECT_EQ(pistol->BulletsLeft(), 10) << "no ammunition from stones without the card";

    CallByName("EnchantedPickaxeBuff");
    int lucky = 0;
    for (int stone = 0; stone < 40; ++stone) {
        eng::RandomGenerator replay = eng::Random::Global();
        lucky += replay.Value() < game::PlayerWeaponHolder::ExtraAmmoChance ? 1 : 0;
        holder->OnStoneBroken();
    }
    ASSERT_GT(lucky, 0);
    EXPECT_EQ(pistol->BulletsLeft(), 10 + lucky);
}

// The level's player has its companions, and their skills switch them on; a player without them
// does nothing for those skills, and says so once.
TEST_F(PlayerSkillsTest, CompanionSkillsSwitchOnTheCompanionsAndAMissingOneIsReportedOnce) {
    LoadLevel();
    eng::Scene& scene = Active();
    // The companions start switched off, so the searches pass true to include inactive objects.
    eng::GameObject* droid = &scene.FindObjectOfType<game::DroidGuard>(true)->GetGameObject();
    std::vector<eng::GameObject*> fields;
    for (auto* field : scene.FindObjectsOfType<game::OrbsField>(true)) fields.push_back(&field->GetGameObject());
    ASSERT_EQ(fields.size(), 2u);
    for (eng::GameObject* o : {droid, fields[0], fields[1]}) EXPECT_FALSE(o->ActiveSelf()) << o->Name << " waits for its skill";
    PlayerState before = State();
    CallByName("SpawnDroidBuff");
    CallByName("KnfiesFieldBuff");
    CallByName("ShieldsFieldBuff");
    EXPECT_EQ(State(), before);
    for (eng::GameObject* o : {droid, fields[0], fields[1]}) EXPECT_TRUE(o->ActiveSelf()) << o->Name;

    testsupport::LogCapture log;
    // This component sits on a bare object in a scene that does have the companions, and it still
    // reports them missing, so having them somewhere in the scene is not enough. The skills are
    // called directly here and need no frame to run.
    auto& without = scene.CreateObject("Skills").AddComponent<PlayerSkills>();
    for (int i = 0; i < 3; ++i) without.SpawnDroidBuff();
    without.KnfiesFieldBuff();
    auto errors = log.Errors();
    // Three calls must leave one message about the droid. The knife field is reported as well, so
    // the first message does not silence those about other companions.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.find("companion droid") != std::string::npos; }),
              1);
    EXPECT_TRUE(log.ErrorContains("knife field"));
}

TEST_F(PlayerSkillsTest, AnUnknownNameChangesNothing) {
    LoadLevel();
    testsupport::LogCapture log;
    PlayerState before = State();
    // The name is found to be unknown only when it is invoked, and the error has to quote it so
    // that a misspelt asset can be traced.
    CallByName("NoSuchBuff");
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(log.ErrorContains("NoSuchBuff"));
}

}  // namespace
