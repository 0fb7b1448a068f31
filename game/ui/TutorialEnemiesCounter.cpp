#include "game/ui/TutorialEnemiesCounter.h"

#include "game/enemies/Enemy.h"

namespace game {

void TutorialEnemiesCounter::Start() {
    _totalEnemies = static_cast<int>(_enemies.size());
    for (Enemy* enemy : _enemies)
        if (enemy) enemy->Dead.Add(this, &TutorialEnemiesCounter::OnEnemyDead);
    _enemies.clear();
}

void TutorialEnemiesCounter::OnEnemyDead() {
    --_totalEnemies;
    if (_totalEnemies == 0) AllEnemiesDead.Raise();
}

}  // namespace game
