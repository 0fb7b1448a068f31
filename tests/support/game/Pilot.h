#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Pathfinder;
class Scene;
class Transform;
}  // namespace eng

namespace testsupport {

// Walks the player through a loaded level the way a person at the stick would: it finds a route on
// the level's path-finding grid and pushes the gamepad stick toward the route's next point, frame by
// frame, while the game runs. Nothing in the game knows it is there: it only moves the input.
//
//   Pilot pilot(scene);
//   pilot.GoTo(room.GetCenterTilePoint());
//   pilot.Fly([&] { return enemies.empty(); }, 60);
class Pilot {
public:
    struct Settings {
        float FrameTime = 1.0f / 60;
        // A route point counts as reached this near.
        float ReachDistance = 0.3f;
        // The route is searched again this often, and whenever the player is pushed off it.
        float RepathTime = 0.5f;
        float OffRouteDistance = 1.5f;
    };

    // The scene's player (the object with PlayerHealth) and its path-finding grid.
    explicit Pilot(eng::Scene& scene);
    Pilot(eng::Scene& scene, Settings settings);
    ~Pilot();
    Pilot(const Pilot&) = delete;
    Pilot& operator=(const Pilot&) = delete;

    eng::Transform& Player() const;
    eng::Vector2 Position() const;

    // Heads for a fixed point. False when the grid has no way there (the pilot then stands).
    bool GoTo(eng::Vector2 destination);
    // Heads for an object, following it as it moves; it stops when the object is gone.
    bool Follow(eng::GameObject& target);
    // Lets go of the stick; the game runs on.
    void Stop();
    // One decision of a player whose gun fires by itself: closes in on `enemy` along the grid while it
    // is further than `reach`, stands once it is within, and steps back from one nearer than
    // `tooNear`, where the bullets would start past it.
    void Engage(eng::GameObject& enemy, float reach = 3.5f, float tooNear = 1.0f);

    bool HasDestination() const { return _hasDestination; }
    // Within ReachDistance of the destination (or of the followed object).
    bool Arrived() const;
    // The points still ahead, nearest first.
    const std::vector<eng::Vector2>& Route() const { return _route; }

    // Where the stick would point this frame to follow the route (zero when there is nothing to
    // follow or the destination is reached); it keeps the route up to date as Step does. A player
    // with more to think of than the route (a scripted player dodging bullets) starts from it.
    eng::Vector2 Heading();

    // Runs one frame with the stick set toward the route.
    void Step();
    // Runs frames until `done` holds (checked before each frame) or `seconds` of game time pass;
    // returns whether `done` held. Without a condition it runs until the destination is reached.
    bool Fly(const std::function<bool()>& done, float seconds);
    bool FlyToDestination(float seconds);
    // Runs the game for `seconds` with the stick wherever it is.
    void Wait(float seconds);
    // Leans the stick one way, as a player walking into a wall to mine it, until `done` holds or
    // `seconds` pass; returns whether `done` held. Any destination is dropped first.
    bool Push(eng::Vector2 direction, const std::function<bool()>& done, float seconds);

    // A point of the grid's open cells that the grid can reach from the player.
    bool CanReach(eng::Vector2 destination) const;

private:
    eng::Vector2 Target() const;
    void Repath();
    void Steer();

    eng::Scene* _scene;
    Settings _settings;
    eng::Ref<eng::GameObject> _player;
    eng::Ref<eng::GameObject> _followed;
    bool _hasDestination = false;
    eng::Vector2 _destination{};
    std::vector<eng::Vector2> _route;
    float _sinceRepath = 0;
};

}  // namespace testsupport
