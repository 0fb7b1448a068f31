#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/nav/PathDestination.h"
#include "engine/nav/PathFollower.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyFactory.h"
#include "game/enemies/EnemyMovement.h"
#include "game/enemies/EnemyPrefabs.h"
#include "game/frame/EffectsPool.h"
#include "game/level/EnemySpawner.h"
#include "game/level/LevelTransition.h"
#include "game/loot/EnemyLoot.h"
#include "game/loot/LootPool.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHealth.h"
#include "game/skills/ActiveAbilities.h"
#include "game/skills/ActiveAbility.h"
#include "game/steering/EnemyAnimator.h"
#include "game/steering/EnemyRotation.h"
#include "game/steering/TargetDetector.h"
#include "game/weapons/BulletsPool.h"
#include "game/weapons/DamageAnimation.h"
#include "game/weapons/WeaponPrefabs.h"
#include "support/BonusFlagsSupport.h"
#include "support/GameTestSupport.h"

namespace enemytest {

inline int Layer(const char* name) { return eng::LayerMask::NameToLayer(name); }
inline int Mask(std::initializer_list<std::string> names) { return eng::LayerMask::GetMask(names); }

// Bullets of the pool handed out and still in the air.
inline int Flying(const game::BulletsPool& pool) {
    int n = 0;
    for (auto* bullet : pool.Pool()) n += bullet->GetGameObject().ActiveSelf();
    return n;
}

// What happened, in order; the fixture's listeners and test parts write to it.
using Trace = std::vector<std::string>;

// A loot item that notes each drop, and whether the counter's exit wait had already begun.
class RecordingLoot : public game::LootItem {
public:
    static inline Trace* Out = nullptr;
    static inline game::EnemiesCounter* Counter = nullptr;
    void InitLootItem(game::LootType type, float x, float y) override {
        game::LootItem::InitLootItem(type, x, y);
        if (Out) Out->push_back(Counter && Counter->RunningRoutines() > 0 ? "loot after exit wait began" : "loot");
    }
};

// The parts of a hand-made enemy: a body the path grid moves, a player sensor, the tints and an
// animation wrapper without a controller.
// One roll that always gives an item.
inline game::EnemyLoot::Settings OneSureDrop() {
    game::EnemyLoot::Settings loot;
    loot.HealDropChange = 1;
    loot.MaxItemsToDtop = 1;
    return loot;
}

struct TestEnemyOptions {
    game::Enemy::Settings Unit{};
    game::EnemyLoot::Settings Loot = OneSureDrop();
    float MaxSpeed = 2;
    float SlowDownDistance = 0.8f;
    float DetectionRange = 5;
};

inline void BuildTestEnemy(eng::GameObject& o, const TestEnemyOptions& options) {
    o.SetLayer(Layer("Enemy"));
    o.AddComponent<eng::Rigidbody2D>().SetFreezeRotation(true);
    o.AddComponent<eng::CircleCollider2D>(0.3f);
    auto& body = o.AddComponent<eng::SpriteRenderer>(nullptr, 0);
    o.AddComponent<game::EnemyAnimator>();
    o.AddComponent<game::EnemyLoot>(options.Loot);
    o.AddComponent<game::EnemyRotation>();
    game::TargetDetector::Settings sensor;
    sensor.TargetDetectionRange = options.DetectionRange;
    sensor.PlayerLayer = Mask({"Player"});
    o.AddComponent<game::TargetDetector>(sensor);
    eng::PathFollower::Settings walk;
    walk.MaxSpeed = options.MaxSpeed;
    walk.SlowDownDistance = options.SlowDownDistance;
    o.AddComponent<eng::PathFollower>(walk);
    o.AddComponent<eng::PathDestination>();
    o.AddComponent<game::EnemyMovement>();
    game::DamageAnimation::Settings colors;
    colors.BodyParts = {&body};
    o.AddComponent<game::DamageAnimation>(colors);
    o.AddComponent<game::Enemy>(options.Unit);
}

// Sizes of the fixture's pools.
struct Pools {
    int Blood = 5;
    int Loot = 5;
    int Arrows = 20;
};

// A level's enemy side without a cave: the counter with its hidden exit, the player (who cannot be
// killed by accident), the ability charge, the blood, loot and enemy-bullet pools and the spawner,
// bound as the level and player installers bind them.
class EnemyScene : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        game::RegisterWeaponPrefabs();
        game::RegisterEnemyPrefabs();
        eng::Prefabs::Register("RecordingLoot", [](eng::GameObject& o) { o.AddComponent<RecordingLoot>(); });
        RecordingLoot::Out = &Events;
        RecordingLoot::Counter = nullptr;
    }
    void TearDown() override {
        RecordingLoot::Out = nullptr;
        RecordingLoot::Counter = nullptr;
        SceneTest::TearDown();
    }

    void Load(Pools pools = {}, game::EnemiesCounter::Settings counter = {},
              std::function<void(eng::Scene&)> more = {}) {
        LoadScene([=, this](eng::Scene& s) {
            auto& hole = s.CreateObject("Hole");
            Hole = &hole.AddComponent<game::LevelTransition>();
            hole.SetActive(false);
            game::EnemiesCounter::Settings settings = counter;
            settings.Portal = Hole;
            Counter = &s.CreateObject("Counter").AddComponent<game::EnemiesCounter>(settings);
            auto& player = s.CreateObject("Player");
            player.SetLayer(Layer("Player"));
            player.GetTransform().SetPosition(PlayerStart);
            player.AddComponent<eng::Rigidbody2D>().SetFreezeRotation(true);
            player.AddComponent<eng::CircleCollider2D>(0.3f);
            game::PlayerHealth::Settings health;
            health.InitWithoutPlayerData = true;
            health.MaxHp = 10;
            health.VampirismChance = 1;
            Player = &player.AddComponent<game::PlayerHealth>(health);
            AbilityRunData.Ability = &Ability;
            game::ActiveAbilities::Settings abilities;
            abilities.RunData = &AbilityRunData;
            Abilities = &player.AddComponent<game::ActiveAbilities>(abilities);
            Blood = &s.CreateObject("Blood").AddComponent<game::EffectsPool>(
                eng::Prefabs::Get(game::EnemyPrefabNames::BloodSplash), pools.Blood);
            Loot = &s.CreateObject("Loot").AddComponent<game::LootPool>(eng::Prefabs::Get("RecordingLoot"), pools.Loot);
            Arrows = &game::AddEnemyBulletPool(s, nullptr, pools.Arrows);
            Spawner = &s.CreateObject("Spawner").AddComponent<game::EnemySpawner>(
                game::EnemySpawner::Settings{Blood, Arrows});
            auto& c = s.GetContainer();
            c.BindLazySingle<game::EnemyFactory, game::IPlacableFactory>();
            c.BindInstance(*Counter);
            c.BindInstance(*Player);
            c.BindInstance(*Abilities);
            c.BindInstance(*Loot);
            c.BindInstance(*Spawner);
            c.BindLazySingle<game::BonusFlags>();
            if (more) more(s);
        });
        testsupport::BonusFlagsOf(*Player).Vampirism = true;
        RecordingLoot::Counter = Counter;
        RunFrames(1);  // creation steps: the pools fill, the player's hit points are set
        Abilities->SetReloadProgress(0);  // the level's full charge spent, so that hits show in it
    }

    // Made through the container at `at`, then handed the pools, as the factory does.
    game::Enemy& Spawn(const eng::Prefab& prefab, eng::Vector2 at = {3, 0}) {
        auto& factory = Active().GetContainer().Resolve<game::EnemyFactory>();
        game::Enemy* enemy = factory.Create(prefab, at, *Blood, *Arrows);
        EXPECT_NE(enemy, nullptr) << prefab.Name;
        return *enemy;
    }
    game::Enemy& SpawnTest(TestEnemyOptions options = {}, eng::Vector2 at = {3, 0}) {
        return Spawn(eng::Prefab{"TestEnemy", [options](eng::GameObject& o) { BuildTestEnemy(o, options); }}, at);
    }
    // Past the spawn immunity, with the enemy's creation step run.
    void Settle() { RunSeconds(0.2f); }

    // Listens to the player's life steal, the enemy's hooks and the counter, in the trace.
    void Watch(game::Enemy& enemy) {
        Player->HpChanged.Add([this](int, int) { Events.push_back("life steal"); });
        enemy.Dead.Add([this] { Events.push_back("dead"); });
        Counter->EnemiesLeftChanged.Add(
            [this](int on, int total) { Events.push_back("count " + std::to_string(on) + "/" + std::to_string(total)); });
    }

    int ActiveIn(const std::vector<eng::GameObject*>& pool) const {
        int n = 0;
        for (auto* o : pool) n += o->ActiveSelf();
        return n;
    }
    int ActiveLoot() const {
        int n = 0;
        for (auto* item : Loot->Pool()) n += item->GetGameObject().ActiveSelf();
        return n;
    }

    eng::Vector2 PlayerStart{0, 0};
    Trace Events;
    game::LevelTransition* Hole = nullptr;
    game::EnemiesCounter* Counter = nullptr;
    game::PlayerHealth* Player = nullptr;
    game::ActiveAbility Ability{"MinerAbility", 10};
    game::PlayerData AbilityRunData;
    game::ActiveAbilities* Abilities = nullptr;
    game::EffectsPool* Blood = nullptr;
    game::LootPool* Loot = nullptr;
    game::BulletsPool* Arrows = nullptr;
    game::EnemySpawner* Spawner = nullptr;
};

}  // namespace enemytest
