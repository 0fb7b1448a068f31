#pragma once
#include <optional>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "game/loot/LootPool.h"
#include "game/loot/LootType.h"

namespace game {

// The drops of an enemy or a random stone: a few rolls, each perhaps a pickup where it stands. The
// chances are cumulative thresholds on one draw per roll.
class EnemyLoot : public eng::Component {
public:
    struct Settings {
        float HealDropChange = 0.1f;   // a draw below: health
        float AmmoDropChance = 0.25f;  // else below: ammunition
        float MoneyDropChance = 0.6f;  // else below: a coin; above: nothing
        float BossCreditDropChance = 0.75f;
        int MaxItemsToDtop = 3;  // rolls

        // The designer's drop table of an enemy or stone kind, by the fields' own names. Each chance
        // lies in [0, 1], and a later threshold never lies below an earlier one (it would never win).
        static Settings Read(const eng::AssetReader& reader);
    };

    EnemyLoot() : EnemyLoot(Settings{}) {}
    explicit EnemyLoot(Settings settings) : _settings(settings) {}

    // Without a pool (a scene with no loot) nothing drops.
    void Construct(LootPool* lootPool) { _lootPool = lootPool; }

    // The death's drops: one draw per roll, each giving at most one pickup.
    void DropLoot();
    // A boss's reward: each roll a credit by chance (a target for designer death hooks).
    void DropCredits();

    // What a roll's draw gives, or nothing.
    static std::optional<LootType> DropKind(float draw, const Settings& settings);

    const Settings& GetSettings() const { return _settings; }

private:
    // A pool that is out of items costs that one pickup, never the rest of the caller's work.
    void Drop(LootType type);

    Settings _settings;
    LootPool* _lootPool = nullptr;  // a scene service
};

}  // namespace game
