/*
 * Turns random draws into pickups at the owner's position. Read fills the settings and checks the
 * thresholds, DropLoot and DropCredits each make MaxItemsToDtop independent rolls, and both end in
 * Drop, which asks the pool for the item.
 */
#include "game/loot/EnemyLoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {

namespace {
// The drop thresholds are cumulative: one below the threshold before it could never give its kind.
float Threshold(const eng::AssetReader& r, const std::string& field, float fallback, const std::string& previousField,
                float previous) {
    // The fallback is checked as well: with _healDropChange at 0.3 and no ammunition value given,
    // the default 0.25 fails.
    const float value = r.Float(field, eng::Bounds<float>::Chance(), fallback);
    if (value < previous)
        r.Fail(field, "must not be below " + previousField + " (" + eng::NumberText(previous) + "), not " +
                          eng::NumberText(value) + ": the thresholds add up on one draw");
    return value;
}
}  // namespace

EnemyLoot::Settings EnemyLoot::Settings::Read(const eng::AssetReader& r) {
    Settings s;
    const auto chance = eng::Bounds<float>::Chance();
    s.HealDropChange = r.Float("_healDropChange", chance, s.HealDropChange);
    s.AmmoDropChance = Threshold(r, "_ammoDropChance", s.AmmoDropChance, "_healDropChange", s.HealDropChange);
    s.MoneyDropChance = Threshold(r, "_moneyDropChance", s.MoneyDropChance, "_ammoDropChance", s.AmmoDropChance);
    s.BossCreditDropChance = r.Float("_bossCreditDropChance", chance, s.BossCreditDropChance);
    s.MaxItemsToDtop = r.Int("_maxItemsToDtop", eng::Bounds<int>::AtLeast(0), s.MaxItemsToDtop);
    return s;
}

std::optional<LootType> EnemyLoot::DropKind(float draw, const Settings& settings) {
    if (draw < settings.HealDropChange) return LootType::Heal;
    if (draw < settings.AmmoDropChance) return LootType::Ammo;
    if (draw < settings.MoneyDropChance) return LootType::Money;
    return std::nullopt;
}

void EnemyLoot::DropLoot() {
    for (int i = 0; i < _settings.MaxItemsToDtop; ++i)
        if (auto kind = DropKind(eng::Random::Value(), _settings)) Drop(*kind);
}

// Uses its own chance, apart from the cumulative thresholds: the default 0.75 over three rolls
// averages 2.25 credits asked of the pool.
void EnemyLoot::DropCredits() {
    for (int i = 0; i < _settings.MaxItemsToDtop; ++i)
        if (eng::Random::Value() < _settings.BossCreditDropChance) Drop(LootType::Credits);
}

void EnemyLoot::Drop(LootType type) {
    if (_lootPool) _lootPool->GetLootableItem(type, GetTransform().Position(), {});
}

}  // namespace game
