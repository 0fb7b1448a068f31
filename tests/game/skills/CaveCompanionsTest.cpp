#include <gtest/gtest.h>

#include <limits>
#include <map>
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
constexpr float Dt = 1.0f / 60;

int CountStarting(const std::vector<std::string>& lines, const std::string& start) {
    int n = 0;
    for (const std::string& line : lines) n += line.rfind(start, 0) == 0;
    return n;
}

// A run whose earlier levels chose the companions' cards: the real snow cave starts, its player
// applies the repeatable bonuses by name, and the companions fight beside it.
class CaveCompanions : public testsupport::GameSceneTest {
protected:
    eng::Scene* scene = nullptr;

    // The snow cave scene as level `level` of the shipped chain.
    void Start(uint64_t seed, int level) {
        levels.CurrentLevel = level;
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
    // Three snow caves of the chain: the droid, the knives and the orbs fight in each; an archer's
    // arrows meet a shield in one, and the stranger that a hit called lands hers in another.
    struct Case {
        int Level;
        uint64_t Seed;
    } cases[] = {{8, 4}, {9, 2}, {8, 1}};
    const char* kinds[] = {"droid bullet hits ", "knife hits ", "orb hits ", "shield stops a bullet",
                           "stranger comes", "stranger bullet hits "};
    std::map<std::string, int> total;
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.Level) + ", seed " + std::to_string(c.Seed));
        ResetWorld();
        runData.ActiveBonuses.clear();
        testsupport::LogCapture log;
        Start(c.Seed, c.Level);
        ASSERT_FALSE(Living().empty()) << "a cave with enemies";
        auto* droid = scene->FindObjectOfType<game::DroidGuard>(true);
        ASSERT_NE(droid, nullptr);
        EXPECT_TRUE(droid->GetGameObject().ActiveInHierarchy()) << "the droid's card was chosen";
        for (auto* field : scene->FindObjectsOfType<game::OrbsField>(true))
            EXPECT_TRUE(field->GetGameObject().ActiveInHierarchy()) << field->Name();
        for (const char* line : {"companion droid joins the fight", "knife field joins the fight", "shield field joins the fight"})
            EXPECT_EQ(CountStarting(log.Infos(), line), 1) << line;

        // Into the fight, with the pickaxe in hand so that the fight is the companions' own: a player
        // who does not die of it walks up to the nearest enemy until none is left.
        auto* health = scene->FindObjectOfType<game::PlayerHealth>();
        health->SetMaxHp(500);
        health->SetHP(500);
        ASSERT_TRUE(scene->FindObjectOfType<game::Inventory>()->SelectWeapon(0));
        testsupport::Pilot pilot(*scene);
        for (int step = 0; step < 400 && !Living().empty(); ++step) {
            game::Enemy* nearest = nullptr;
            float best = std::numeric_limits<float>::max();
            for (auto* enemy : Living()) {
                const float d = eng::Vector2::Distance(enemy->GetTransform().Position(), pilot.Position());
                if (d < best) best = d, nearest = enemy;
            }
            pilot.Follow(nearest->GetGameObject());
            pilot.Fly([&] { return Living().empty(); }, 0.25f);
        }
        pilot.Stop();
        EXPECT_TRUE(Living().empty()) << "the companions killed them all";
        auto infos = log.Infos();
        for (const char* kind : kinds) total[kind] += CountStarting(infos, kind);
        EXPECT_GT(CountStarting(infos, "droid bullet hits "), 0);
        EXPECT_GT(CountStarting(infos, "knife hits "), 0);
        EXPECT_GT(CountStarting(infos, "orb hits "), 0);
        EXPECT_FALSE(log.ErrorContains("exhausted")) << "no pool runs dry";
    }
    for (const char* kind : kinds) EXPECT_GT(total[kind], 0) << kind;
}

}  // namespace
