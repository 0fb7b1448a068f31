// The character's body against the cave's stones: it slides along walls and round corners and
// crystals, keeping the pace it has in the open along the way it can still go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "game/level/LevelTemplates.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerMovement.h"
#include "game/scenes/PlayerBuilder.h"
#include "support/GameTestSupport.h"

using namespace eng;

namespace {

struct Cell {
    int x, y;
};

class WallSlideTest : public testsupport::SceneTest {
protected:
    GameObject* player = nullptr;

    void SetUp() override {
        SceneTest::SetUp();
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        SceneTest::TearDown();
    }
    // The player at `start`, the real body and movement, and a stone on every cell given.
    void Build(Vector2 start, const std::vector<Cell>& stones) {
        LoadScene([&, stones](Scene& s) {
            player = &s.CreateObject("Player");
            player->SetLayer(LayerMask::NameToLayer("Player"));
            player->GetTransform().SetPosition(start);
            game::AddPlayerBody(*player);
            auto& input = player->AddComponent<game::PlayerInput>();
            game::PlayerMovement::Settings settings;
            settings.Input = &input;
            player->AddComponent<game::PlayerMovement>(settings);
            for (const Cell& c : stones) {
                auto& stone = s.CreateObject("Stone");
                stone.GetTransform().SetPosition({static_cast<float>(c.x), static_cast<float>(c.y)});
                game::BuildStone(stone);
            }
        });
    }
    // Where the player is after walking `seconds` with the axes held at `direction`.
    Vector2 Walk(Vector2 start, const std::vector<Cell>& stones, Vector2 direction, float seconds) {
        Build(start, stones);
        RunFrames(2);
        Vector2 from = player->GetTransform().Position();
        Input::PlayScript({{seconds, direction.x, direction.y}});
        RunSeconds(seconds);
        Input::StopScript();
        return Vector2(player->GetTransform().Position()) - from;
    }
};

std::vector<Cell> Row(int y, int fromX, int toX) {
    std::vector<Cell> cells;
    for (int x = fromX; x <= toX; ++x) cells.push_back({x, y});
    return cells;
}

TEST_F(WallSlideTest, AlongAWallRoundItsCornersAndPastACrystalTheWalkKeepsItsPace) {
    std::vector<Cell> stairs;  // a wall at 45 degrees, rising to the right above the walk
    for (int i = -1; i < 10; ++i)
        for (int up = 1; up <= 3; ++up) stairs.push_back({i, i + up});
    std::vector<Cell> wallThenCorner = Row(1, -2, 2);  // the wall overhead ends: the walk goes on by it
    struct Case {
        const char* name;
        std::vector<Cell> stones;
        Vector2 start, direction;
        Vector2 along;  // the way the walk can go on, as a unit vector
    } cases[] = {
        {"a wall overhead, walked into at 45 degrees", Row(1, -2, 12), {0, 0}, {1, 1}, {1, 0}},
        {"a wall underfoot, walked into at 45 degrees", Row(-1, -12, 2), {0, 0}, {-1, -1}, {-1, 0}},
        {"a wall at 45 degrees, walked along and pressed", stairs, {0.6f, -0.2f}, {0.8f, 1}, {0.7071f, 0.7071f}},
        {"the end of a wall, pressed at 45 degrees", wallThenCorner, {0, 0}, {1, 1}, {1, 0}},
        {"a crystal hit off its middle", {{3, 1}}, {0, 0.15f}, {1, 0}, {1, 0}},
        {"a crystal hit off its middle from above", {{3, -1}}, {0, -0.5f}, {1, 0}, {1, 0}},
    };
    constexpr float seconds = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector2 open = Walk(c.start, {}, c.direction, seconds);
        Vector2 walked = Walk(c.start, c.stones, c.direction, seconds);
        float openAlong = open.x * c.along.x + open.y * c.along.y;
        float walkedAlong = walked.x * c.along.x + walked.y * c.along.y;
        EXPECT_GT(openAlong, 1.5f);
        EXPECT_GT(walkedAlong, 0.9f * openAlong) << "open " << openAlong << ", along the stones " << walkedAlong;
    }
}

TEST_F(WallSlideTest, AWallMetHeadOnStillStopsTheWalk) {
    Vector2 walked = Walk({0, 0}, {{2, 0}, {2, 1}, {2, -1}}, {1, 0}, 1.5f);
    EXPECT_LT(walked.x, 1.25f);  // the stone's face at 1.5, less the radius
    EXPECT_NEAR(walked.y, 0, 0.01f);
}

}  // namespace
