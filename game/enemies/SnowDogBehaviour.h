#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class PathFollower;
}

namespace game {

class AttackPoint;
class EnemyAnimator;
class EnemyMovement;

// The snow dog: when it has caught up with the player and its bite has cooled down, it stops, waits,
// bites the circle in front of it, waits again and runs on.
class SnowDogBehaviour : public eng::Component {
public:
    struct Settings {
        float AttackTimer = 5;    // least time between two bites
        float AttackTime = 0.4f;  // the wait before and the wait after the bite
    };
    // Parts of the dog; a null movement is taken from the dog's own object.
    struct Links {
        EnemyAnimator* Animator = nullptr;
        AttackPoint* Point = nullptr;
        EnemyMovement* Movement = nullptr;
    };

    SnowDogBehaviour() : SnowDogBehaviour(Settings{}, Links{}) {}
    SnowDogBehaviour(Settings settings, Links links);

    float Timer() const { return _timer; }
    bool IsBiting() const { return IsRunning(_attackRoutine); }
    const Settings& GetSettings() const { return _settings; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    eng::Routine AttackState();

    Settings _settings;
    eng::Ref<EnemyAnimator> _enemyAnimator;
    eng::Ref<AttackPoint> _attackPoint;
    eng::Ref<EnemyMovement> _enemyMovement;
    eng::Ref<eng::PathFollower> _follower;
    eng::RoutineHandle _attackRoutine;
    eng::WaitSeconds _attackDelay;
    float _timer = 0;
};

}  // namespace game
