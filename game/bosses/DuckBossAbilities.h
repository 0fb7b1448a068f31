#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/bosses/BossAbilities.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class BulletsPool;
class DuckBossAnimator;
class DuckBossSounds;
class EnemyMovement;

// The drill boss's four abilities, called by name by the cast timer: rows of drills switched on one
// after another, a jump that scatters weaving fireballs, four splitting rockets fired crosswise, and a
// long stream of bullets aimed at the player. All but the jump hold the boss in place while they last.
class DuckBossAbilities : public BossAbilities {
public:
    static constexpr const char* DrillName = "Drill";
    static constexpr const char* ShootFireballsName = "ShootFireballs";
    static constexpr const char* ShootSingalRocketsName = "ShootSingalRockets";
    static constexpr const char* BulletsFireName = "BulletsFire";
    static constexpr const char* AfterJumpName = "ShootFireballsAfterJump";

    static constexpr int RocketSplits = 8;
    static constexpr float RocketSpeed = 6;
    static constexpr float StreamSpeed = 8;
    static constexpr float StreamStep = 0.1f;
    static constexpr float FireballSpeed = 0.1f;

    struct Settings {
        CastTimes Times;
        int FireballsToShot = 8;
        float BulletsFireSpread = 0.8f;  // half-width of the stream's random spread
        // A jump whose animation never calls back throws its fireballs after this long all the same.
        float JumpTimeout = 3;
    };
    struct Links {
        eng::GameObject* ShootingPoint = nullptr;    // fireballs and rockets; its right axis the base
        eng::GameObject* BulletsFirePoint = nullptr;  // the stream's muzzle, turned to the player
        game::BulletsPool* BulletsPool = nullptr;     // enemy bullets: a pool of the scene
        EnemyMovement* Movement = nullptr;
        DuckBossAnimator* Animator = nullptr;
        DuckBossSounds* Sounds = nullptr;
        std::vector<eng::GameObject*> DrillRows;  // in firing order, at least two
    };

    DuckBossAbilities(std::string bossName, Settings settings, Links links);

    const AbilityNames& AbilitiesName() const override;
    const eng::MethodTableBase* Methods() const override;

    void Drill();
    void ShootFireballs();
    void ShootSingalRockets();
    void BulletsFire();
    // Called by the jump animation's event.
    void ShootFireballsAfterJump();

    // The stream's shot count for a cast time: one per 0.1 s step that fits in it.
    static int StreamShots(float castTime);
    // Fireball i of n: the base axis turned by (i * 360) / n whole degrees.
    static eng::Vector2 FireballDirection(eng::Vector2 right, int i, int n);
    // The muzzle's local angles that aim it from `muzzle` at `target`.
    static eng::Vector3 AimAngles(eng::Vector2 muzzle, eng::Vector2 target);

    const Settings& GetSettings() const { return _settings; }
    const std::vector<eng::Ref<eng::GameObject>>& DrillRows() const { return _drillRows; }
    bool AwaitingJump() const { return _awaitingJump; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    eng::Routine DrillRoutine();
    eng::Routine ShootSingalRocketsRoutine();
    eng::Routine BulletsFireRoutine();
    eng::Routine JumpWatch();
    void StopBoss();
    void ReleaseBoss();
    void SetRow(size_t index, bool on);
    void Aim();
    void ShootStream();

    Settings _settings;
    Links _links;
    eng::Ref<eng::GameObject> _shootingPoint;
    eng::Ref<eng::GameObject> _bulletsFirePoint;
    eng::Ref<EnemyMovement> _movement;
    eng::Ref<DuckBossAnimator> _animator;
    eng::Ref<DuckBossSounds> _sounds;
    std::vector<eng::Ref<eng::GameObject>> _drillRows;
    float _savedSpeed = 0;
    bool _awaitingJump = false;
};

}  // namespace game
