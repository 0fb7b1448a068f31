#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class Enemy;

// Turns the death of the tutorial's last enemy into one scene event. An empty list never fires.
class TutorialEnemiesCounter : public eng::Component {
public:
    struct Settings {
        std::vector<Enemy*> Enemies;
    };

    TutorialEnemiesCounter() = default;
    explicit TutorialEnemiesCounter(Settings settings) : _enemies(std::move(settings.Enemies)) {}

    eng::Event<> AllEnemiesDead;

    void OnEnemyDead();
    int EnemiesLeft() const { return _totalEnemies; }

protected:
    void Start() override;

private:
    std::vector<Enemy*> _enemies;  // read at the creation step only, while they all stand
    int _totalEnemies = 0;
};

}  // namespace game
