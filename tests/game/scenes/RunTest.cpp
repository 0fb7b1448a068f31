#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Screen.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "game/frame/BuildIndex.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/BossTransition.h"
#include "game/level/LevelTransition.h"
#include "game/level/SecretLevelExit.h"
#include "game/level/SecretLevelTransition.h"
#include "game/level/ShopTransition.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionZone.h"
#include "game/scenes/Scenes.h"
#include "game/ui/InteractButton.h"
#include "support/GameSceneTest.h"

using namespace game;
using testsupport::LogCapture;

namespace {

// The whole program from its first start, played through the interface and the movement input.
class RunTest : public testsupport::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        eng::Graphics::SetBackend(std::make_unique<eng::NullBackend>(1280, 720));
        eng::Screen::SetSize(1280, 720);
        eng::Input::Reset();
        eng::Random::InitState(21);
    }
    void TearDown() override {
        eng::Input::Reset();
        GameSceneTest::TearDown();
        eng::EventSystem::Reset();
        eng::Graphics::SetBackend(nullptr);
    }

    // A tap on a widget of the active scene.
    void Tap(const std::string& widget) {
        eng::GameObject* object = Active().Find(widget);
        ASSERT_NE(object, nullptr) << widget;
        eng::Vector2 at = object->GetComponent<eng::RectTransform>()->ScreenPosition();
        eng::EventSystem::PointerDown(0, at);
        eng::EventSystem::PointerUp(0, at);
        RunFrames(1);
    }

    Player& ThePlayer() const { return *Active().FindObjectOfType<Player>(); }

    // Holds the stick towards a point until the player stands on it or the scene changes.
    void WalkTo(eng::Vector2 target, float maxSeconds = 12) {
        const int scene = ActiveIndex();
        for (float t = 0; t < maxSeconds && ActiveIndex() == scene; t += 0.02f) {
            eng::Vector2 delta = target - ThePlayer().GetTransform().Position();
            if (delta.Magnitude() < 0.15f) break;
            eng::Input::SetGamepadStick(delta.Magnitude() > 1 ? delta.Normalized() : delta);
            RunFrames(1);
        }
        eng::Input::SetGamepadStick({});
        if (ActiveIndex() == scene) RunFrames(2);
    }

    // Taps the interact button, which the reach shows with the exit it touches.
    void PressInteract(LevelExit& exit) {
        auto* button = Active().FindObjectOfType<InteractButton>(true);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetGameObject().ActiveInHierarchy()) << "no button in reach of " << exit.Name();
        ASSERT_EQ(button->CurrentInteractible(), &exit);
        Tap(button->GetGameObject().Name);
    }

    // Leaves the level the map has just loaded, the way each kind of level is left.
    void LeaveLevel(int level) {
        const LevelSettings& settings = *levels.Levels()[level];
        switch (*LevelSceneKindOf(settings.LevelBuildId())) {
            case LevelSceneKind::Cave: {
                LevelExit* exit = nullptr;
                // Stand-ins for the cave's own work until the enemies and the secret entrance's
                // placement are built: the cleared level shows its exit at the player's feet.
                if (settings.HasSecretRoom()) {
                    exit = Active().FindObjectOfType<SecretLevelTransition>(true);
                } else {
                    exit = Active().FindObjectOfType<LevelTransition>(true);
                }
                exit->GetTransform().SetPosition(ThePlayer().GetTransform().Position());
                exit->GetGameObject().SetActive(true);
                RunFrames(2);
                PressInteract(*exit);
                RunSeconds(1.0f);
                if (!settings.HasSecretRoom()) break;
                ASSERT_EQ(ActiveIndex(), settings.SecretRoomId());
                RunFrames(1);
                auto* roomExit = Active().FindObjectOfType<SecretLevelExit>();
                WalkTo(roomExit->GetTransform().Position());
                PressInteract(*roomExit);
                RunSeconds(0.3f);
                break;
            }
            case LevelSceneKind::Shop:
                WalkTo(Active().FindObjectOfType<ShopTransition>()->GetTransform().Position());
                break;
            case LevelSceneKind::Boss: {
                auto* exit = Active().FindObjectOfType<BossTransition>();
                WalkTo(exit->GetTransform().Position());
                PressInteract(*exit);
                RunFrames(1);
                break;
            }
            case LevelSceneKind::SecretRoom:
                FAIL() << "a secret room in the chain";
        }
    }
};

TEST_F(RunTest, AFirstStartLeadsThroughTheTutorialAndTheHubIntoARunThatEndsInTheFinalScene) {
    LogCapture log;
    eng::SceneManager::Instance().LoadSceneNow(BuildIndex::Start);
    RunFrames(1);
    ASSERT_EQ(ActiveIndex(), BuildIndex::Tutorial);
    Tap("ContinueButton");
    ASSERT_EQ(ActiveIndex(), BuildIndex::MainMenu);
    EXPECT_EQ(eng::SettingsStore::GetInt("TutorialDone"), 1);
    Tap("StartRunButton");
    ASSERT_EQ(ActiveIndex(), BuildIndex::LevelMap);
    EXPECT_EQ(levels.CurrentLevel, 0);
    EXPECT_EQ(runData.MaxHP, eng::Assets::Get<PlayerData>("characters/Miner").MaxHP) << "the run took the miner";

    const int chain = static_cast<int>(levels.Levels().size());
    for (int level = 0; level < chain; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_EQ(ActiveIndex(), BuildIndex::LevelMap);
        ASSERT_EQ(levels.CurrentLevel, level);
        RunSeconds(3.05f);
        ASSERT_EQ(ActiveIndex(), levels.Levels()[level]->LevelBuildId());
        RunFrames(1);
        LeaveLevel(level);
    }
    EXPECT_EQ(ActiveIndex(), BuildIndex::Final);
    EXPECT_EQ(levels.CurrentLevel, chain - 1) << "the last exit leaves the run as it was";

    // The run read from outside: every level started in order, one map before each, one use per exit.
    const auto infos = log.Infos();
    std::vector<std::string> started;
    for (const auto& line : infos)
        if (line.rfind("level ", 0) == 0 && line.find(" started") != std::string::npos) started.push_back(line);
    ASSERT_EQ(static_cast<int>(started.size()), chain);
    for (int level = 0; level < chain; ++level) EXPECT_EQ(started[level], "level " + std::to_string(level) + " started");
    int secretRooms = 0;
    for (LevelSettings* level : levels.Levels()) secretRooms += level->HasSecretRoom();
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "level map"), chain);
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "exit used"), chain + secretRooms);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
