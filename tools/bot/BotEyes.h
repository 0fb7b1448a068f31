#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace bot {

// What a person at the screen sees of the active scene, and nothing more: where the things on screen
// stand, what the panels' numbers say, which buttons are shown. The scripted player decides from this
// alone; it never changes anything it reads.
class BotEyes {
public:
    struct Seen {
        eng::Vector2 Position{};
        eng::Ref<eng::GameObject> Object;
    };
    struct SeenEnemy : Seen {
        bool Ranged = false;  // holds a bow, a staff or a caster's gem: it shoots from afar
        bool Boss = false;
    };
    struct SeenBullet {
        eng::Vector2 Position{};
        eng::Vector2 Velocity{};  // from where it was the last look
    };
    enum class PickupKind { Heal, Ammo, Money, Credits };
    struct SeenPickup : Seen {
        PickupKind Kind = PickupKind::Money;
    };
    // A pair of numbers as a panel shows them ("7/10").
    struct Fraction {
        int Now = 0, Max = 0;
    };

    explicit BotEyes(eng::Scene& scene);

    // One look at the screen; `dt` is the time since the last look (for the bullets' flight).
    void Look(float dt);

    bool HasPlayer() const { return _hasPlayer; }
    eng::Vector2 PlayerPosition() const { return _player; }
    // Which way the miner's figure faces: the way the dynamite flies.
    bool FacingLeft() const { return _facingLeft; }
    // The ability's button is shown full and lit: a tap casts it.
    bool AbilityReady() const { return _abilityReady; }
    // The world rectangle the screen shows.
    eng::Rect View() const { return _view; }
    bool OnScreen(eng::Vector2 p, float margin = 0) const;

    const std::vector<SeenEnemy>& Enemies() const { return _enemies; }
    const std::vector<SeenBullet>& EnemyBullets() const { return _bullets; }
    const std::vector<eng::Vector2>& Traps() const { return _traps; }
    // A boss's mines, to keep well away from.
    const std::vector<eng::Vector2>& Mines() const { return _mines; }
    const std::vector<SeenPickup>& Pickups() const { return _pickups; }
    const std::vector<Seen>& WeaponsOnFloor() const { return _weapons; }
    const std::vector<Seen>& ClosedChests() const { return _chests; }
    // The shop's stands with the price shown over each (an empty stand shows none).
    struct SeenStand : Seen {
        int Price = 0;
        std::string Icon;  // what lies on it: "potion", "ammo" or "weapon"
    };
    const std::vector<SeenStand>& Stands() const { return _stands; }
    // The level's way on, once it shows: the exit hole, the boss arena's exit, the shop's door.
    std::optional<eng::Vector2> Exit() const { return _exit; }
    bool ExitWalksIn() const { return _exitWalksIn; }  // the shop's door takes a player who walks into it

    // The tutorial's things: the pickaxe lying on its floor, and its crystals to mine.
    std::optional<eng::Vector2> PickaxeOnFloor() const { return _pickaxeOnFloor; }
    const std::vector<Seen>& Crystals() const { return _crystals; }

    std::optional<Fraction> Hp() const { return _hp; }
    std::optional<Fraction> Ammo() const { return _bulletsLeft; }  // the gun in hand, "now/max"
    std::optional<int> Coins() const { return _coins; }
    std::optional<Fraction> EnemiesLeft() const { return _enemiesLeft; }
    int WeaponSlotsFilled() const { return _slotsFilled; }

    // A button of the active scene that is shown, and its middle in pixels from the top left.
    std::optional<eng::Vector2> ButtonAt(const std::string& name) const;
    // The text of a shown label under the named object.
    std::optional<std::string> TextOf(const std::string& object) const;

private:
    // The objects worth a look: those that hold anything the eyes read. A cave is mostly stone, and
    // going through all of it on every look cost more than the game's own frame; the list is made
    // again when objects come or go, and every second all the same.
    void Rescan();
    template <class T>
    std::vector<T*> Watched() const;
    template <class T>
    T* WatchedOne() const;
    eng::GameObject* Named(const std::string& name) const;

    eng::Scene* _scene;
    std::vector<eng::Ref<eng::GameObject>> _watched;
    mutable std::map<std::string, eng::Ref<eng::GameObject>> _named;
    size_t _objectCount = 0;
    float _sinceRescan = 0;
    bool _hasPlayer = false;
    eng::Vector2 _player{};
    bool _facingLeft = false;
    bool _abilityReady = false;
    eng::Rect _view{};
    std::vector<SeenEnemy> _enemies;
    std::vector<SeenBullet> _bullets;
    std::vector<std::pair<const void*, eng::Vector2>> _lastBullets;
    std::vector<eng::Vector2> _traps;
    std::vector<eng::Vector2> _mines;
    std::vector<SeenPickup> _pickups;
    std::vector<Seen> _weapons;
    std::vector<Seen> _chests;
    std::vector<SeenStand> _stands;
    std::optional<eng::Vector2> _exit;
    std::optional<eng::Vector2> _pickaxeOnFloor;
    std::vector<Seen> _crystals;
    bool _exitWalksIn = false;
    std::optional<Fraction> _hp, _bulletsLeft, _enemiesLeft;
    std::optional<int> _coins;
    int _slotsFilled = 0;
};

}  // namespace bot
