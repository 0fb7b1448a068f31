#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Collider2D;
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class Crosshair;
class FollowCamera;
class PlayerWeaponHolder;

// The automatic aiming sensor: every check it keeps its target while that stays in reach and in
// sight, otherwise looks for the nearest object of its target layers around itself. There is no cone:
// it sees all round. Reports through events; can also drive the target camera's look point and the
// crosshair.
class GunFieldOfView : public eng::Component {
public:
    struct Settings {
        float VisionRadius = 0;
        float CheckingTargetsDelay = 0.05f;  // seconds between checks, and the look point's travel time
        float VisionAngle = 0;
        int TargetMask = 0;    // layers of what the sensor looks for
        int ObstacleMask = 0;  // layers that block the sight
        bool TrackCamera = false;
        bool UseCrosshair = false;
        // Acquisition needs a clear sight, and the target is the enemy's aiming point.
        bool CheckEnemies = false;
        eng::GameObject* PointToLookAt = nullptr;
        // A companion's own sensor: it neither puts the player's weapon holder at rest when it loses
        // its target nor keeps targets behind walls while the player holds the pickaxe.
        bool Companion = false;
    };

    GunFieldOfView() : GunFieldOfView(Settings{}) {}
    explicit GunFieldOfView(Settings settings);

    // All optional: the droid's sensor and tests run without some of them.
    void Construct(PlayerWeaponHolder* weaponHolder, FollowCamera* followCamera, Crosshair* crosshair);

    // A target was acquired (carries Target).
    eng::Event<eng::GameObject*> TargetDetected;
    // A target was acquired (carries the look point).
    eng::Event<eng::Transform&> FollowPointChanged;
    eng::Event<> TargetHidden;

    // The held target; null when none is held or it has been destroyed.
    eng::GameObject* Target() const { return _target.Get(); }
    bool IsTargetDetected() const { return _isTargetDetected; }
    void SetIsTargetDetected(bool detected) { _isTargetDetected = detected; }
    float VisionRadius() const { return _visionRadius; }
    float VisionAngle() const { return _visionAngle; }
    bool RotateLeft() const { return _rotateLeft; }
    void SetRotateLeft(bool left);
    float DistanceToTarget() const;
    eng::Vector3 DirectionToTarget() const { return _directionToTarget; }
    float CheckingTargetsDelay() const { return _checkingTargetsDelay; }

    // One check: the keep test of a held target, then, if it failed, a search.
    void CheckPlayerInFoV();
    void NoTarget();
    // The nearest collider's object, by 2D distance to its position; ties keep the earlier one.
    eng::GameObject* GetNearestTarget(const std::vector<eng::Collider2D*>& colliders) const;
    void SetCrosshair(eng::GameObject* target);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    eng::Routine CheckingRoutine();
    eng::Vector2 OwnPosition() const;
    // The unit direction (zero when too close) and the 2D distance to a point.
    void Measure(eng::Vector2 target, eng::Vector3& dir, float& distance);
    bool RayHits(eng::Vector2 dir, float distance, int mask) const;
    bool PickaxeEquipped() const;
    void OnHolderTargetHidden();

    eng::Ref<eng::GameObject> _target;
    eng::Ref<eng::GameObject> _pointToLookAt;
    float _visionRadius;
    float _checkingTargetsDelay;
    float _visionAngle;
    int _targetMask;
    int _obstacleMask;
    bool _trackCamera;
    bool _useCrosshair;
    bool _checkEnemies;
    bool _companion;
    Crosshair* _crosshair = nullptr;
    PlayerWeaponHolder* _weaponHolder = nullptr;
    eng::RoutineHandle _checkingRoutine;
    eng::Vector3 _directionToTarget{};
    float _visionAngleLeft = 0;
    float _visionAngleRight = 0;
    bool _rotateLeft = false;
    FollowCamera* _followCamera = nullptr;
    eng::WaitSeconds _checkingDelay;
    bool _checkingDelayMade = false;
    bool _isTargetDetected = false;
    eng::Connection _holderOnHidden;
    eng::Connection _crosshairOnDetected;
    eng::Connection _cameraOnHidden;
    eng::Connection _cameraOnDetected;
};

}  // namespace game
