#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyFactory.h"
#include "game/frame/EffectsPool.h"
#include "game/frame/LevelsConfig.h"
#include "game/loot/LootPool.h"
#include "game/player/Inventory.h"
#include "game/weapons/BulletsPool.h"
#include "game/wiring/LevelInstaller.h"
#include "game/wiring/PlayerInstaller.h"
#include "support/GameTestSupport.h"

using namespace game;
using testsupport::LogCapture;

namespace {

std::vector<std::string> g_order;

// Counts itself with the scene's counter when injected, as enemies do.
class CountedEnemy : public Enemy {
public:
    void Construct(EnemiesCounter& counter) {
        (void)counter;
        g_order.push_back("Construct");
    }
    void Awake() override { g_order.push_back(BloodEffects() ? "Awake after Initialize" : "Awake"); }
    void Start() override { g_order.push_back(BloodEffects() && ArrowsPool() ? "Start with pools" : "Start"); }
};

// Asks for the factory twice, once by its interface.
class FactoryUser : public eng::Component {
public:
    // Two requests for the class and one for its interface must give one object, which the test
    // compares by address.
    void Construct(EnemyFactory& a, IPlacableFactory& b, EnemyFactory& c) {
        First = &a;
        Interface = &b;
        Second = &c;
    }
    EnemyFactory* First = nullptr;
    IPlacableFactory* Interface = nullptr;
    EnemyFactory* Second = nullptr;
};

// Uses an injected service when enabled.
class UsesInventoryOnEnable : public eng::Component {
public:
    void Construct(Inventory& inventory) { _inventory = &inventory; }
    // Records at the moment of enabling whether Construct had run; looking later could not tell
    // the order.
    void OnEnable() override { SawInventory = _inventory != nullptr; }
    bool SawInventory = false;

private:
    Inventory* _inventory = nullptr;
};

class WiringTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        g_order.clear();
        // The second prefab has no Enemy component; Create is later asked for it to take the
        // failing path.
        level._enemies = {eng::Prefab{"Goblin", [](eng::GameObject& o) { o.AddComponent<CountedEnemy>(); }},
                          eng::Prefab{"NotAnEnemy", [](eng::GameObject&) {}}};
        level._minEnemiesCount = {1, 1};
        level._maxEnemiesCount = {2, 2};
        levels._levels = {&level};
        levels.CurrentLevel = 0;
    }

    // A level-like scene: installers, pools and a factory user.
    void BuildLevel(eng::Scene& s) {
        auto& counter = s.CreateObject("Counter").AddComponent<EnemiesCounter>();
        auto& loot = s.CreateObject("Loot").AddComponent<LootPool>(
            eng::Prefab{"Coin", [](eng::GameObject& o) { o.AddComponent<LootItem>(); }}, 1);
        effects = &s.CreateObject("Blood").AddComponent<EffectsPool>(eng::Prefab{"Blood", [](eng::GameObject&) {}}, 1);
        arrows = &s.CreateObject("Arrows").AddComponent<BulletsPool>(
            eng::Prefab{"Arrow", [](eng::GameObject& o) { o.AddComponent<Bullet>(); }}, effects, 1);
        LevelInstaller::Links links;
        links._enemiesCounter = &counter;
        links._lootPool = &loot;
        s.CreateObject("LevelInstaller").AddComponent<LevelInstaller>(links);
        auto& player = s.CreateObject("Player");
        auto& inventory = player.AddComponent<Inventory>();
        PlayerInstaller::Links playerLinks;
        playerLinks._inventory = &inventory;
        s.CreateObject("PlayerInstaller").AddComponent<PlayerInstaller>(playerLinks);
        user = &s.CreateObject("User").AddComponent<FactoryUser>();
        auto& early = s.CreateObject("Early");
        enableUser = &early.AddComponent<UsesInventoryOnEnable>();
    }

    LevelSettings level;
    LevelsConfig levels;
    FactoryUser* user = nullptr;
    UsesInventoryOnEnable* enableUser = nullptr;
    EffectsPool* effects = nullptr;
    BulletsPool* arrows = nullptr;
};

TEST_F(WiringTest, OneLazyFactoryPerScene) {
    LoadScene([&](eng::Scene& s) { BuildLevel(s); });
    ASSERT_NE(user->First, nullptr);
    EXPECT_EQ(user->First, user->Second);
    EXPECT_EQ(static_cast<IPlacableFactory*>(user->First), user->Interface);
    EnemyFactory* firstScene = user->First;
    // The second build overwrites user and the other pointers, so the checks below look at the new
    // scene. The two factories are not compared by address, since a new object may land where a
    // destroyed one was.
    LoadScene([&](eng::Scene& s) { BuildLevel(s); }, 901);
    EXPECT_NE(user->First, nullptr);
    (void)firstScene;  // the old one died with its scene; a new one was made for the new scene
    EXPECT_TRUE(enableUser->SawInventory) << "injection comes before any enable";
}

TEST_F(WiringTest, FactoryMakesInjectedEnemiesFromTheCurrentLevel) {
    LoadScene([&](eng::Scene& s) { BuildLevel(s); });
    EnemyFactory& factory = *user->First;
    factory.Load(levels);
    EXPECT_EQ(factory.TemplateCount(), 2u);
    Enemy* enemy = factory.Create(0, {3, 4}, nullptr, *effects, *arrows);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->GetTransform().Position(), (eng::Vector2{3, 4}));
    EXPECT_EQ(enemy->BloodEffects(), effects);
    RunFrames(1);
    // Awake runs while the prefab adds its component, before Construct and before the pools are
    // set. Enemy code can therefore count on injected services and pools from Start on, but not in
    // Awake.
    EXPECT_EQ(g_order, (std::vector<std::string>{"Awake", "Construct", "Start with pools"}));

    LogCapture log;
    // Index 5 is past the two templates and index 1 has no Enemy; each gives null and one error
    // instead of an exception.
    EXPECT_EQ(factory.Create(5, {}, nullptr, *effects, *arrows), nullptr);
    EXPECT_EQ(factory.Create(1, {}, nullptr, *effects, *arrows), nullptr);
    EXPECT_EQ(log.Errors().size(), 2u);

    // Templates are fixed when loaded: a change of level later does not change them.
    levels.CurrentLevel = 3;
    EXPECT_EQ(factory.TemplateCount(), 2u);
    // A new Load reads CurrentLevel again. Index 3 is outside the chain of one level, so the old
    // templates are dropped and none take their place.
    factory.Load(levels);
    EXPECT_TRUE(log.ErrorContains("past the end"));
    EXPECT_EQ(factory.TemplateCount(), 0u);
}

}  // namespace
