#include "game/wiring/LevelInstaller.h"

#include "game/enemies/EnemiesCounter.h"
#include "game/enemies/EnemyFactory.h"
#include "game/level/EnemySpawner.h"
#include "game/level/LevelTransition.h"
#include "game/level/MapGenerator.h"
#include "game/loot/LootPool.h"
#include "game/wiring/InstallerBinding.h"

namespace game {

void LevelInstaller::InstallBindings(eng::Container& container) {
    container.BindLazySingle<EnemyFactory, IPlacableFactory>();
    BindIfLinked(container, _links._caveGenerator);
    BindIfLinked(container, _links._enemiesCounter);
    BindIfLinked(container, _links._lootPool);
    BindIfLinked(container, _links._hole);
    BindIfLinked(container, _links._enemySpawner);
}

}  // namespace game
