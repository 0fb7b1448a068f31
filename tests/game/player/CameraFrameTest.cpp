// The real cave level walked through with enemies in sight: whichever camera shows, the character
// is never drawn under the panels along the top of the screen or the buttons at the bottom.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/CameraRig.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "game/level/MapGenerator.h"
#include "game/level/Room.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerMovement.h"
#include "support/Pilot.h"
#include "support/game/InterfaceSceneTest.h"

using namespace eng;

namespace {

constexpr int SnowScene = 8;

class CameraFrameTest : public testsupport::InterfaceSceneTest {};

TEST_F(CameraFrameTest, TheCharacterStaysClearOfThePanelsWhileItWalksAndAims) {
    levels.CurrentLevel = 0;
    runData.SetPlayerData(Assets::Get<game::PlayerData>("characters/Miner"));
    runData.MaxHP = runData.CurrentHP = 200;  // long enough a walk among the enemies
    game::MapGenerator* map = nullptr;
    for (uint64_t seed = 1; seed < 40; ++seed) {  // a cave of several rooms
        Random::InitState(seed);
        SceneManager::Instance().LoadSceneNow(SnowScene);
        map = Active().FindObjectOfType<game::MapGenerator>();
        if (map && map->SurvivingRooms().size() >= 3) break;
    }
    ASSERT_NE(map, nullptr);
    ASSERT_GE(map->SurvivingRooms().size(), 3u);
    Scene& scene = Active();
    RunSeconds(0.5f, 1.0f / 60);
    Transform& player = scene.FindObjectOfType<game::PlayerMovement>()->GetTransform();
    VirtualCamera* targetCamera = scene.Find("TargetFollowCamera")->GetComponent<VirtualCamera>();
    CameraRig& rig = scene.System<CameraRig>();

    std::vector<const RectTransform*> covers;
    for (const char* name : {"PlayerStats", "EnemiesCounterPanel", "InventoryPanel", "AbilityButton"}) {
        GameObject* widget = scene.Find(name);
        ASSERT_NE(widget, nullptr) << name;
        covers.push_back(widget->GetComponent<RectTransform>());
    }
    int framesAiming = 0, framesChecked = 0;
    testsupport::Pilot pilot(scene);
    for (const auto& room : map->SurvivingRooms()) {
        if (!pilot.GoTo(room->GetCenterTilePoint())) continue;
        for (int frame = 0; frame < 60 * 8 && !pilot.Arrived(); ++frame) {
            pilot.Step();
            if (rig.LiveCamera() == targetCamera) ++framesAiming;
            ++framesChecked;
            // The feet and the head of the character.
            for (Vector2 part : {Vector2{0, 0}, Vector2{0, 0.9f}}) {
                Vector2 screen = Graphics::WorldToScreenPoint(Vector2(player.Position()) + part);
                for (const RectTransform* cover : covers)
                    ASSERT_FALSE(cover->ContainsScreenPoint(screen))
                        << "the character is under " << cover->GetGameObject().Name << " at " << screen.x << ","
                        << screen.y << " after " << framesChecked << " frames";
            }
        }
    }
    EXPECT_GT(framesChecked, 600);
    EXPECT_GT(framesAiming, 60) << "an enemy was in sight for a while";
}

}  // namespace
