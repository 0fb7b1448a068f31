#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/Game.h"
#include "game/frame/BulletsPool.h"
#include "game/frame/EffectsPool.h"
#include "game/frame/LevelsConfig.h"
#include "game/skills/DroidTemplate.h"
#include "game/skills/StrangerTemplate.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/PlayerBullet.h"
#include "game/weapons/WeaponPrefabs.h"
#include "game/weapons/WeaponTemplate.h"
#include "support/GameTestSupport.h"

namespace {

constexpr int CavesScene = 2;

// How many explosions can be out at once at the shipped data: an explosion lasts a second, and with
// the exploding-bullets perk any bullet of the busiest gun may explode, its volleys doubled by the
// double-shot perk.
int ExplosionsPeak() {
    int peak = 0;
    for (const std::string& name : game::WeaponTemplateNames()) {
        const auto& t = eng::Assets::Get<game::WeaponTemplate>("weapons/templates/" + name);
        if (!t.HasGun || t.Type != game::WeaponType::Range || t.AttackSpeed <= 0) continue;
        const int volleys = static_cast<int>(std::floor(game::Explosion::LifeTime / t.AttackSpeed)) + 1;
        peak = std::max(peak, volleys * t.GunSettings.BulletsPerShoot * 2);
    }
    return peak;
}

// Bullets of the player's guns in flight at once: a second of the busiest gun, its volleys doubled by
// the double-shot perk, and every one of them a splitting bullet's fragments too.
int PlayerBulletsPeak() {
    int peak = 0;
    for (const std::string& name : game::WeaponTemplateNames()) {
        const auto& t = eng::Assets::Get<game::WeaponTemplate>("weapons/templates/" + name);
        if (!t.HasGun || t.Type != game::WeaponType::Range || t.AttackSpeed <= 0) continue;
        const int volleys = static_cast<int>(std::floor(1 / t.AttackSpeed)) + 1;
        const int bullets = volleys * t.GunSettings.BulletsPerShoot * 2;
        const int fragments = t.GunSettings.ShootSplitBullets ? bullets * game::PlayerBullet::SplitFragments : 0;
        peak = std::max(peak, bullets + fragments);
    }
    return peak;
}

// The companions' bullets in flight at once: a second of the stranger's volleys and of the droid's
// shots; and, for their hit effects, one volley and one shot landing within an effect's time.
int StrangerVolleysInASecond() {
    const auto& stranger = eng::Assets::Get<game::StrangerTemplate>(game::StrangerTemplate::DefaultAsset);
    return static_cast<int>(std::floor(1 / stranger.DelayBetweenShots)) + 1;
}
int CompanionBulletsPeak() {
    const auto& stranger = eng::Assets::Get<game::StrangerTemplate>(game::StrangerTemplate::DefaultAsset);
    const auto& droid = eng::Assets::Get<game::DroidTemplate>(game::DroidTemplate::DefaultAsset);
    const int droidShots = static_cast<int>(std::floor(1 / droid.ShootingSpeed)) + 1;
    return StrangerVolleysInASecond() * stranger.VolleyBullets() + droidShots;
}
int CompanionHitsPeak() {
    return eng::Assets::Get<game::StrangerTemplate>(game::StrangerTemplate::DefaultAsset).VolleyBullets() + 1;
}

// Each pool of the cave level against the most its users need at once at the shipped data.
class PoolPeaks : public testsupport::SceneTest {
protected:
    game::LevelsConfig& levels = game::LevelsConfig::Default();
    int savedLevel = levels.CurrentLevel;
    void TearDown() override {
        SceneTest::TearDown();
        levels.CurrentLevel = savedLevel;
    }

    const std::vector<eng::GameObject*>* EffectsPoolNamed(const eng::Scene& scene, const std::string& name) {
        for (auto* pool : scene.FindObjectsOfType<game::EffectsPool>(true))
            if (pool->GetGameObject().Name == name) return &pool->Pool();
        return nullptr;
    }
    const std::vector<game::Bullet*>* BulletsPoolNamed(const eng::Scene& scene, const std::string& name) {
        for (auto* pool : scene.FindObjectsOfType<game::BulletsPool>(true))
            if (pool->GetGameObject().Name == name) return &pool->Pool();
        return nullptr;
    }
};

TEST_F(PoolPeaks, TheCavePoolsHoldTheirUsersPeak) {
    game::RegisterGame();
    levels.CurrentLevel = 0;
    eng::Random::InitState(2);
    eng::SceneManager::Instance().LoadSceneNow(CavesScene);
    eng::Scene& scene = *eng::SceneManager::Instance().ActiveScene();
    RunFrames(1);

    struct Peak {
        const char* pool;
        int peak;
        const char* users;
    };
    const Peak peaks[] = {
        {"ExplosionsPool", ExplosionsPeak(), "every bullet of a second of the busiest gun, doubled, explodes"},
        {"CompanionBulletHits", CompanionHitsPeak(), "a stranger volley and a droid shot land together"},
    };
    const Peak bulletPeaks[] = {
        {"PlayerBullets", PlayerBulletsPeak(), "a second of the busiest gun, doubled, and its split fragments"},
        {"CompanionBullets", CompanionBulletsPeak(), "a second of the stranger's volleys and the droid's shots"},
    };
    const auto& stranger = eng::Assets::Get<game::StrangerTemplate>(game::StrangerTemplate::DefaultAsset);
    EXPECT_EQ(stranger.VolleyBullets(), 14) << "the shipped stranger: two revolvers of seven";
    for (const Peak& p : bulletPeaks) {
        const auto* pool = BulletsPoolNamed(scene, p.pool);
        ASSERT_NE(pool, nullptr) << p.pool;
        EXPECT_GT(p.peak, 0) << p.pool;
        EXPECT_GE(static_cast<int>(pool->size()), p.peak) << p.pool << ": " << p.users;
    }
    for (const Peak& p : peaks) {
        const auto* pool = EffectsPoolNamed(scene, p.pool);
        ASSERT_NE(pool, nullptr) << p.pool;
        EXPECT_GT(p.peak, 0) << p.pool;
        EXPECT_GE(static_cast<int>(pool->size()), p.peak) << p.pool << ": " << p.users;
    }
}

}  // namespace
