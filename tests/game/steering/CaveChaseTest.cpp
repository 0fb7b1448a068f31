#include <cmath>

#include "SteeringTestSupport.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/Game.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/MapGenerator.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/steering/SteeringAgent.h"
#include "engine/core/Assets.h"

using namespace game;

namespace {

// Steering agents dropped into the real cave level, a few cells from the player across open floor.
class CaveChaseTest : public testsupport::SceneTest {
protected:
    eng::Scene* scene = nullptr;
    MapGenerator* map = nullptr;
    eng::Transform* player = nullptr;
    PlayerData& runData = eng::Assets::Get<PlayerData>("characters/RunData");
    // Must stay declared after runData: members initialise in declaration order, and this copies
    // through that reference before SetUp can change anything.
    PlayerData savedRunData = runData;

    void SetUp() override {
        SceneTest::SetUp();
        eng::Input::Reset();
        // Seed 1: the first cave's start has open floor four cells off in several directions.
        eng::Random::InitState(1);
        LevelsConfig::Default().CurrentLevel = 0;
        RegisterGame();
        eng::SceneManager::Instance().LoadSceneNow(2);
        scene = eng::SceneManager::Instance().ActiveScene();
        map = scene->FindObjectOfType<MapGenerator>();
        ASSERT_NE(map, nullptr);
        auto* p = scene->FindObjectOfType<Player>();
        ASSERT_NE(p, nullptr);
        player = &p->GetTransform();
    }
    void TearDown() override {
        eng::Input::Reset();
        SceneTest::TearDown();
        runData = savedRunData;
    }

    // Requires the whole 3 by 3 block of cells to be floor, which leaves room for a body's width.
    // Contains is tested first so the grid is not read outside its bounds.
    bool OpenAround(eng::Vector2 point) const {
        int cx = static_cast<int>(std::lround(point.x)), cy = static_cast<int>(std::lround(point.y));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (!map->Map().Contains(cx + dx, cy + dy) || map->Map()(cx + dx, cy + dy) != MapGrid::Floor) return false;
        return true;
    }
    // Floor cells about `distance` from the player, one per direction asked, whose straight way to it
    // runs over open floor.
    std::vector<eng::Vector2> OpenSpots(float distance) const {
        std::vector<eng::Vector2> spots;
        eng::Vector2 from = player->Position();
        // Tries a direction every 22.5 degrees. Rounding to whole cells shifts the distance a
        // little: 4 at 22.5 degrees becomes an offset of (4, 2), about 4.5 away. The line is then
        // sampled in twentieths, roughly every 0.2 units here, well under a cell.
        for (int k = 0; k < 16; ++k) {
            float angle = k * eng::Pi / 8;
            eng::Vector2 spot{std::round(from.x + distance * std::cos(angle)), std::round(from.y + distance * std::sin(angle))};
            bool open = true;
            for (float t = 0; t <= 1 && open; t += 0.05f) open = OpenAround(eng::Vector2::Lerp(from, spot, t));
            if (open) spots.push_back(spot);
        }
        return spots;
    }
};

TEST_F(CaveChaseTest, AgentsInTheRealCaveRunUpToThePlayer) {
    eng::Prefab chaser{"SteeringChaser", [](eng::GameObject& root) {
                           root.SetLayer(steeringtest::Layer("Enemy"));
                           root.AddComponent<eng::CircleCollider2D>(0.3f);
                           AddSteeringAgent(root);
                       }};
    std::vector<eng::Vector2> spots = OpenSpots(4);
    ASSERT_GE(spots.size(), 2u) << "the main room has open floor round its centre";
    if (spots.size() > 3) spots.resize(3);
    std::vector<EnemyAI*> agents;
    for (eng::Vector2 spot : spots) agents.push_back(scene->Instantiate(chaser, spot).GetComponent<EnemyAI>());

    // At the default speed of 2 units a second, 3 seconds cover 6 units, enough for starts about
    // 4.5 away.
    RunSeconds(3);
    for (size_t i = 0; i < agents.size(); ++i) {
        eng::Vector2 at = agents[i]->GetTransform().Position();
        EXPECT_TRUE(agents[i]->Following()) << i;
        // Bodies touch: the player's, the agent's and its neighbours' keep it a little off.
        EXPECT_LT(eng::Vector2::Distance(at, player->Position()), 1.5f) << "from " << spots[i].x << "," << spots[i].y;
    }
}

}  // namespace
