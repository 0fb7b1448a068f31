#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/player/PlayerHealth.h"

namespace game {

class BulletsPool;
class EffectsPool;
class IPlacableFactory;
class LevelsConfig;
class MapGrid;
class Room;

// Creates a level's enemies in its rooms and counts them; lends the enemies' pools to whoever makes
// more enemies later (the summoners of random stones).
class EnemySpawner : public eng::Component {
public:
    struct Settings {
        EffectsPool* BloodParticlesPool = nullptr;
        BulletsPool* EnemyArrowsPool = nullptr;
    };

    EnemySpawner() : EnemySpawner(Settings{}) {}
    explicit EnemySpawner(Settings settings) : _settings(settings) {}

    // The player may be missing (a level without one yet).
    void Construct(PlayerHealth* player) { _player = player; }

    // One group of the level's enemy kind `enemyIndex` in `room`: the drawn count, cut to the room's
    // cell count, each at a random free cell. `cavePoints` is not read.
    void SpawnEnemies(int enemyIndex, const LevelsConfig& levelConfig, const Room& room, const MapGrid* cavePoints,
                      IPlacableFactory& factory);

    int TotalEnemies() const { return _totalEnemies; }
    EffectsPool* BloodEffects() const { return _settings.BloodParticlesPool; }
    BulletsPool* Bullets() const { return _settings.EnemyArrowsPool; }

private:
    Settings _settings;
    eng::Ref<PlayerHealth> _player;
    int _totalEnemies = 0;
};

}  // namespace game
