#include "game/level/EnemySpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/IPlacableFactory.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/Room.h"
#include "game/player/PlayerHealth.h"

namespace game {

void EnemySpawner::SpawnEnemies(int enemyIndex, const LevelsConfig& levelConfig, const Room& room, const MapGrid*,
                                IPlacableFactory& factory) {
    if (!_settings.BloodParticlesPool || !_settings.EnemyArrowsPool) {
        eng::Log::Error("enemy spawner \"" + GetGameObject().Name + "\" has no blood or enemy-bullet pool; no enemies");
        return;
    }
    const int count = levelConfig.CurrentLevelSettings().EnemiesCount(enemyIndex);
    // A drawn count of 12 in a room of 9 cells makes 9. An empty room makes none, so no position
    // is asked of it.
    const int made = std::min(count, static_cast<int>(room.tiles.size()));
    // Stays null when no player was given; enemies are created all the same.
    eng::Transform* player = _player ? &_player->GetTransform() : nullptr;
    for (int i = 0; i < made; ++i) {
        const eng::Vector2 position = room.GetRandomFreePosition();
        // A template that fails to make an enemy has logged why; only enemies that exist are counted.
        if (factory.Create(enemyIndex, position, player, *_settings.BloodParticlesPool, *_settings.EnemyArrowsPool))
            ++_totalEnemies;
    }
}

}  // namespace game
