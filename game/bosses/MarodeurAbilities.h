#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "game/bosses/BossAbilities.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class AIData;
class BulletsPool;
class EffectsPool;
class MarodeurBossAnimator;
class MarodeurBossSounds;
class Movement;
class RemoteMine;

// The marauders' king's four abilities, called by name by the cast timer: a machine-gun volley while
// it moves, fans of bullets once a second while it stands, two reinforcements when no other enemy is
// left, and a trail of remote mines laid where its chased target stands. Needs MarodeurBossSounds
// on its object, and a parent, whose angle the fans' bullets turn from.
class MarodeurAbilities : public BossAbilities {
public:
    static constexpr const char* ShootInBurstName = "ShootInBurst";
    static constexpr const char* ShootHalfCircleName = "ShootHalfCircle";
    static constexpr const char* SpawnHelpersName = "SpawnHelpers";
    static constexpr const char* SpawnMinesName = "SpawnMines";

    static constexpr int MinesCount = 10;
    static constexpr float BurstStep = 0.25f;
    static constexpr float BurstSpeed = 8;
    static constexpr float FanStep = 1;
    static constexpr float FanSpeed = 6;
    static constexpr float MineStep = 0.5f;

    struct Settings {
        CastTimes Times;
        float BulletsSpread = 0.25f;  // half-width of the machine gun's random spread
        int WaveBulletsToShot = 8;    // a fan has 2 * (this / 2) + 1 bullets
    };
    struct Links {
        AIData* AiData = nullptr;  // the steering blackboard: its current target is the mines'
        eng::GameObject* ShootingPoint = nullptr;
        game::BulletsPool* BulletsPool = nullptr;
        EffectsPool* DamageEffetsPool = nullptr;  // the reinforcements' blood
        EffectsPool* ExplosionsPool = nullptr;    // the mines' blasts
        EffectsPool* SpawnEffectsPool = nullptr;
        eng::Prefab EnemyPrefab;
        std::vector<eng::Vector2> EnemyPoints;  // at least two
        eng::Prefab MinePrefab;
        game::Movement* Movement = nullptr;  // the steering loop's mover
        MarodeurBossAnimator* Animator = nullptr;
    };

    MarodeurAbilities(std::string bossName, Settings settings, Links links);

    const AbilityNames& AbilitiesName() const override;
    const eng::MethodTableBase* Methods() const override;

    void ShootInBurst();
    void ShootHalfCircle();
    void SpawnHelpers();
    void SpawnMines();

    // Bullet i of a fan about `right`, not normalised.
    static eng::Vector2 FanDirection(eng::Vector2 right, int i);
    // The rotation angle of that bullet, from the parent's angle.
    static float FanAngle(eng::Vector2 right, eng::Vector2 direction, float parentAngle);
    int FanHalf() const { return _settings.WaveBulletsToShot / 2; }

    const std::vector<eng::Ref<RemoteMine>>& Mines() const { return _mines; }
    const Settings& GetSettings() const { return _settings; }

protected:
    void Start() override;

private:
    eng::Routine ShootInBurstRoutine();
    eng::Routine ShootHalfCircleRoutine();
    eng::Routine SpawnHelpersRoutine();
    eng::Routine SpawnMinesRoutine();
    void Hold();
    void Release();
    void FireFan();
    RemoteMine* FreeMine() const;
    eng::Transform* MinesTarget() const;

    Settings _settings;
    Links _links;
    eng::Ref<AIData> _aiData;
    eng::Ref<eng::GameObject> _shootingPoint;
    eng::Ref<game::Movement> _movement;
    eng::Ref<MarodeurBossAnimator> _animator;
    eng::Ref<MarodeurBossSounds> _sounds;
    std::vector<eng::Ref<RemoteMine>> _mines;
};

}  // namespace game
