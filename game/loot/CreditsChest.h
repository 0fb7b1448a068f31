#pragma once
#include "engine/core/Component.h"
#include "game/loot/LootPool.h"

namespace game {

// The credits a boss level hands out after the boss's death: the first time it is switched on, a
// random number of credits in [min, max) bursts out where it stands (min when both are equal).
class CreditsChest : public eng::Component {
public:
    struct Settings {
        int MinCreditsToDrop = 2;
        int MaxCreditsToDrop = 10;
    };

    CreditsChest() : CreditsChest(Settings{}) {}
    explicit CreditsChest(Settings settings) : _settings(settings) {}

    void Construct(LootPool* lootDropper) { _lootPool = lootDropper; }

protected:
    void Start() override;

private:
    Settings _settings;
    LootPool* _lootPool = nullptr;  // a scene service
};

}  // namespace game
