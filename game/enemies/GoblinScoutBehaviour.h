#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class PathFollower;
class Rigidbody2D;
}  // namespace eng

namespace game {

class EnemyAnimator;
class ObstacleDetector;

// The goblin scout: once its skill has cooled down, the first time an obstacle comes near it rolls
// on along its path, off the path grid and on a layer that passes through the living and their shots.
class GoblinScoutBehaviour : public eng::Component {
public:
    static constexpr const char* RollKey = "Roll";
    static constexpr const char* RollLayer = "TransparentObjects";
    static constexpr float RollTime = 1;

    struct Settings {
        float SkillTimer = 5;  // least time between two rolls
        float RollForce = 2;   // size of the roll's impulse
    };
    // Parts of the scout; a null animator is taken from the scout's own object.
    struct Links {
        ObstacleDetector* Detector = nullptr;
        EnemyAnimator* Animator = nullptr;
    };

    GoblinScoutBehaviour() : GoblinScoutBehaviour(Settings{}, Links{}) {}
    GoblinScoutBehaviour(Settings settings, Links links);

    float Timer() const { return _timer; }
    bool IsRolling() const { return IsRunning(_roll); }
    const Settings& GetSettings() const { return _settings; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    eng::Routine ChangeLayer();

    Settings _settings;
    eng::Ref<ObstacleDetector> _detector;
    eng::Ref<EnemyAnimator> _enemyAnimator;
    eng::Ref<eng::PathFollower> _follower;
    eng::Ref<eng::Rigidbody2D> _body;
    eng::RoutineHandle _roll;
    float _timer = 0;
};

}  // namespace game
