#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/enemies/Enemy.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHealth.h"
#include "game/skills/Bonus.h"
#include "game/skills/DroidGuard.h"
#include "game/skills/OrbsField.h"
#include "support/GameSceneTest.h"
#include "support/game/Pilot.h"

namespace {

constexpr int SnowScene = 8;
constexpr int FirstSnowLevel = 8;  // of the shipped chain
constexpr float Dt = 1.0f / 60;

int CountStarting(const std::vector<std::string>& lines, const std::string& start) {
    int n = 0;
    for (const std::string& line : lines) n += line.rfind(start, 0) == 0;
    return n;
}

// A run whose earlier levels chose the companions' cards: the real cave level starts, its player
// applies the repeatable bonuses by name, and the companions fight beside it.
class CaveCompanions : public testsupport::GameSceneTest {
protected:
    eng::Scene* scene = nullptr;

    void Start(uint64_t seed) {
        levels.CurrentLevel = FirstSnowLevel;
        runData.SetPlayerData(eng::Assets::Get<game::PlayerData>("characters/Miner"));
        for (const char* skill : {"SpawnDroidBuff", "KnfiesFieldBuff", "ShieldsFieldBuff", "MysteriousStrangerBuff"})
            runData.ActiveBonuses.push_back(&eng::Assets::Get<game::Bonus>(std::string("skills/bonuses/") + skill));
        eng::Random::InitState(seed);
        eng::SceneManager::Instance().LoadSceneNow(SnowScene);
        scene = eng::SceneManager::Instance().ActiveScene();
        RunFrames(20, Dt);
    }
    std::vector<game::Enemy*> Living() const {
        std::vector<game::Enemy*> out;
        for (auto* enemy : scene->FindObjectsOfType<game::Enemy>(true))
            if (!enemy->IsDead()) out.push_back(enemy);
        return out;
    }
};

TEST_F(CaveCompanions, TheCompanionsOfTheChosenCardsFightInTheCave) {
    testsupport::LogCapture log;
    Start(12);
    ASSERT_FALSE(Living().empty()) << "seed 12 makes a snow cave with enemies";
    auto* droid = scene->FindObjectOfType<game::DroidGuard>(true);
    ASSERT_NE(droid, nullptr);
    EXPECT_TRUE(droid->GetGameObject().ActiveInHierarchy()) << "the droid's card was chosen";
    for (auto* field : scene->FindObjectsOfType<game::OrbsField>(true))
        EXPECT_TRUE(field->GetGameObject().ActiveInHierarchy()) << field->Name();

    // Into the fight: a player who does not die of it walks up to the nearest enemy, again and again;
    // a hit taken may call the stranger.
    auto* health = scene->FindObjectOfType<game::PlayerHealth>();
    health->SetMaxHp(500);
    health->SetHP(500);
    // With the pickaxe in hand the fight is the companions' own.
    ASSERT_TRUE(scene->FindObjectOfType<game::Inventory>()->SelectWeapon(0));
    testsupport::Pilot pilot(*scene);
    auto seenAll = [&] {
        auto infos = log.Infos();
        return CountStarting(infos, "droid bullet hits ") > 0 && CountStarting(infos, "knife hits ") > 0 &&
               CountStarting(infos, "orb hits ") > 0 && CountStarting(infos, "stranger comes") > 0;
    };
    for (int step = 0; step < 400 && !seenAll() && !Living().empty(); ++step) {
        game::Enemy* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (auto* enemy : Living()) {
            const float d = eng::Vector2::Distance(enemy->GetTransform().Position(), pilot.Position());
            if (d < best) best = d, nearest = enemy;
        }
        pilot.Follow(nearest->GetGameObject());
        pilot.Fly(seenAll, 0.25f);
    }
    pilot.Stop();
    auto infos = log.Infos();
    EXPECT_GT(CountStarting(infos, "droid bullet hits "), 0);
    EXPECT_GT(CountStarting(infos, "knife hits "), 0);
    EXPECT_GT(CountStarting(infos, "stranger comes"), 0);
    EXPECT_GT(CountStarting(infos, "orb hits "), 0);
    EXPECT_FALSE(log.ErrorContains("exhausted")) << "no pool runs dry";
}

}  // namespace
