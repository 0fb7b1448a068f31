#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/Game.h"
#include "game/enemies/Enemy.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/MapGenerator.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHealth.h"
#include "game/skills/ActiveAbilities.h"
#include "game/ui/AbilityButton.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Molotov.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/Whip.h"
#include "support/GameTestSupport.h"
#include "support/game/Pilot.h"

namespace {

constexpr int CavesScene = 2;
// The ability button's middle on a 1280 x 720 screen, in pointer pixels from the top left.
const eng::Vector2 AbilityButtonPoint{1180, 636};

// The real cave level, headless on a 1280 x 720 screen, played by a pilot and a tapping finger.
class CaveAbility : public testsupport::SceneTest {
protected:
    game::PlayerData& runData = eng::Assets::Get<game::PlayerData>("characters/RunData");
    game::PlayerData savedRunData = runData;
    game::LevelsConfig& levels = game::LevelsConfig::Default();
    int savedLevel = levels.CurrentLevel;
    eng::Scene* scene = nullptr;
    game::ActiveAbilities* abilities = nullptr;
    game::AbilityButton* button = nullptr;

    void SetUp() override {
        SceneTest::SetUp();
        eng::Input::Reset();
        // The screen size must stay in step with AbilityButtonPoint, which is given in pixels of a
        // 1280 x 720 screen.
        eng::Graphics::SetBackend(std::make_unique<eng::NullBackend>(1280, 720));
        eng::EventSystem::Install();
        game::RegisterGame();
    }
    void TearDown() override {
        eng::Input::Reset();
        SceneTest::TearDown();
        eng::EventSystem::Uninstall();
        eng::Graphics::SetBackend(nullptr);
        // Restored after the base teardown, so that changes made while the scene ends are
        // overwritten too.
        runData = savedRunData;
        levels.CurrentLevel = savedLevel;
    }

    void Start(const char* character, uint64_t seed) {
        levels.CurrentLevel = 0;
        // The level takes its character from the run data, so this has to be written before the
        // scene loads.
        runData.SetPlayerData(eng::Assets::Get<game::PlayerData>(character));
        // Seeded right before the load, so that the cave depends on the seed and not on random
        // numbers drawn earlier.
        eng::Random::InitState(seed);
        eng::SceneManager::Instance().LoadSceneNow(CavesScene);
        scene = eng::SceneManager::Instance().ActiveScene();
        abilities = scene->FindObjectOfType<game::ActiveAbilities>();
        button = scene->FindObjectOfType<game::AbilityButton>(true);
        ASSERT_NE(abilities, nullptr);
        ASSERT_NE(button, nullptr);
        RunFrames(20, 1.0f / 60);  // the run data is loaded and slot 1 taken up
    }
    // A finger on the button, through the same scripted input a headless run plays.
    void TapAbilityButton() {
        // One script step: 0.05 s without walking, the finger on the button. The four frames below
        // last about 0.067 s, so the finger is also lifted before the caller checks anything.
        eng::Input::PlayScript({{0.05f, 0, 0, AbilityButtonPoint}});
        RunFrames(4, 1.0f / 60);
    }
    // Inactive enemies are counted too, so an empty list means that none is left alive, not that
    // none is awake.
    std::vector<game::Enemy*> Living() const {
        std::vector<game::Enemy*> out;
        for (auto* enemy : scene->FindObjectsOfType<game::Enemy>(true))
            if (!enemy->IsDead()) out.push_back(enemy);
        return out;
    }
    // Compares whole lines, so "ability MinerAbility charged" does not count as a cast "ability
    // MinerAbility".
    static int Count(const std::vector<std::string>& lines, const std::string& line) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

TEST_F(CaveAbility, TheMinersDynamiteIsCastFromTheButtonAndChargedAgainByTheFight) {
    testsupport::LogCapture log;
    // Seed 1: a cave with enemies, and open floor to the right of the start for the throw to fly over.
    Start("characters/Miner", 1);
    ASSERT_FALSE(Living().empty()) << "seed 1 makes a cave with enemies";
    ASSERT_TRUE(button->GetGameObject().ActiveInHierarchy()) << "the character has an ability: the button shows";
    ASSERT_EQ(eng::EventSystem::RaycastUi({AbilityButtonPoint.x, 720 - AbilityButtonPoint.y}), &button->GetGameObject());
    auto* buttonWidget = button->GetComponent<eng::Button>();
    EXPECT_TRUE(buttonWidget->Interactable());
    EXPECT_EQ(abilities->ReloadProgress(), 10) << "the level starts charged";

    TapAbilityButton();
    EXPECT_EQ(Count(log.Infos(), "ability MinerAbility"), 1);
    EXPECT_EQ(abilities->ReloadProgress(), 0);
    EXPECT_FALSE(buttonWidget->Interactable());
    auto* dynamit = scene->FindObjectOfType<game::Molotov>(true);
    ASSERT_NE(dynamit, nullptr);
    EXPECT_TRUE(dynamit->IsThrown());
    TapAbilityButton();
    EXPECT_EQ(Count(log.Infos(), "ability MinerAbility"), 1) << "an empty charge casts nothing";

    // The fight: the pistol's hits fill the charge again.
    auto* health = scene->FindObjectOfType<game::PlayerHealth>();
    health->SetMaxHp(60);
    health->SetHP(60);
    game::Gun* gun = scene->FindObjectOfType<game::Inventory>()->CurrentWeapon()->GetGun();
    ASSERT_NE(gun, nullptr);
    testsupport::Pilot pilot(*scene);
    for (int step = 0; step < 240 && abilities->ReloadProgress() < 10 && !Living().empty(); ++step) {
        game::Enemy* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (auto* enemy : Living()) {
            const float d = eng::Vector2::Distance(enemy->GetTransform().Position(), pilot.Position());
            if (d < best) best = d, nearest = enemy;
        }
        if (best > 3.5f) {
            pilot.Follow(nearest->GetGameObject());
        } else {
            pilot.Stop();
        }
        pilot.Fly([&] {
            if (gun->BulletsLeft() < 10) gun->RechargeAmmo(100);
            return abilities->ReloadProgress() >= 10;
        }, 0.25f);
    }
    pilot.Stop();
    ASSERT_EQ(abilities->ReloadProgress(), 10) << "ten points of damage dealt";
    EXPECT_GE(Count(log.Infos(), "ability MinerAbility charged"), 2) << "at the start and after the fight";
    EXPECT_TRUE(buttonWidget->Interactable());
    while (dynamit->GetGameObject().ActiveSelf()) RunFrames(1, 1.0f / 60);
    TapAbilityButton();
    EXPECT_EQ(Count(log.Infos(), "ability MinerAbility"), 2) << "cast again";
    EXPECT_TRUE(dynamit->IsThrown());
}

TEST_F(CaveAbility, TheCowboyLashesWithTheWhip) {
    testsupport::LogCapture log;
    Start("characters/Cowboy", 2);
    ASSERT_TRUE(button->GetGameObject().ActiveInHierarchy());
    TapAbilityButton();
    EXPECT_EQ(Count(log.Infos(), "ability CowboyAbility"), 1);
    auto* whip = scene->FindObjectOfType<game::Whip>(true);
    ASSERT_NE(whip, nullptr);
    EXPECT_TRUE(whip->GetGameObject().ActiveSelf());
    // The tap's four frames leave the whip out; another 40, about 0.67 s, outlast the swing.
    RunFrames(40, 1.0f / 60);
    EXPECT_FALSE(whip->GetGameObject().ActiveSelf()) << "the swing is over";
}

}  // namespace
