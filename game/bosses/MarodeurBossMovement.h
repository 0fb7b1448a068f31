#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Rigidbody2D;
class Transform;
}  // namespace eng

namespace game {

class EnemyRotation;
class MarodeurAbilities;
class MarodeurBossAnimator;

// Keeps the king level with the player: each physics step, right before the world advances, it moves
// the body straight up or down toward the player's height unless an ability holds it or it is already
// near enough; each frame it turns the king to face the player. Switched off, the body stops.
class MarodeurBossMovement : public eng::Component {
public:
    struct Settings {
        float MoveSpeed = 2;
        float StoppingDistance = 0.2f;
    };
    struct Links {
        eng::Transform* Player = nullptr;
        MarodeurAbilities* Abilities = nullptr;
    };
    static constexpr float StillSpeedSquared = 1e-10f;

    MarodeurBossMovement(Settings settings, Links links);

    // The velocity the tracking wants with the player at `playerY`.
    static eng::Vector2 TrackingVelocity(const Settings& settings, float bossY, float playerY, bool isStay);
    void SetPlayer(eng::Transform* player);

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    Settings _settings;
    eng::Ref<eng::Transform> _player;
    eng::Ref<MarodeurAbilities> _abilities;
    eng::Ref<MarodeurBossAnimator> _animator;
    eng::Ref<EnemyRotation> _enemyRotation;
    eng::Ref<eng::Rigidbody2D> _bossRigidbody;
};

}  // namespace game
