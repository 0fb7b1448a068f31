/*
 * Loads the list of bonuses and draws a random one for a skill card. A draw builds its candidates
 * afresh from the run's active bonuses and the cards already dealt, so nothing has to be updated
 * when a bonus is taken.
 */
#include "game/skills/BonusesDatabase.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/player/PlayerData.h"

namespace game {

BonusesDatabase& BonusesDatabase::Default() { return eng::Assets::Get<BonusesDatabase>(DefaultAsset); }

Bonus* BonusesDatabase::GetLockedBonus(const PlayerData& playerData, const std::vector<Bonus*>& selectedBonuses) const {
    // Compares pointers, so the same bonus must be the same object in all three lists.
    auto contains = [](const std::vector<Bonus*>& list, const Bonus* bonus) {
        return std::find(list.begin(), list.end(), bonus) != list.end();
    };
    // The set differences keep each remaining bonus once, in the database's order.
    std::vector<Bonus*> remaining;
    for (Bonus* bonus : _bonuses)
        if (!contains(playerData.ActiveBonuses, bonus) && !contains(selectedBonuses, bonus) && !contains(remaining, bonus))
            remaining.push_back(bonus);
    if (remaining.empty()) return nullptr;
    // With three left the index must be 0, 1 or 2, so this counts on Range leaving out its upper
    // bound.
    return remaining[eng::Random::Range(0, static_cast<int>(remaining.size()))];
}

void BonusesDatabase::Read(BonusesDatabase& database, const eng::AssetReader& reader) {
    database._bonuses = reader.AssetArray<Bonus>("Bonuses", true);
    if (database._bonuses.empty()) reader.Fail("Bonuses", "must list at least one bonus");
}

}  // namespace game
