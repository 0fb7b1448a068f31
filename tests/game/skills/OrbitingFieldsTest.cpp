#include <gtest/gtest.h>

#include <vector>

#include "AbilityFixture.h"
#include "DataErrorSupport.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/Enemy.h"
#include "game/scenes/CompanionObjects.h"
#include "game/skills/Knife.h"
#include "game/skills/Orb.h"
#include "game/skills/OrbsField.h"
#include "game/skills/OrbsFieldTemplate.h"
#include "game/skills/Shield.h"
#include "game/weapons/BulletsPool.h"
#include "game/weapons/EnemyBullet.h"
#include "game/weapons/WeaponPrefabs.h"

using abilities_test::HitRecorder;
using abilities_test::Walker;

namespace {

constexpr float Dt = 0.02f;
// A parking place well outside both rings, so a body waiting here touches no member until a test
// moves it.
const eng::Vector2 FarAway{40, 40};

// The shipped fields round a player at the origin (a body on the player's layer with hit points), with
// an enemy-bullet pool to fire at its shields.
class OrbitingFieldsTest : public testsupport::SceneTest {
protected:
    game::CompanionObjects companions;
    abilities_test::Thrower player;
    game::BulletsPool* enemyBullets = nullptr;
    game::PlayerData runData;

    // The weapon prefabs are registered before the scene is built. The player comes before the
    // companions because BuildCompanions takes its root object, and one frame then runs before a
    // test starts.
    void SetUp() override {
        SceneTest::SetUp();
        game::RegisterWeaponPrefabs();
        LoadScene([&](eng::Scene& s) {
            player = abilities_test::BuildThrower(s, &runData);
            companions = game::BuildCompanions(s, *player.Root);
            enemyBullets = &game::AddEnemyBulletPool(s, nullptr, 8);
        });
        RunFrames(1, Dt);
    }

    // The members are the direct children of the field's transform, so the list follows the child
    // order.
    static std::vector<eng::GameObject*> Members(game::OrbsField& field) {
        std::vector<eng::GameObject*> out;
        for (eng::Transform* child : field.GetTransform().Children()) out.push_back(&child->GetGameObject());
        return out;
    }
    // Keeps only the members that carry a T and skips the others, so index 0 is the first such
    // member and not always the first child.
    template <class T>
    static std::vector<T*> MembersWith(game::OrbsField& field) {
        std::vector<T*> out;
        for (eng::GameObject* member : Members(field))
            if (auto* part = member->GetComponent<T>()) out.push_back(part);
        return out;
    }
    // Puts `who` on the member where it is now, lets the contact happen, then takes it away again.
    static void Touch(eng::GameObject& who, eng::GameObject& member) {
        who.GetTransform().SetPosition(member.GetTransform().Position());
        RunFrames(2, Dt);
        who.GetTransform().SetPosition(FarAway);
        RunFrames(1, Dt);
    }
    // An enemy bullet fired at the member from just beside it.
    void FireAt(eng::GameObject& member) {
        const eng::Vector2 at = member.GetTransform().Position() + eng::Vector2{0.6f, 0};
        auto* bullet = enemyBullets->GetArrow(at, {0, 0, 0});
        ASSERT_NE(bullet, nullptr);
        bullet->Shoot({-1, 0}, 1, 12);
        RunFrames(4, Dt);
    }
};

TEST_F(OrbitingFieldsTest, AKnifeCutsOnceForThreeAndComesBackTenSecondsLater) {
    game::OrbsField& field = *companions.KnifesField;
    field.GetGameObject().SetActive(true);
    std::vector<game::Knife*> knives = MembersWith<game::Knife>(field);
    ASSERT_EQ(knives.size(), 4u);
    HitRecorder& enemy = Walker(Active(), "Enemy", FarAway);
    RunFrames(1, Dt);

    // Capturing starts just before the contact, so the first info line must be the knife's own.
    testsupport::LogCapture log;
    Touch(enemy.GetGameObject(), knives[0]->GetGameObject());
    ASSERT_EQ(enemy.Hits.size(), 1u);
    EXPECT_EQ(enemy.Hits[0], std::make_pair(3, game::DamageType::None));
    EXPECT_FALSE(knives[0]->GetGameObject().ActiveSelf()) << "a knife cuts once";
    EXPECT_EQ(field.ActiveOrbs(), 3u);
    EXPECT_TRUE(log.Infos().size() > 0 && log.Infos().front() == "knife hits Enemy");

    // The knife vanished during the two contact frames, at most 0.04 s into Touch. Touch and this
    // wait end at 9.86 s, still too early; the next 0.2 s lead to 10.06 s, just past the latest
    // possible comeback at 10.04 s.
    RunSeconds(9.8f, Dt);
    EXPECT_FALSE(knives[0]->GetGameObject().ActiveSelf());
    RunSeconds(0.2f, Dt);
    EXPECT_TRUE(knives[0]->GetGameObject().ActiveSelf()) << "back ten seconds after it vanished";
    EXPECT_EQ(field.ActiveOrbs(), 4u);
}

TEST_F(OrbitingFieldsTest, EveryVanishingStartsItsOwnComeback) {
    game::OrbsField& field = *companions.KnifesField;
    field.GetGameObject().SetActive(true);
    std::vector<game::Knife*> knives = MembersWith<game::Knife>(field);
    HitRecorder& enemy = Walker(Active(), "Enemy", FarAway);
    RunFrames(1, Dt);

    Touch(enemy.GetGameObject(), knives[0]->GetGameObject());  // t = 0
    // Touch has already used three frames, so they are taken off to make the second contact start
    // at 4 s.
    RunSeconds(4 - 3 * Dt, Dt);
    Touch(enemy.GetGameObject(), knives[1]->GetGameObject());  // t = 4
    EXPECT_EQ(field.ActiveOrbs(), 2u);
    // A comeback restores the whole ring and not just the knife that started it, so the knife
    // spent at 4 s is back after 6 s instead of 10.
    RunSeconds(6, Dt);  // t = 10: the first comeback brings both
    EXPECT_EQ(field.ActiveOrbs(), 4u);
    Touch(enemy.GetGameObject(), knives[2]->GetGameObject());  // t = 10
    EXPECT_EQ(field.ActiveOrbs(), 3u);
    RunSeconds(4, Dt);  // t = 14: the second comeback brings the third one early
    EXPECT_EQ(field.ActiveOrbs(), 4u);
    // Three hits show that each of the three knives really cut, so the counts above are not those
    // of an untouched ring.
    EXPECT_EQ(enemy.Hits.size(), 3u);
}

TEST_F(OrbitingFieldsTest, TheFieldsNeverHurtThePlayer) {
    companions.KnifesField->GetGameObject().SetActive(true);
    companions.ShieldsField->GetGameObject().SetActive(true);
    RunFrames(1, Dt);
    // Someone on the player's layer with hit points walks through every member of both rings.
    auto& other = Active().CreateObject("OtherPlayer");
    other.SetLayer(abilities_test::Layer("Player"));
    other.GetTransform().SetPosition(FarAway);
    other.AddComponent<eng::Rigidbody2D>().SetFreezeRotation(true);
    other.AddComponent<eng::CircleCollider2D>(0.3f);
    // This second player takes its 10 hit points from the settings instead of the run data, so its
    // health is separate from that of the player in the middle.
    game::PlayerHealth::Settings hp;
    hp.InitWithoutPlayerData = true;
    hp.MaxHp = 10;
    auto& health = other.AddComponent<game::PlayerHealth>(hp);
    RunFrames(1, Dt);
    for (game::OrbsField* field : {companions.KnifesField, companions.ShieldsField})
        for (eng::GameObject* member : Members(*field)) Touch(other, *member);
    // Gives late damage time to show. The whole walk stays far below ten seconds, so a spent knife
    // could not have come back and would be missing from the count below.
    RunSeconds(1, Dt);
    EXPECT_EQ(health.HP(), 10);
    EXPECT_EQ(player.Health->HP(), 10) << "nor the one they circle";
    EXPECT_EQ(companions.KnifesField->ActiveOrbs(), 4u) << "no knife spent on a player";
}

TEST_F(OrbitingFieldsTest, AShieldStopsTwoEnemyBulletsVanishesWithTheSecondAndComesBackWhole) {
    game::OrbsField& field = *companions.ShieldsField;
    field.GetGameObject().SetActive(true);
    RunFrames(1, Dt);
    std::vector<game::Shield*> shields = MembersWith<game::Shield>(field);
    ASSERT_EQ(shields.size(), 3u);
    game::Shield& shield = *shields[0];
    eng::GameObject& object = shield.GetGameObject();
    EXPECT_EQ(shield.Hp(), 2);

    // The second round repeats the first on the same shield: 2 hit points, then 1, then gone. It
    // would fail at the first bullet if the comeback switched the object on without refilling its
    // hit points.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first" : "after its comeback");
        FireAt(object);
        EXPECT_TRUE(object.ActiveSelf()) << "one bullet is not enough";
        EXPECT_EQ(shield.Hp(), 1);
        // Going through the whole pool saves finding the bullet that was fired: none may still be
        // flying.
        for (game::Bullet* b : enemyBullets->Pool()) EXPECT_FALSE(b->GetGameObject().ActiveSelf()) << "the bullet stopped";
        FireAt(object);
        EXPECT_FALSE(object.ActiveSelf()) << "gone with the second";
        EXPECT_EQ(player.Health->HP(), 10);
        // The shield vanished within the four frames of FireAt, so ten more seconds reach past its
        // comeback.
        RunSeconds(10, Dt);
        ASSERT_TRUE(object.ActiveSelf()) << "back ten seconds later";
        EXPECT_EQ(shield.Hp(), 2) << "whole again";
    }
}

TEST_F(OrbitingFieldsTest, AnOrbHurtsEveryEnemyItTouchesWithItsTypeAndStays) {
    game::OrbsField& field = *companions.ShieldsField;
    field.GetGameObject().SetActive(true);
    std::vector<game::Orb*> orbs = MembersWith<game::Orb>(field);
    ASSERT_EQ(orbs.size(), 3u);
    std::vector<game::Enemy*> enemies;
    for (int i = 0; i < 2; ++i) {
        auto& o = Active().CreateObject("Enemy" + std::to_string(i));
        o.SetLayer(abilities_test::Layer("Enemy"));
        // The two wait 3 apart, at (40, 40) and (43, 40), so they do not overlap before their
        // turn.
        o.GetTransform().SetPosition(FarAway + eng::Vector2{static_cast<float>(3 * i), 0});
        o.AddComponent<eng::Rigidbody2D>().SetFreezeRotation(true);
        o.AddComponent<eng::CircleCollider2D>(0.3f);
        game::Enemy::Settings unit;
        unit.MaxHp = 10;
        // With no immunity after spawning, the first touch can already hurt.
        unit.SpawnImmunityTime = 0;
        enemies.push_back(&o.AddComponent<game::Enemy>(unit));
    }
    RunFrames(2, Dt);
    // Both enemies go to the same orb one after the other, which shows that it is not used up by
    // the first. The checks come after both touches, so the first must still be frozen then.
    for (game::Enemy* enemy : enemies) Touch(enemy->GetGameObject(), orbs[0]->GetGameObject());
    for (game::Enemy* enemy : enemies) {
        EXPECT_EQ(enemy->Hp(), 9);
        EXPECT_TRUE(enemy->IsFrozen()) << "the shipped orbs are of ice";
    }
    EXPECT_TRUE(orbs[0]->GetGameObject().ActiveSelf());
}

TEST(OrbsFieldDataTest, ARingNeedsMembersItKnows) {
    // Error is a part of the expected message, so a row states only what matters to it. The first
    // row also pins the asset name in front, and the third shows that members are counted from 0.
    struct Case {
        const char* Json;
        const char* Error;
    } cases[] = {
        {R"({"Members": []})", "skills/fields/Test: field 'Members': needs at least one member"},
        {R"({})", "field 'Members'"},
        {R"({"Members": ["Knife", "Spoon"]})", "field 'Members[1]': unknown member \"Spoon\""},
        {R"({"Members": ["Orb"], "OrbDamageType": "Acid"})", "field 'OrbDamageType'"},
        {R"({"Members": ["Shield"], "ShieldHp": 0})", "field 'ShieldHp'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        // Data that is accepted gives an empty string, which contains none of the expected parts,
        // so the row fails.
        const std::string error = skills_test::ReadError<game::OrbsFieldTemplate>(c.Json, "skills/fields/Test");
        EXPECT_NE(error.find(c.Error), std::string::npos) << "refused with: " << error;
    }
}

}  // namespace
