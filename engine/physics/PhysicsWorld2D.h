#pragma once
#include <array>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/TransformFeed.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;
class b2Body;
class b2Fixture;

namespace eng {

class Scene;
class GameObject;
class Collider2D;
class Rigidbody2D;
class ContactDispatcher;
class Transform;

// One scene's 2D physics: a Box2D world without gravity, advanced once per fixed step right after
// every FixedUpdate, its contacts delivered after the step (see ContactDispatcher). Get it with
// scene.System<PhysicsWorld2D>(); colliders and bodies find it themselves.
//
// Queries see the colliders as the last step (or their own creation) left them; code that has just
// moved objects by their transforms and wants them seen at once calls SyncTransforms() first.
// Only colliders whose transforms were written since the last sync are looked at, so colliders
// standing still cost nothing per step. Fixed colliders (no rigidbody) share bodies at the origin
// while they stand still; the first time one moves it gets a body of its own, keeping its contacts.
// Masks are layer bit masks; DefaultLayers means every layer but the table's query exclusions.
// Triggers count in every query. Results with several colliders come in collider creation order.
class PhysicsWorld2D final : public SceneSystem {
public:
    static constexpr int DefaultLayers = -1;
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld2D(Scene& scene);
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    Scene& GetScene() const { return *_scene; }

    void OnFixedStep() override;
    void OnSceneClosing() override;
    // One step of `dt` seconds: transforms into bodies, the advance, bodies into transforms, contacts.
    void Step(float dt);
    // Moves bodies and colliders to where their transforms now put them.
    void SyncTransforms();

    Collider2D* OverlapCircle(Vector2 center, float radius, int mask = DefaultLayers) const;
    std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int mask = DefaultLayers) const;
    // A box of `size` turned by `angle` degrees.
    std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle = 0,
                                           int mask = DefaultLayers) const;
    Collider2D* OverlapPoint(Vector2 point, int mask = DefaultLayers) const;
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, int mask = DefaultLayers) const;
    // The nearest hit within `distance` along `direction` (any length but zero).
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Unbounded,
                         int mask = DefaultLayers) const;
    // Every hit, nearest first; shapes holding the origin first of all, at distance 0.
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Unbounded,
                                         int mask = DefaultLayers) const;
    // Colliders whose bounds meet the area between `min` and `max`, unsorted (a coarse first pass).
    std::vector<Collider2D*> CollidersInArea(Vector2 min, Vector2 max, int mask = DefaultLayers) const;

    size_t ColliderCount() const { return _colliders.size(); }
    size_t BodyCount() const { return _bodies.size(); }
    size_t TouchingPairs() const;

    // Layer changes reach the physics through this hook (installed by the first world).
    static void OnLayerChanged(GameObject& object, int oldLayer);

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    // Holds back immediate contact ends while a change is half done, and sends them when it is over.
    class DeliveryHold {
    public:
        explicit DeliveryHold(PhysicsWorld2D& w) : _w(w) { ++_w._hold; }
        ~DeliveryHold();
    private:
        PhysicsWorld2D& _w;
    };

    void Register(Collider2D& c);
    void Unregister(Collider2D& c);
    void Register(Rigidbody2D& rb);
    void Unregister(Rigidbody2D& rb);

    // Puts an enabled collider into the world on its body (or its own fixed body).
    void Attach(Collider2D& c);
    void Detach(Collider2D& c);
    void Reattach(Collider2D& c);
    void ShapeChanged(Collider2D& c);
    void TriggerChanged(Collider2D& c);
    void FrictionChanged(Collider2D& c);
    void Refilter(Collider2D& c);

    void EnableBody(Rigidbody2D& rb);
    void DisableBody(Rigidbody2D& rb, bool rehome = true);
    void EnsureBody(Rigidbody2D& rb);
    void ApplySettings(Rigidbody2D& rb);
    void UpdateMass(Rigidbody2D& rb);
    void BodyTypeChanged(Rigidbody2D& rb);

    Rigidbody2D* FindBodyFor(const Collider2D& c) const;
    b2Body* CreateFixedBody(const Collider2D& c);
    void BuildFixture(Collider2D& c, b2Body& body);
    void SyncCollider(Collider2D& c);
    // Colliders below the transforms moved since the last sync go to their worlds' lists; this
    // world's are synced in the order of its collider list.
    void SyncMoved();
    static void QueueBelow(Transform& t);
    void Unqueue(Collider2D& c);
    // The shared bodies of fixed colliders, a few dozen fixtures each: Box2D finds a fixture to remove
    // by walking its body's list.
    b2Body& Ground();
    void MoveOffGround(Collider2D& c);
    void Forget(Collider2D& c);
    // Keeps the lists that let a query pass over the shared bodies: the colliders elsewhere, and how
    // many colliders of each layer the shared bodies hold.
    void Place(Collider2D& c, bool onGround);
    void Unplace(Collider2D& c);
    void CountGroundLayer(int layer, int change);
    void Watch(Collider2D& c);
    void Unwatch(Collider2D& c);
    // Transforms carrying a collider in some world, and their parents.
    static TransformFeed& Moves();
    void WriteBack();
    void MigrateStrays();
    void DeliverImmediateIfFree();
    int ResolveMask(int mask) const;
    std::vector<b2Fixture*> Candidates(Vector2 min, Vector2 max, int mask) const;
    static void SortByCreation(std::vector<Collider2D*>& colliders);

    Scene* _scene;
    std::unique_ptr<ContactDispatcher> _contacts;
    std::unique_ptr<b2World> _b2;
    std::vector<Collider2D*> _colliders;
    std::vector<Rigidbody2D*> _bodies;
    std::vector<Collider2D*> _toSync;
    std::vector<b2Body*> _grounds;
    std::vector<Collider2D*> _offGround;
    std::array<int, 32> _groundLayerCounts{};
    int _groundLayers = 0;  // a bit for each layer some collider on the shared bodies is on
    int _groundFill = 0;  // fixtures made on the newest shared body
    uint64_t _seenRootMoves = 0;
    int _hold = 0;
    bool _closing = false;
    // The body being switched off, which its own colliders must not fall back onto: during a destroy
    // it still counts as switched on while its OnDisable runs.
    const Rigidbody2D* _leavingBody = nullptr;
};

}  // namespace eng
