#include <string>

#include "WeaponsTestRig.h"
#include "engine/core/Assets.h"
#include "game/Game.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPrefabs.h"
#include "game/enemies/EnemyTemplate.h"
#include "game/frame/EffectsPool.h"
#include "game/weapons/BulletsPool.h"
#include "game/weapons/PlayerBullet.h"

using namespace game;
using namespace weapons_test;

namespace {

// The player's weapon side at the origin and one shipped enemy 2 units to the right, made through the
// container as the level's factory makes it; the bullets carry their perks on real enemies.
class PerksOnEnemiesTest : public WeaponsTest {
protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        RegisterGame();
    }

    // With the gun selected the holder shoots the enemy by itself; with the pickaxe it leaves it be.
    void Build(const std::string& kind, bool gunSelected) {
        LoadScene([&](eng::Scene& s) {
            rig = BuildRig(s);
            explosions = &s.CreateObject("Explosions").AddComponent<EffectsPool>(
                eng::Prefab{"Explosion", [](eng::GameObject&) {}}, 2);
            blood = &s.CreateObject("Blood").AddComponent<EffectsPool>(eng::Prefabs::Get(EnemyPrefabNames::BloodSplash), 4);
            arrows = &AddEnemyBulletPool(s, nullptr, 8);
        });
        rig.Inventory->TakeWeapon("Pistol", 50);
        gun = rig.Inventory->Weapons()[1]->GetGun();
        rig.Inventory->SelectWeapon(gunSelected ? 1 : 0);
        eng::GameObject& made = Active().GetContainer().Instantiate(eng::Prefabs::Get(kind), eng::Vector2{2, 0},
                                                                    eng::Vector3{}, nullptr);
        enemy = made.GetComponent<Enemy>();
        ASSERT_NE(enemy, nullptr) << kind;
        enemy->Initialize(*blood, *arrows);
        RunSeconds(0.2f);  // past the enemy's spawn immunity
    }

    struct Perks {
        bool Vampirism = false, Explosion = false, Freeze = false;
    };
    // A bullet from the player's pool with the given perks, fired along +x at the enemy, which is put
    // back in the line of fire first (it walks at the player meanwhile).
    PlayerBullet& Fire(Perks perks) {
        enemy->GetTransform().SetPosition({2, 0});
        RunFrames(1);
        auto& bullet = static_cast<PlayerBullet&>(*rig.Pools.Bullets->GetArrow({0.6f, 0}, {}));
        bullet.InitBullet(rig.Holder, rig.Inventory, explosions, rig.Pools.Bullets, perks.Vampirism, perks.Explosion,
                          perks.Freeze, false, false, false);
        bullet.Shoot({1, 0}, 1, 10);
        for (int i = 0; i < 40 && bullet.GetGameObject().ActiveSelf(); ++i) RunFrames(1);
        EXPECT_FALSE(bullet.GetGameObject().ActiveSelf()) << "the bullet came back";
        return bullet;
    }

    Rig rig;
    EffectsPool* explosions = nullptr;
    EffectsPool* blood = nullptr;
    BulletsPool* arrows = nullptr;
    Gun* gun = nullptr;
    Enemy* enemy = nullptr;
};

// Every shipped kind: a freezing bullet slows the ones that walk the path grid (the steering chaser
// moves by itself and is never frozen); a plain bullet freezes none.
TEST_F(PerksOnEnemiesTest, AFreezingBulletFreezesEveryKindThatWalksTheGrid) {
    for (const std::string& kind : EnemyTemplateNames()) {
        SCOPED_TRACE(kind);
        const bool walks = eng::Assets::Get<EnemyTemplate>("enemies/" + kind).Unit.Movable;
        Build(kind, false);
        const int hp = enemy->Hp();
        Fire({});
        EXPECT_EQ(enemy->Hp(), hp - 1) << "the plain bullet hit";
        EXPECT_FALSE(enemy->IsFrozen());

        Build(kind, false);
        Fire({.Freeze = true});
        EXPECT_EQ(enemy->Hp(), hp - 1);
        EXPECT_EQ(enemy->IsFrozen(), walks);
    }
}

TEST_F(PerksOnEnemiesTest, AnExplodingBulletGoesOffAtTheEnemyItHitsAndAVampireOneRefillsTheGun) {
    Build("CaveBrute", true);
    gun->SetBulletsLeft(30);
    PlayerBullet& bullet = Fire({.Vampirism = true, .Explosion = true});
    EXPECT_EQ(enemy->Hp(), enemy->GetSettings().MaxHp - 1);
    EXPECT_EQ(EffectsOut(*explosions), 1);
    const eng::Vector2 boom = explosions->Pool()[0]->GetTransform().Position();
    EXPECT_NEAR(boom.x, bullet.GetTransform().Position().x, 1e-4f) << "where the bullet hit";
    EXPECT_GT(boom.x, 1.2f);
    EXPECT_LT(boom.x, 2);
    EXPECT_EQ(gun->BulletsLeft(), 32);
}

}  // namespace
