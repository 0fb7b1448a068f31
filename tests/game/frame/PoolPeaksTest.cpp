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
#include "game/frame/EffectsPool.h"
#include "game/frame/LevelsConfig.h"
#include "game/weapons/Explosion.h"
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
    };
    for (const Peak& p : peaks) {
        const auto* pool = EffectsPoolNamed(scene, p.pool);
        ASSERT_NE(pool, nullptr) << p.pool;
        EXPECT_GT(p.peak, 0) << p.pool;
        EXPECT_GE(static_cast<int>(pool->size()), p.peak) << p.pool << ": " << p.users;
    }
}

}  // namespace
