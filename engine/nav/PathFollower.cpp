/*
 * Turns a destination into a route and the route into a velocity. SetDestination only records the
 * goal; EnsurePath searches when a route is due, and Steer advances along the waypoints and
 * returns the wanted velocity. Without a body Update runs both and moves the transform; with one
 * FixedUpdate runs them and sets the body's velocity. The repath timer advances in Update in
 * either case.
 */
#include "engine/nav/PathFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/nav/Pathfinder.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

PathFollower::PathFollower(Settings s)
    : MaxSpeed(s.MaxSpeed),
      SlowDownDistance(s.SlowDownDistance),
      EndReachedDistance(s.EndReachedDistance),
      PickNextWaypointDistance(s.PickNextWaypointDistance),
      RepathRate(s.RepathRate) {}

// Fills the cached body early, because OnDisable and Velocity read the cache without looking for a
// body.
void PathFollower::Awake() { Body(); }

Rigidbody2D* PathFollower::Body() {
    if (!_body) _body = GetComponent<Rigidbody2D>();
    return _body.Get();
}

Pathfinder* PathFollower::FindPathfinder() {
    if (!_pathfinder) _pathfinder = Pathfinder::Of(GetScene());
    return _pathfinder.Get();
}

// The transform, not the body: the body writes itself back after every step, and an object moved by
// code is only caught up by its body at the next step.
Vector2 PathFollower::CurrentPosition() const { return GetTransform().Position(); }

void PathFollower::SetDestination(Vector2 destination) {
    // Only a first destination forces a search. A later one waits for the repath timer, so
    // PathDestination can call this every frame without a search each time.
    if (!_hasDestination) _needsPath = true;
    _hasDestination = true;
    _destination = destination;
}

void PathFollower::ClearDestination() {
    _hasDestination = false;
    _path.clear();
    _waypoint = 0;
    _pathComplete = false;
    _reachedEnd = false;
    _desired = {};
}

void PathFollower::SearchPath() {
    // Reset before the search, so one that finds no route also waits a full RepathRate before the
    // next timed try.
    _repathTimer = 0;
    _needsPath = false;
    _reachedEnd = false;
    _path.clear();
    _waypoint = 0;
    if (!_hasDestination) return;
    Vector2 from = CurrentPosition();
    if (Pathfinder* pf = FindPathfinder()) {
        NavRoute route = pf->FindPath(from, _destination);
        _path = std::move(route.Points);
        _pathComplete = route.Complete;
        _graphVersion = pf->Graph().Version();
    } else {
        // Nothing to plan with: straight at it.
        if (!_warnedNoGrid) {
            Log::Warning("\"" + Name() + "\" follows a path but the scene has no Pathfinder; it walks straight");
            _warnedNoGrid = true;
        }
        _path = {from, _destination};
        _pathComplete = true;
    }
    // The first point is the agent's own cell; heading back to its centre would be a step aside.
    if (_path.size() >= 2) _waypoint = 1;
}

void PathFollower::EnsurePath() {
    if (!_hasDestination) return;
    Pathfinder* pf = _pathfinder.Get();  // looked for again only when a route is searched
    bool rescanned = pf && pf->Graph().Version() != _graphVersion;
    if (_needsPath || rescanned || _repathTimer >= RepathRate) SearchPath();
}

float PathFollower::RemainingDistance() const {
    if (_path.empty()) return 0;
    Vector2 pos = CurrentPosition();
    // The distance to the current waypoint, then the legs beyond it: 1 to the waypoint and one leg
    // of 2 make 3.
    float d = Vector2::Distance(pos, _path[_waypoint]);
    for (size_t i = _waypoint + 1; i < _path.size(); ++i) d += Vector2::Distance(_path[i - 1], _path[i]);
    return d;
}

Vector2 PathFollower::Steer(Vector2 position) {
    _reachedEnd = false;
    if (!_hasDestination || _path.empty()) return {};
    // Stops at the last waypoint, which keeps the index valid for RemainingDistance and for the
    // direction below.
    while (_waypoint + 1 < _path.size() && Vector2::Distance(position, _path[_waypoint]) < PickNextWaypointDistance)
        ++_waypoint;
    float remaining = RemainingDistance();
    // Tested before IsStopped, so an agent stopped at the end still reports that it got there.
    if (remaining <= EndReachedDistance) {
        _reachedEnd = true;
        return {};
    }
    if (IsStopped || MaxSpeed <= 0) return {};
    float speed = MaxSpeed;
    // With MaxSpeed 2, SlowDownDistance 0.6 and 0.3 left, the speed is 2 * 0.5 = 1.
    if (SlowDownDistance > 0 && remaining < SlowDownDistance) speed *= remaining / SlowDownDistance;
    return (_path[_waypoint] - position).Normalized() * speed;
}

void PathFollower::Update() {
    // Cleared first, so Velocity reads zero after a frame in which CanMove kept the agent still.
    _lastStep = {};
    if (_hasDestination) _repathTimer += Time::DeltaTime();
    if (Body()) return;  // a body moves in the physics steps
    EnsurePath();
    Vector2 pos = CurrentPosition();
    _desired = Steer(pos);
    if (!CanMove) return;
    _lastStep = _desired * Time::DeltaTime();
    GetTransform().SetPosition(pos + _lastStep);
}

void PathFollower::FixedUpdate() {
    Rigidbody2D* rb = Body();
    if (!rb) return;
    EnsurePath();
    _desired = Steer(CurrentPosition());
    if (CanMove) rb->SetVelocity(_desired);
}

void PathFollower::OnDisable() {
    _desired = {};
    if (Rigidbody2D* rb = _body.Get(); rb && CanMove) rb->SetVelocity({});
}

Vector2 PathFollower::Velocity() const {
    if (auto* rb = _body.Get()) return rb->Velocity();
    float dt = Time::DeltaTime();
    // A zero frame time reports no motion rather than dividing by zero.
    return dt > 0 ? _lastStep / dt : Vector2{};
}

}  // namespace eng
