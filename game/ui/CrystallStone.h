#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
// Complete, for the injection of Construct.
#include "game/loot/LootPool.h"
#include "game/player/PlayersMoney.h"
#include "game/core/IMinable.h"

namespace game {

class EffectsPool;

// A crystal of the tutorial for the pickaxe: any hit breaks it with the stones' hit effect and drops
// what its LootDropper drops (a credit). Only the first hit counts, however many land in one frame.
class CrystallStone : public eng::Component, public IMinable {
public:
    struct Settings {
        EffectsPool* StonesEffectsPool = nullptr;
    };

    CrystallStone() : CrystallStone(Settings{}) {}
    explicit CrystallStone(Settings settings) : _stonesEffectsPool(settings.StonesEffectsPool) {}

    eng::Event<> Destroed;

    void Construct(PlayersMoney* playersMoney, LootPool* lootPool) {
        _playersMoney = playersMoney;
        _lootPool = lootPool;
    }

    void TakeDamage(int damage) override;
    // A crystal has no invulnerable window: nothing happens.
    void Invulnerability() override {}

    bool Broken() const { return _broken; }

private:
    EffectsPool* _stonesEffectsPool;  // the scene's pools outlive its crystals
    PlayersMoney* _playersMoney = nullptr;  // kept as injected; a crystal does not pay by itself
    LootPool* _lootPool = nullptr;
    bool _broken = false;
};

}  // namespace game
