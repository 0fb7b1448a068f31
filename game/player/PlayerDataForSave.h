#pragma once

namespace game {

// The saved part of one character: whether it is unlocked. One per entry of the characters database.
struct PlayerDataForSave {
    bool Opened = false;

    PlayerDataForSave() = default;
    explicit PlayerDataForSave(bool opened) : Opened(opened) {}
};

}  // namespace game
