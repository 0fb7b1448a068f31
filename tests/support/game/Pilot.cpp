#include "support/game/Pilot.h"

#include <stdexcept>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/nav/Pathfinder.h"
#include "game/player/PlayerHealth.h"

namespace testsupport {

Pilot::Pilot(eng::Scene& scene) : Pilot(scene, Settings{}) {}

Pilot::Pilot(eng::Scene& scene, Settings settings) : _scene(&scene), _settings(settings) {
    auto* health = scene.FindObjectOfType<game::PlayerHealth>();
    if (!health) throw std::runtime_error("the pilot needs a scene with a player");
    _player = &health->GetGameObject();
}

// The stick is global input, so a push left on it would carry over into whatever runs next.
Pilot::~Pilot() { eng::Input::SetGamepadStick({}); }

eng::Transform& Pilot::Player() const { return _player->GetTransform(); }
eng::Vector2 Pilot::Position() const { return Player().Position(); }

bool Pilot::GoTo(eng::Vector2 destination) {
    // Target prefers a followed object, so an old one must be dropped for the fixed point to
    // count.
    _followed.Reset();
    _destination = destination;
    _hasDestination = true;
    Repath();
    return !_route.empty();
}

bool Pilot::Follow(eng::GameObject& target) {
    _followed = &target;
    _hasDestination = true;
    Repath();
    return !_route.empty();
}

void Pilot::Stop() {
    _hasDestination = false;
    _followed.Reset();
    _route.clear();
    eng::Input::SetGamepadStick({});
}

void Pilot::Engage(eng::GameObject& enemy, float reach, float tooNear) {
    const eng::Vector2 away = Position() - enemy.GetTransform().Position();
    const float distance = away.Magnitude();
    if (distance < tooNear) {
        // The retreat point lies 3 units further along the line from enemy to player. With the
        // enemy at x 0 and the player at x 0.5, it is x 3.5.
        GoTo(Position() + away.Normalized() * 3);
    } else if (distance > reach) {
        Follow(enemy);
    } else {
        Stop();
    }
}

eng::Vector2 Pilot::Target() const {
    if (auto* followed = _followed.Get()) return followed->GetTransform().Position();
    return _destination;
}

bool Pilot::Arrived() const {
    return _hasDestination && eng::Vector2::Distance(Position(), Target()) <= _settings.ReachDistance;
}

bool Pilot::CanReach(eng::Vector2 destination) const {
    auto* grid = eng::Pathfinder::Of(*_scene);
    // A complete path is demanded here, while GoTo and Follow only report whether the route has
    // points.
    return grid && grid->FindPath(Position(), destination).Complete;
}

void Pilot::Repath() {
    _sinceRepath = 0;
    _route.clear();
    auto* grid = eng::Pathfinder::Of(*_scene);
    if (!grid || !_hasDestination) return;
    eng::NavRoute route = grid->FindPath(Position(), Target());
    _route = std::move(route.Points);
    // The first point is the cell the player stands in; heading for its centre would only jitter.
    if (_route.size() > 1) _route.erase(_route.begin());
}

eng::Vector2 Pilot::Heading() {
    if (_hasDestination && _followed.Raw() && !_followed) Stop();  // what it followed is gone
    if (!_hasDestination || Arrived()) return {};
    _sinceRepath += _settings.FrameTime;
    const bool offRoute = !_route.empty() && eng::Vector2::Distance(Position(), _route.front()) > _settings.OffRouteDistance;
    if (_route.empty() || offRoute || _sinceRepath >= _settings.RepathTime) Repath();
    while (_route.size() > 1 && eng::Vector2::Distance(Position(), _route.front()) <= _settings.ReachDistance)
        _route.erase(_route.begin());
    const eng::Vector2 next = _route.empty() ? Target() : _route.front();
    return (next - Position()).Normalized();
}

void Pilot::Steer() { eng::Input::SetGamepadStick(Heading()); }

void Pilot::Step() {
    Steer();
    eng::GameLoop::RunFrame(_settings.FrameTime);
}

bool Pilot::Fly(const std::function<bool()>& done, float seconds) {
    const int frames = static_cast<int>(seconds / _settings.FrameTime + 0.5f);
    for (int i = 0; i < frames; ++i) {
        // An empty condition means arrival is the goal.
        if (done ? done() : Arrived()) return true;
        Step();
    }
    // The last frame may be the one that succeeds, so the result is checked once more: 60 frames
    // get up to 61 checks.
    return done ? done() : Arrived();
}

// The null pointer becomes an empty function, which Fly treats as waiting for arrival.
bool Pilot::FlyToDestination(float seconds) { return Fly(nullptr, seconds); }

bool Pilot::Push(eng::Vector2 direction, const std::function<bool()>& done, float seconds) {
    Stop();
    const int frames = static_cast<int>(seconds / _settings.FrameTime + 0.5f);
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        eng::Input::SetGamepadStick(direction.Normalized());
        eng::GameLoop::RunFrame(_settings.FrameTime);
    }
    eng::Input::SetGamepadStick({});
    return done();
}

void Pilot::Wait(float seconds) {
    const int frames = static_cast<int>(seconds / _settings.FrameTime + 0.5f);
    // Skips Steer, so the stick keeps its last direction and the route isn't refreshed.
    for (int i = 0; i < frames; ++i) eng::GameLoop::RunFrame(_settings.FrameTime);
}

}  // namespace testsupport
