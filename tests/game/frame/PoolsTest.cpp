#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/di/MonoInstaller.h"
#include "game/frame/DelayDisabler.h"
#include "game/frame/EffectsPool.h"
#include "game/loot/LootPool.h"
#include "game/weapons/BulletsPool.h"
#include "support/GameTestSupport.h"

using namespace game;
using testsupport::LogCapture;

namespace {

struct Marker {
    int Id = 7;
};

// A bullet that shows it was injected.
class TestBullet : public Bullet {
public:
    // Keeps the address, so a test can tell the bound instance itself from a copy of it.
    void Construct(Marker& marker) { InjectedMarker = &marker; }
    Marker* InjectedMarker = nullptr;
};

// Records whether the item was already switched on when its type was set.
class TestLoot : public LootItem {
public:
    void InitLootItem(LootType type, float x, float y) override {
        // Read before the base method runs, so it tells the state the pool left the item in.
        ActiveWhenInitialised = GetGameObject().ActiveSelf();
        LootItem::InitLootItem(type, x, y);
    }
    bool ActiveWhenInitialised = false;
};

// A negative delay adds no DelayDisabler, so those effects stay out until a test switches them
// off. The position (5, 5) differs from the origin, so a copy that lost it would show.
eng::Prefab EffectPrefab(float disableDelay = -1) {
    return {"Effect", [disableDelay](eng::GameObject& o) {
                o.GetTransform().SetLocalPosition({5, 5});
                if (disableDelay >= 0) o.AddComponent<DelayDisabler>(disableDelay);
            }};
}

class PoolsTest : public testsupport::SceneTest {};

TEST_F(PoolsTest, EffectsHandOutFirstFreeInCreationOrder) {
    EffectsPool* pool = nullptr;
    LoadScene([&](eng::Scene& s) { pool = &s.CreateObject("Pool").AddComponent<EffectsPool>(EffectPrefab(), 3); });
    ASSERT_EQ(pool->Pool().size(), 3u);
    for (auto* o : pool->Pool()) {
        EXPECT_FALSE(o->ActiveSelf());
        EXPECT_EQ(o->GetTransform().Position(), (eng::Vector2{5, 5})) << "plain copies keep the template's placement";
    }
    auto* first = pool->GetEffect({1, 2}, {0, 0, 90});
    EXPECT_EQ(first, pool->Pool()[0]);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->GetTransform().Position(), (eng::Vector2{1, 2}));
    EXPECT_FLOAT_EQ(first->GetTransform().EulerAngles().z, 90);
    EXPECT_EQ(pool->GetEffect({}, {}), pool->Pool()[1]);
    EXPECT_EQ(pool->GetEffect({}, {}), pool->Pool()[2]);

    // All out: nothing handed out, nothing changed, an error logged.
    LogCapture log;
    EXPECT_EQ(pool->GetEffect({9, 9}, {}), nullptr);
    EXPECT_TRUE(log.ErrorContains("exhausted"));
    // The third object went out at the origin, so finding it there proves that the refused call at
    // (9, 9) did not move it.
    EXPECT_EQ(pool->Pool()[2]->GetTransform().Position(), (eng::Vector2{0, 0}));

    pool->Pool()[0]->SetActive(false);
    EXPECT_EQ(pool->GetEffect({}, {}), pool->Pool()[0]) << "a returned object is handed out again";
}

TEST_F(PoolsTest, LootIsSwitchedOnBeforeItsTypeIsSet) {
    LootPool* pool = nullptr;
    LoadScene([&](eng::Scene& s) {
        pool = &s.CreateObject("Loot").AddComponent<LootPool>(
            eng::Prefab{"Coin", [](eng::GameObject& o) { o.AddComponent<TestLoot>(); }}, 2);
    });
    // The cast holds because the prefab puts a TestLoot on each coin.
    auto* item = static_cast<TestLoot*>(pool->GetLootableItem(LootType::Ammo, {3, 4}, {}));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->ActiveWhenInitialised);
    EXPECT_EQ(item->Type(), LootType::Ammo);
}

TEST_F(PoolsTest, BulletsAreInjectedAndShareTheHitEffects) {
    Marker marker;
    BulletsPool* bullets = nullptr;
    EffectsPool* effects = nullptr;
    class Install : public eng::MonoInstaller {
    public:
        explicit Install(Marker* m) : _m(m) {}
        void InstallBindings(eng::Container& c) override { c.BindInstance(*_m); }
        Marker* _m;
    };
    LoadScene([&](eng::Scene& s) {
        // The installer keeps only a pointer, so marker is declared outside the scene builder to
        // stay valid for the whole test.
        s.CreateObject("Installer").AddComponent<Install>(&marker);
        effects = &s.CreateObject("Effects").AddComponent<EffectsPool>(EffectPrefab(), 2);
        bullets = &s.CreateObject("Bullets").AddComponent<BulletsPool>(
            eng::Prefab{"Bullet", [](eng::GameObject& o) { o.AddComponent<TestBullet>(); }}, effects, 4);
    });
    ASSERT_EQ(bullets->Pool().size(), 4u);
    for (Bullet* b : bullets->Pool()) {
        EXPECT_EQ(static_cast<TestBullet*>(b)->InjectedMarker, &marker);
        EXPECT_EQ(b->HitEffects(), effects);
        EXPECT_FALSE(b->GetGameObject().ActiveSelf());
    }
    auto* a = bullets->GetArrow({1, 1}, {});
    auto* b = bullets->GetArrow({2, 2}, {});
    ASSERT_TRUE(a && b);
    bullets->DisableAll();
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    EXPECT_FALSE(b->GetGameObject().ActiveSelf());
    EXPECT_EQ(bullets->GetArrow({}, {}), bullets->Pool()[0]) << "bullets in flight are free again at once";
}

// A pool on an object that goes before the scene (a turret in its stone): what it made goes with it,
// the free objects at once and those still out when they come home; a bullet whose hit effects went
// first lands without one.
TEST_F(PoolsTest, APoolThatGoesTakesItsObjectsWithItAndLeavesNothingPointingAtIt) {
    BulletsPool* bullets = nullptr;
    EffectsPool* effects = nullptr;
    eng::GameObject* owner = nullptr;
    LoadScene([&](eng::Scene& s) {
        owner = &s.CreateObject("Turret");
        effects = &owner->AddComponent<EffectsPool>(EffectPrefab(0.5f), 2);
        bullets = &owner->AddComponent<BulletsPool>(
            eng::Prefab{"Bullet", [](eng::GameObject& o) { o.AddComponent<TestBullet>(); }}, effects, 3);
    });
    Bullet* flying = bullets->GetArrow({1, 1}, {});
    eng::GameObject* splash = effects->GetEffect({1, 1}, {});
    ASSERT_TRUE(flying && splash);
    std::vector<eng::Ref<eng::GameObject>> made;
    for (Bullet* b : bullets->Pool()) made.emplace_back(&b->GetGameObject());
    for (eng::GameObject* e : effects->Pool()) made.emplace_back(e);
    eng::Ref<eng::GameObject> inFlight(&flying->GetGameObject()), shown(splash);

    Active().Destroy(*owner);
    RunFrames(1);
    EXPECT_EQ(std::count_if(made.begin(), made.end(), [](const auto& r) { return static_cast<bool>(r); }), 2)
        << "only the bullet in flight and the effect on show are left";
    ASSERT_TRUE(inFlight);
    EXPECT_EQ(flying->HitEffects(), nullptr) << "its hit effects went with their pool";

    // The effect goes when its time is up, the bullet when it comes home.
    RunSeconds(0.6f);
    EXPECT_FALSE(shown);
    flying->GetGameObject().SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(inFlight);
}

TEST_F(PoolsTest, DelayDisablerReturnsEffectsAfterItsDelay) {
    EffectsPool* pool = nullptr;
    LoadScene([&](eng::Scene& s) { pool = &s.CreateObject("Pool").AddComponent<EffectsPool>(EffectPrefab(0.5f), 2); });
    auto* effect = pool->GetEffect({}, {});
    RunSeconds(0.4f);
    EXPECT_TRUE(effect->ActiveSelf());
    // Brings the total to 0.52 s, just over the 0.5 s delay.
    RunSeconds(0.12f);
    EXPECT_FALSE(effect->ActiveSelf()) << "free again 0.5 s after it was handed out";

    // Switched off early and handed out again: the new activation gets its own full delay.
    effect = pool->GetEffect({}, {});
    RunSeconds(0.3f);
    effect->SetActive(false);
    // The same object goes out again, so both activations concern one DelayDisabler.
    EXPECT_EQ(pool->GetEffect({}, {}), effect);
    // Now 0.6 s since the first activation but 0.3 s since the second. A wait left over from the
    // first would have ended at 0.5 s and switched the effect off too soon.
    RunSeconds(0.3f);
    EXPECT_TRUE(effect->ActiveSelf()) << "the first activation's wait ended with it";
    RunSeconds(0.22f);
    EXPECT_FALSE(effect->ActiveSelf());
}

}  // namespace
