#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// The enemies left in a level.
class EnemiesCounter : public eng::Component {
public:
    // The exit appears: the last enemy of the level is gone.
    eng::Event<> HoleSpawn;

    // Enemies alive now.
    int EnemiesOnMap() const { return _enemiesOnMap; }
    void AddEnemy() { ++_enemiesOnMap; }
    void RemoveEnemy() { --_enemiesOnMap; }

private:
    int _enemiesOnMap = 0;
};

}  // namespace game
