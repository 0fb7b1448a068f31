#pragma once
#include "engine/core/Component.h"
// Complete types for the injection of Construct.
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerWeaponHolder.h"

namespace game {

class FillBar;

// Wires the player's bars to their sources: hit points from the health, bullets from the weapon
// holder. The experience bar is shown as the scene makes it.
class PlayerStatsUI : public eng::Component {
public:
    struct Settings {
        FillBar* HpBar = nullptr;
        FillBar* XpBar = nullptr;
        FillBar* BulletsLeftBar = nullptr;
    };

    explicit PlayerStatsUI(Settings settings) : _settings(settings) {}

    // Either may be missing (a scene without a player): its bar then keeps its look.
    void Construct(PlayerHealth* player, PlayerWeaponHolder* weaponHolder);

private:
    void UpdateHpBar(int hp, int maxHp);
    void UpdateBulletsLeftBar(int bulletsLeft, int maxBullets);

    Settings _settings;  // the bars are parts of the same interface and live as long as it does
};

}  // namespace game
