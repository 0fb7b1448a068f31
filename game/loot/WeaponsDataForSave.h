#pragma once

namespace game {

// The saved form of one weapon record's unlock flag. The weapons' save file holds one per database
// entry, in database order.
struct WeaponsDataForSave {
    bool Opened = false;

    WeaponsDataForSave() = default;
    explicit WeaponsDataForSave(bool opened) : Opened(opened) {}
};

}  // namespace game
