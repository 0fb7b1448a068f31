#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/player/PlayerHealth.h"

namespace eng {
class GameObject;
}

namespace game {

// The enemies of a level: every enemy registers as it is made and unregisters once when it dies.
// When none is left on a level that is not a boss level, the hidden exit appears at the player's
// feet after a short wait. Each change of the count and the exit's appearance are logged.
class EnemiesCounter : public eng::Component {
public:
    struct Settings {
        eng::Component* Portal = nullptr;  // the level's exit (its transition), inactive until shown
        bool IsBossLevel = false;
        float PortalDelay = 1.5f;
    };

    EnemiesCounter() : EnemiesCounter(Settings{}) {}
    explicit EnemiesCounter(Settings settings);

    // (enemiesOnMap, totalEnemies), on every change.
    eng::Event<int, int> EnemiesLeftChanged;
    // The exit appears.
    eng::Event<> HoleSpawn;

    // The player may be missing (a level without one yet): the exit then stays where it was placed.
    void Construct(PlayerHealth* player);

    void AddEnemy();
    void RemoveEnemy();
    // A level that ends up with no enemy at all must still have a way out: shows the exit now.
    void ShowExitIfNoEnemies();

    int EnemiesOnMap() const { return _enemiesOnMap; }
    int TotalEnemies() const { return _totalEnemies; }
    bool IsBossLevel() const { return _settings.IsBossLevel; }

private:
    void RaiseChanged();
    eng::Routine SpawnPortalWithDelay();
    void ShowPortal();

    Settings _settings;
    eng::Ref<eng::GameObject> _portal;
    eng::Ref<eng::GameObject> _player;
    int _enemiesOnMap = 0;
    int _totalEnemies = 0;
};

}  // namespace game
