#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "game/Game.h"
#include "game/frame/LevelsConfig.h"
#include "game/player/PlayerData.h"
#include "game/skills/Bonus.h"
#include "game/skills/OrbsField.h"
#include "support/GameTestSupport.h"
#include "support/PictureSceneTest.h"
#include "support/SdlPicture.h"

using namespace eng;

namespace {

constexpr int SnowScene = 8;
constexpr int FirstSnowLevel = 8;  // of the shipped chain
const Vector2 AbilityButtonPoint{1180, 636};  // on the 1280 x 720 screen, from the top left

// A fight of the real snow cave drawn by SDL (in a window when there is a display, off screen
// otherwise): the miner with the companions' cards walks into a room of enemies and throws his
// dynamite. With CAVEBOUND_KEEP_FRAMES set, the frame is written there as companions_fight.png.
class CompanionsPictureTest : public testsupport::PictureSceneTest {};

TEST_F(CompanionsPictureTest, AFightWithTheDynamiteAndTheRingsIsDrawn) {
    testsupport::LogCapture log;
    levels.CurrentLevel = FirstSnowLevel;
    runData.SetPlayerData(Assets::Get<game::PlayerData>("characters/Miner"));
    for (const char* skill : {"SpawnDroidBuff", "KnfiesFieldBuff", "ShieldsFieldBuff"})
        runData.ActiveBonuses.push_back(&Assets::Get<game::Bonus>(std::string("skills/bonuses/") + skill));
    Random::InitState(12);
    SceneManager::Instance().LoadSceneNow(SnowScene);
    // The walk the ability example of docs/running.md makes, then a tap on the ability button.
    Input::PlayScript({{1.2f, -0.85f, 0.5f}, {0.3f, -0.5f, 0.3f, AbilityButtonPoint}, {2, 0, 0}});
    RunFrames(90, 1.0f / 60);
    auto infos = log.Infos();
    EXPECT_NE(std::find(infos.begin(), infos.end(), "ability MinerAbility"), infos.end()) << "the dynamite is thrown";
    for (auto* field : Active().FindObjectsOfType<game::OrbsField>(true))
        EXPECT_TRUE(field->GetGameObject().ActiveInHierarchy()) << field->Name();

    auto image = testsupport::CaptureFrame("companions_fight.png");
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->Width, 1280);
}

}  // namespace
