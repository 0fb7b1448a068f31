#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class EnemyAnimator;

// Turns a steering agent's movement input into its body's velocity and its run animation. Needs a
// Rigidbody2D and an EnemyAnimator on the same object.
class Movement : public eng::Component {
public:
    struct Settings {
        float MoveSpeed = 2;
    };

    static constexpr float SlowdownFactor = 0.6f;

    Movement() : Movement(Settings{}) {}
    explicit Movement(Settings settings) : _settings(settings), _moveSpeed(settings.MoveSpeed) {}

    // While false, Move changes nothing: the body keeps whatever velocity it has.
    bool CanMove = true;

    // The velocity becomes direction times the speed, not normalised (a long orbit offset moves the
    // agent faster), and the run flag whether that is non-zero.
    void Move(eng::Vector2 direction);
    // Designer hooks, called by name from event lists.
    void Slowdown() { _moveSpeed *= SlowdownFactor; }
    void SetOriginalMoveSpeed() { _moveSpeed = _settings.MoveSpeed; }

    float MoveSpeed() const { return _moveSpeed; }
    eng::Vector2 Velocity() const;
    const eng::MethodTableBase* Methods() const override;

protected:
    void Awake() override;

private:
    Settings _settings;  // MoveSpeed stays the speed the agent was made with
    float _moveSpeed;
    eng::Ref<eng::Rigidbody2D> _rb;
    eng::Ref<EnemyAnimator> _enemyAnimator;
};

}  // namespace game
