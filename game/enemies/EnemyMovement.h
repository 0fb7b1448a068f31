#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class PathDestination;
class PathFollower;
class Transform;
}  // namespace eng

namespace game {

class EnemyAnimator;
class EnemyRotation;
class TargetDetector;

// Makes an enemy chase the player over the level's path-finding grid. The grid's follower does the
// walking; this sets and clears its destination from the enemy's player sensor, faces the target,
// drives the run flag, says whether the target is near enough to attack, and slows for a freeze.
class EnemyMovement : public eng::Component {
public:
    // Parts of the enemy; what is left null is taken from the movement's own object.
    struct Links {
        TargetDetector* Detector = nullptr;
        eng::PathDestination* Destination = nullptr;
        eng::PathFollower* Follower = nullptr;
        EnemyAnimator* Animator = nullptr;
        EnemyRotation* Rotation = nullptr;
    };

    EnemyMovement() : EnemyMovement(Links{}) {}
    explicit EnemyMovement(Links links) : _links(links) {}

    eng::PathFollower* Seeker() const { return _follower.Get(); }
    // The player being chased, or null.
    eng::Transform* ChaseTarget() const;
    // A target is set and nearer (in x and y) than the follower's slow-down distance.
    bool CanAttack() const;
    // The unit vector from the enemy to its chase target; zero without one or right on it.
    eng::Vector2 MovementDirection() const;
    void Slowdown();
    void SetOriginalSpeed();
    float StartMoveSpeed() const { return _startMoveSpeed; }

    // The sensor's handlers: a target that arrives while one is set is ignored.
    void OnTargetDetected(eng::Transform& target);
    void OnTargetHidden();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Listen();
    void SwitchParts(bool on);

    Links _links;
    eng::Ref<TargetDetector> _targetDetector;
    eng::Ref<eng::PathDestination> _destination;
    eng::Ref<eng::PathFollower> _follower;
    eng::Ref<EnemyAnimator> _enemyAnimator;
    eng::Ref<EnemyRotation> _rotation;
    eng::Connection _detected;
    eng::Connection _hidden;
    float _startMoveSpeed = 0;
    bool _started = false;
};

}  // namespace game
