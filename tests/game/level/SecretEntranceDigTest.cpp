#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "game/enemies/CaveSceneFixture.h"
#include "game/level/MapGenerator.h"
#include "game/level/SecretLevelTransition.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/ui/InteractButton.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Weapon.h"
#include "game/skills/SkillsPanel.h"
#include "support/CardPanelSupport.h"
#include "support/GameTestSupport.h"
#include "support/SdlPicture.h"
#include "support/Taps.h"
#include "support/game/Pilot.h"

namespace {

using game::Coord;
using game::MapGrid;

constexpr const char* SecretLevel = "levels/Cave2";
constexpr int SecretRoomScene = 10;

class SecretEntranceDig : public enemytest::CaveScene {
protected:
    static eng::Vector2 At(Coord c) { return {static_cast<float>(c.tileX), static_cast<float>(c.tileY)}; }

    game::InteractButton& Button() const { return *scene->FindObjectOfType<game::InteractButton>(true); }
    bool Offered(game::Interactible& what) const {
        return Button().GetGameObject().ActiveInHierarchy() && Button().CurrentInteractible() == &what;
    }

    // A seeded Cave2 whose secret entrance lies under a stone beside floor the player can walk to;
    // `floor` is that cell.
    game::SecretLevelTransition* StartWithEntranceBesideFloor(Coord& floor) {
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            runData.SetPlayerData(eng::Assets::Get<game::PlayerData>("characters/Miner"));
            StartLevel(LevelOfFile(SecretLevel), seed);
            auto* entrance = scene->FindObjectOfType<game::SecretLevelTransition>();
            if (!entrance) continue;
            const eng::Vector2 p = entrance->GetTransform().Position();
            const Coord cell{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
            if (!map->StoneAt(cell.tileX, cell.tileY)) continue;
            testsupport::Pilot pilot(*scene);
            for (Coord d : {Coord{1, 0}, Coord{-1, 0}, Coord{0, 1}, Coord{0, -1}}) {
                const Coord next{cell.tileX + d.tileX, cell.tileY + d.tileY};
                if (map->Map()(next.tileX, next.tileY) == MapGrid::Floor && pilot.CanReach(At(next))) {
                    floor = next;
                    return entrance;
                }
            }
        }
        ADD_FAILURE() << "no cave of 40 seeds has its secret entrance beside floor";
        return nullptr;
    }

    game::Enemy* Nearest(eng::Vector2 from) const {
        game::Enemy* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (auto* enemy : Living())
            if (const float d = eng::Vector2::Distance(enemy->GetTransform().Position(), from); d < bestDistance)
                bestDistance = d, best = enemy;
        return best;
    }

    // The player clears the level with its pistol, the way CaveFight does, topping the gun up as the
    // ammunition boxes would.
    void ClearTheLevel(testsupport::Pilot& pilot) {
        game::Gun* gun = scene->FindObjectOfType<game::Inventory>()->CurrentWeapon()->GetGun();
        ASSERT_NE(gun, nullptr);
        for (int decision = 0; decision < 240 * 4 && !Living().empty(); ++decision) {
            pilot.Engage(Nearest(pilot.Position())->GetGameObject());
            pilot.Fly([&] {
                if (gun->BulletsLeft() < 10) gun->RechargeAmmo(100);
                return false;
            }, 0.25f);
        }
        ASSERT_TRUE(Living().empty());
        ASSERT_EQ(counter->EnemiesOnMap(), 0);
    }

    // The whole way to a dug-out entrance: a clear level, the pickaxe, a walk up beside the buried
    // entrance and the stone mined by leaning on it; it then checks the button offers the entrance.
    void DigOutTheEntrance(game::SecretLevelTransition*& dugOut) {
        Coord floor;
        game::SecretLevelTransition* entrance = StartWithEntranceBesideFloor(floor);
        ASSERT_NE(entrance, nullptr);
        const eng::Vector2 at = entrance->GetTransform().Position();
        const Coord cell{static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))};
        testsupport::Pilot pilot(*scene);
        pilot.Wait(0.3f);  // the run data is loaded and slot 1 taken up
        player->SetMaxHp(60);
        player->SetHP(60);
        ClearTheLevel(pilot);

        testsupport::PressKey(eng::Key::Alpha1);  // the pickaxe
        ASSERT_TRUE(pilot.GoTo(At(floor)));
        ASSERT_TRUE(pilot.FlyToDestination(60));
        pilot.Stop();
        pilot.Wait(0.2f);
        EXPECT_TRUE(entrance->Buried());
        EXPECT_FALSE(Offered(*entrance)) << "a buried entrance is not offered";

        // Leaning on the stone: the pickaxe swings at it until it breaks.
        ASSERT_TRUE(pilot.Push(at - At(floor), [&] { return !map->StoneAt(cell.tileX, cell.tileY); }, 15));
        pilot.Stop();
        pilot.Wait(2.0f / 60);  // the stone goes at the end of its frame; the reach looks again on the next
        EXPECT_FALSE(entrance->Buried());
        ASSERT_TRUE(Offered(*entrance)) << "offered without a step away and back";
        dugOut = entrance;
    }
};

// The reach already touches the buried entrance from the cell the player mines from; when the stone
// breaks, the entrance is offered on the spot, and the button takes the player to the secret room.
TEST_F(SecretEntranceDig, TheEntranceDugOutBesideThePlayerIsOfferedAtOnce) {
    game::SecretLevelTransition* entrance = nullptr;
    DigOutTheEntrance(entrance);
    ASSERT_NE(entrance, nullptr);

    testsupport::TapOn(*Button().GetComponent<eng::RectTransform>());
    testsupport::Pilot pilot(*scene);
    pilot.Wait(1.4f);
    testsupport::TakeACard(*scene->FindObjectOfType<game::SkillsPanel>());
    pilot.Wait(0.3f);
    EXPECT_EQ(eng::SceneManager::Instance().ActiveScene()->BuildIndex(), SecretRoomScene);
}

// The same dig drawn by SDL (in a window when there is a display, off screen otherwise): the open
// entrance at the player's side and the interact button on the screen. SDL draws the last frame only,
// which spares the fight. With CAVEBOUND_KEEP_FRAMES set, the frame is written there as
// secret_entrance_dug_out.png.
class SecretEntranceDigPicture : public SecretEntranceDig {
protected:
    void TearDown() override {
        SecretEntranceDig::TearDown();
        eng::Graphics::SetBackend(nullptr);
    }
};

TEST_F(SecretEntranceDigPicture, TheDugOutEntranceAndItsButtonAreDrawn) {
    game::SecretLevelTransition* entrance = nullptr;
    DigOutTheEntrance(entrance);
    ASSERT_NE(entrance, nullptr);
    if (std::string error = testsupport::UseSdlDrawing(); !error.empty()) GTEST_SKIP() << "SDL cannot draw here: " << error;
    auto image = testsupport::CaptureFrame("secret_entrance_dug_out.png");
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->Width, 1280);
}

}  // namespace
