#include "game/steering/Movement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/steering/EnemyAnimator.h"

namespace game {

const eng::MethodTableBase* Movement::Methods() const {
    // Slowdowns multiply: two calls take a speed of 2 to 1.2 and then 0.72, and one
    // SetOriginalMoveSpeed undoes both.
    static const eng::MethodTable<Movement> table{
        {"Slowdown", &Movement::Slowdown},
        {"SetOriginalMoveSpeed", &Movement::SetOriginalMoveSpeed},
    };
    return &table;
}

void Movement::Awake() {
    _rb = GetComponent<eng::Rigidbody2D>();
    _enemyAnimator = GetComponent<EnemyAnimator>();
    if (!_rb) eng::Log::Error("Movement on \"" + Name() + "\" has no Rigidbody2D on its object: it cannot move");
}

void Movement::Move(eng::Vector2 direction) {
    // Leaving here skips the animator too, so the run state also stays as it was.
    if (!CanMove || !_rb) return;
    eng::Vector2 velocity = direction * _moveSpeed;
    _rb->SetVelocity(velocity);
    if (_enemyAnimator) _enemyAnimator->Run(velocity);
}

eng::Vector2 Movement::Velocity() const { return _rb ? _rb->Velocity() : eng::Vector2{}; }

}  // namespace game
