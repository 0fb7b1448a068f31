#pragma once
#include <vector>

#include "engine/core/Assets.h"
#include "game/skills/Bonus.h"

namespace game {

class PlayerData;

// Every bonus that the skill cards may offer.
class BonusesDatabase {
public:
    static constexpr const char* DefaultAsset = "skills/BonusesDatabase";
    // The shipped database (read once, shared like every asset).
    static BonusesDatabase& Default();

    BonusesDatabase() = default;
    explicit BonusesDatabase(std::vector<Bonus*> bonuses) : _bonuses(std::move(bonuses)) {}

    const std::vector<Bonus*>& Bonuses() const { return _bonuses; }

    // A random bonus that the run has not chosen yet and that is not among `selectedBonuses` (the
    // cards already dealt); each remaining bonus is as likely, even one the list names twice. Null
    // when none is left, so that the panel deals fewer cards.
    Bonus* GetLockedBonus(const PlayerData& playerData, const std::vector<Bonus*>& selectedBonuses) const;

    static void Read(BonusesDatabase& database, const eng::AssetReader& reader);

private:
    std::vector<Bonus*> _bonuses;
};

}  // namespace game
