#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/enemies/Enemy.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/MapGenerator.h"
#include "game/player/PlayerHealth.h"
#include "support/GameSceneTest.h"

namespace enemytest {

// The real cave level scenes, headless, as the program builds them, on a chosen level of the chain.
class CaveScene : public testsupport::GameSceneTest {
protected:
    eng::Scene* scene = nullptr;
    game::MapGenerator* map = nullptr;
    game::EnemiesCounter* counter = nullptr;
    game::PlayerHealth* player = nullptr;

    void SetUp() override {
        GameSceneTest::SetUp();
        eng::Input::Reset();
    }
    void TearDown() override {
        eng::Input::Reset();
        GameSceneTest::TearDown();
    }

    // The index in the chain of the first level that `is` picks.
    template <class Pick>
    int LevelWhere(Pick is) const {
        for (size_t i = 0; i < levels.Levels().size(); ++i)
            if (is(*levels.Levels()[i])) return static_cast<int>(i);
        ADD_FAILURE() << "no such level in the chain";
        return 0;
    }
    int FirstLevelOfScene(int buildIndex) const {
        return LevelWhere([=](const game::LevelSettings& l) { return l.LevelBuildId() == buildIndex; });
    }
    int LevelOfFile(const std::string& level) const {
        return LevelWhere([&](const game::LevelSettings& l) { return l._file == level + ".json"; });
    }

    // Loads the scene of that level of the chain, with the global generator seeded first.
    void StartLevel(int levelIndex, uint64_t seed) {
        levels.CurrentLevel = levelIndex;
        eng::Random::InitState(seed);
        eng::SceneManager::Instance().LoadSceneNow(levels.CurrentLevelSettings().LevelBuildId());
        scene = eng::SceneManager::Instance().ActiveScene();
        map = scene->FindObjectOfType<game::MapGenerator>();
        counter = scene->FindObjectOfType<game::EnemiesCounter>();
        player = scene->FindObjectOfType<game::PlayerHealth>();
        ASSERT_NE(map, nullptr);
        ASSERT_NE(counter, nullptr);
        ASSERT_NE(player, nullptr);
    }

    // The living enemies, or those of one kind (template name).
    std::vector<game::Enemy*> Living(const std::string& kind = "") const {
        std::vector<game::Enemy*> out;
        for (auto* enemy : scene->FindObjectsOfType<game::Enemy>(true))
            if (!enemy->IsDead() && (kind.empty() || enemy->GetGameObject().Name == kind)) out.push_back(enemy);
        return out;
    }
};

}  // namespace enemytest
