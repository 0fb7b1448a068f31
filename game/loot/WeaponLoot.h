#pragma once
#include <string>

#include "engine/core/Assets.h"

namespace game {

// The record of one weapon: its name (the stem of its text keys), unlock flag, template, prices and
// the bullets it carries. The carried bullets are live state shared by every list holding the record.
class WeaponLoot {
public:
    std::string Name;
    bool Opened = false;
    std::string WeaponPrefab;  // template name
    int Price = 0;
    int ContrabandPrice = 0;

    int MaxBullets() const { return _maxBullets; }
    int Bullets() const { return _bullets; }
    void SetBullets(int bullets) { _bullets = bullets < 0 ? 0 : (bullets > _maxBullets ? _maxBullets : bullets); }

    static void Read(WeaponLoot& loot, const eng::AssetReader& reader) {
        loot.Name = reader.String("Name");
        loot.Opened = reader.Bool("Opened", false);
        loot.WeaponPrefab = reader.String("WeaponPrefab", loot.Name);
        loot.Price = reader.Int("Price", 0);
        loot.ContrabandPrice = reader.Int("ContrabandPrice", 0);
        loot._maxBullets = reader.Int("MaxBullets", 0);
        if (loot._maxBullets < 0) reader.Fail("MaxBullets", "must not be negative");
        loot.SetBullets(reader.Int("Bullets", loot._maxBullets));
    }

    int _maxBullets = 0;

private:
    int _bullets = 0;
};

}  // namespace game
