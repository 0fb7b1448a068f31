#pragma once
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace eng {
class Animator;
class AudioClip;
class AudioSource;
class Collider2D;
}  // namespace eng

namespace game {

class PlayerInteractionZone;
class WeaponsItemsDatabase;

// A chest in a cave room. The first time the player's reach touches it, it opens and throws out a
// random unlocked weapon that the player does not carry; when every such weapon is carried already
// it opens empty. Either way it never opens again.
// Logged: "chest opened", and "chest opened empty" when it had nothing to give.
class Chest : public eng::Component {
public:
    static constexpr const char* OpenedTrigger = "Opened";
    static constexpr float DropDistance = 1;

    struct Settings {
        const eng::AudioClip* OpenSound = nullptr;
        WeaponsItemsDatabase* WeaponsDatabase = nullptr;
        eng::Prefab WeaponItem;  // a weapon pickup template (BaseWeaponLootItem)
    };

    explicit Chest(Settings settings) : _settings(std::move(settings)) {}

    bool IsOpened() const { return _opened; }

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    // The weapon the chest throws out, or nothing when the player has them all.
    void ThrowWeapon(PlayerInteractionZone& interactionZone);

    Settings _settings;
    bool _opened = false;
};

}  // namespace game
