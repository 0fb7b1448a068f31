#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Rigidbody2D;
class Pathfinder;

// An agent that walks the scene's grid to a destination. With a Rigidbody2D on its object it sets
// the body's velocity every physics step; without one it moves its transform every frame. It never
// turns the object (facing is the game's business).
//  - MaxSpeed caps the speed; within SlowDownDistance of the end the speed falls off in proportion,
//    and within EndReachedDistance the agent stands (ReachedEndOfPath).
//  - The route is searched again every RepathRate seconds, and at once after a rescan of the grid or
//    when a destination is first given.
//  - CanMove false: the agent still plans (DesiredVelocity) but moves nothing and leaves the body's
//    velocity alone. IsStopped true: it wants no speed and holds the body still.
//  - Switching the component off stills the body.
class PathFollower final : public Component {
public:
    struct Settings {
        float MaxSpeed = 2;
        float SlowDownDistance = 0.6f;
        float EndReachedDistance = 0.2f;
        float PickNextWaypointDistance = 0.4f;
        float RepathRate = 0.5f;
    };
    PathFollower() : PathFollower(Settings{}) {}
    explicit PathFollower(Settings settings);

    float MaxSpeed;
    float SlowDownDistance;
    float EndReachedDistance;
    float PickNextWaypointDistance;
    float RepathRate;
    bool CanMove = true;
    bool IsStopped = false;

    void SetDestination(Vector2 destination);
    void ClearDestination();
    bool HasDestination() const { return _hasDestination; }
    Vector2 Destination() const { return _destination; }

    // The velocity the agent wants at this moment: zero without a destination, when stopped, at the end.
    Vector2 DesiredVelocity() const { return _desired; }
    // How it actually moves: its body's velocity, or its last step over the frame time.
    Vector2 Velocity() const;
    bool ReachedEndOfPath() const { return _reachedEnd; }
    bool HasPath() const { return !_path.empty(); }
    // False while the destination cannot be reached and the route ends short of it.
    bool PathComplete() const { return _pathComplete; }
    const std::vector<Vector2>& Path() const { return _path; }
    // Along the route from the agent to its end.
    float RemainingDistance() const;
    // Searches the route now.
    void SearchPath();

private:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

    void EnsurePath();
    Vector2 Steer(Vector2 position);
    Vector2 CurrentPosition() const;
    Rigidbody2D* Body();
    Pathfinder* FindPathfinder();

    Ref<Rigidbody2D> _body;
    Ref<Pathfinder> _pathfinder;
    unsigned _graphVersion = 0;
    bool _warnedNoGrid = false;
    bool _hasDestination = false;
    Vector2 _destination{};
    std::vector<Vector2> _path;
    size_t _waypoint = 0;
    bool _pathComplete = false;
    bool _needsPath = false;
    float _repathTimer = 0;
    bool _reachedEnd = false;
    Vector2 _desired{};
    Vector2 _lastStep{};
};

}  // namespace eng
