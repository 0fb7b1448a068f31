#pragma once
#include "engine/core/Object.h"
#include "game/core/Interactible.h"

namespace eng {
class Collider2D;
}

namespace game {

class LevelsConfig;
class Player;
class PlayerInteractionZone;

// What the usable exits of a level share. The exit remembers the player whose body last entered it,
// but the zone's player is taken when the button is pressed before the body got there. An exit works
// once: later contacts and taps do nothing. A dead player cannot use it, and a death while the exit
// waits to change the scene cancels the change.
class LevelExit : public Interactible {
public:
    // The exact line every exit logs when it is used.
    static constexpr const char* UsedLog = "exit used";

    bool CanInteract() override { return !_used; }
    bool Used() const { return _used; }
    // The player that last entered the trigger, or null.
    Player* RememberedPlayer() const { return _player.Get(); }

    // The Player on the object of a collider that touched an exit (a body, not the interaction zone).
    static Player* PlayerOf(eng::Collider2D& other);
    static bool IsDead(const Player& player);

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    // Whether a player entering now is remembered.
    virtual bool KeepsPlayerOnEntry() const { return true; }

    // Marks the exit used and returns who uses it; null (and nothing changes) when it was used before,
    // when no player can be found or when the player is dead.
    Player* BeginUse(PlayerInteractionZone& interactionZone);
    // After the wait of the way out: false, with a note in the log, when the player died meanwhile.
    bool StillLeaving(const eng::Ref<Player>& player) const;
    // The exit takes the look of the current level's theme: its animator fires "Caves" or "Snow".
    void ShowLevelLook(const LevelsConfig* levels);

private:
    eng::Ref<Player> _player;
    bool _used = false;
};

}  // namespace game
