#include "game/bosses/MarodeurAbilities.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "game/bosses/MarodeurBossAnimator.h"
#include "game/bosses/MarodeurBossSounds.h"
#include "game/bosses/RemoteMine.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/enemies/Enemy.h"
#include "game/frame/EffectsPool.h"
#include "game/player/PlayerHealth.h"
#include "game/steering/AIData.h"
#include "game/steering/Movement.h"
#include "game/weapons/BulletsPool.h"

namespace game {

MarodeurAbilities::MarodeurAbilities(std::string bossName, Settings settings, Links links)
    : BossAbilities(std::move(bossName), settings.Times),
      _settings(settings),
      _links(std::move(links)),
      _aiData(_links.AiData),
      _shootingPoint(_links.ShootingPoint),
      _movement(_links.Movement),
      _animator(_links.Animator) {}

const BossAbilities::AbilityNames& MarodeurAbilities::AbilitiesName() const {
    static const AbilityNames names{ShootInBurstName, ShootHalfCircleName, SpawnHelpersName, SpawnMinesName};
    return names;
}

const eng::MethodTableBase* MarodeurAbilities::Methods() const {
    static const eng::MethodTable<MarodeurAbilities> table{{ShootInBurstName, &MarodeurAbilities::ShootInBurst},
                                                           {ShootHalfCircleName, &MarodeurAbilities::ShootHalfCircle},
                                                           {SpawnHelpersName, &MarodeurAbilities::SpawnHelpers},
                                                           {SpawnMinesName, &MarodeurAbilities::SpawnMines}};
    return &table;
}

void MarodeurAbilities::Start() {
    BossAbilities::Start();
    _sounds = GetComponent<MarodeurBossSounds>();
    _mines.clear();
    if (!_links.MinePrefab) return;
    for (int i = 0; i < MinesCount; ++i) {
        eng::GameObject& copy = GetScene().Instantiate(_links.MinePrefab);
        auto* mine = copy.GetComponent<RemoteMine>();
        copy.SetActive(false);
        if (!mine) continue;
        mine->Init(_links.ExplosionsPool);
        _mines.emplace_back(mine);
    }
}

void MarodeurAbilities::Hold() {
    if (auto* movement = _movement.Get()) movement->CanMove = false;
    _isStay = true;
}

void MarodeurAbilities::Release() {
    EndAbility();
    if (auto* movement = _movement.Get()) movement->CanMove = true;
}

void MarodeurAbilities::ShootInBurst() {
    if (!BeginAbility(ShootInBurstName)) return;
    StartRoutine(ShootInBurstRoutine());
}

eng::Routine MarodeurAbilities::ShootInBurstRoutine() {
    if (auto* animator = _animator.Get()) animator->Shoot(true);
    while (_timer > 0) {
        co_await eng::WaitForSeconds(BurstStep);
        _timer -= BurstStep;
        if (auto* sounds = _sounds.Get()) sounds->PlayMachinegunShotSound();
        auto* point = _shootingPoint.Get();
        if (!point || !_links.BulletsPool) continue;
        const eng::Vector2 r = point->GetTransform().Right();
        const float s = eng::Random::Range(-_settings.BulletsSpread, _settings.BulletsSpread);
        // An exhausted pool costs that one bullet; the volley goes on.
        if (Bullet* bullet = _links.BulletsPool->GetArrow(point->GetTransform().Position(), {}))
            bullet->Shoot(r + eng::Vector2{-r.y, r.x} * s, 1, BurstSpeed, BulletType::RoundExtraBig);
    }
    EndAbility();
    if (auto* animator = _animator.Get()) animator->Shoot(false);
}

void MarodeurAbilities::ShootHalfCircle() {
    if (!BeginAbility(ShootHalfCircleName)) return;
    StartRoutine(ShootHalfCircleRoutine());
}

eng::Routine MarodeurAbilities::ShootHalfCircleRoutine() {
    Hold();
    while (_timer > 0) {
        co_await eng::WaitForSeconds(FanStep);
        _timer -= FanStep;
        FireFan();
        if (auto* sounds = _sounds.Get()) sounds->PlayBlastShotSound();
        if (auto* animator = _animator.Get()) animator->SingleShot();
    }
    Release();
}

eng::Vector2 MarodeurAbilities::FanDirection(eng::Vector2 r, int i) {
    const float k = 0.2f * static_cast<float>(i);
    return {r.x - k * r.y, r.y + k * r.x};
}

float MarodeurAbilities::FanAngle(eng::Vector2 r, eng::Vector2 direction, float parentAngle) {
    const float lengths = r.Magnitude() * direction.Magnitude();
    float d = 0;
    if (lengths >= 1e-15f) {
        const float cosine = std::fmax(-1.0f, std::fmin(1.0f, eng::Vector2::Dot(r, direction) / lengths));
        d = std::acos(cosine) * eng::Rad2Deg;
    }
    return direction.y > r.y ? parentAngle + d : parentAngle - d;
}

void MarodeurAbilities::FireFan() {
    auto* point = _shootingPoint.Get();
    if (!point || !_links.BulletsPool) return;
    const eng::Vector2 r = point->GetTransform().Right();
    // The king's data gives this object a parent; checked when the data is read.
    const eng::Transform* parent = GetTransform().Parent();
    const float parentAngle = parent ? parent->LocalEulerAngles().z : 0;
    const int h = FanHalf();
    for (int i = -h; i <= h; ++i) {
        const eng::Vector2 direction = FanDirection(r, i);
        const float z = FanAngle(r, direction, parentAngle);
        Bullet* bullet = _links.BulletsPool->GetArrow(point->GetTransform().Position(), {0, 0, z});
        if (!bullet) continue;
        bullet->Shoot(direction, 1, FanSpeed - 0.2f * static_cast<float>(std::abs(i)), BulletType::RoundExtraBig);
    }
}

void MarodeurAbilities::SpawnHelpers() {
    if (!BeginAbility(SpawnHelpersName)) return;
    StartRoutine(SpawnHelpersRoutine());
}

eng::Routine MarodeurAbilities::SpawnHelpersRoutine() {
    Hold();
    co_await eng::WaitForSeconds(2);
    const bool alone = !_enemiesCounter || _enemiesCounter->EnemiesOnMap() == 0;
    if (alone && _container && _links.EnemyPrefab) {
        if (auto* sounds = _sounds.Get()) sounds->PlayCallHelpSound();
        for (size_t p = 0; p < 2 && p < _links.EnemyPoints.size(); ++p) {
            const eng::Vector2 at = _links.EnemyPoints[p];
            if (_links.SpawnEffectsPool) _links.SpawnEffectsPool->GetEffect(at, {});
            // Made through the container, the newcomer counts itself on the map.
            eng::GameObject& copy = _container->Instantiate(_links.EnemyPrefab, at, eng::Vector3{}, nullptr);
            auto* enemy = copy.GetComponent<Enemy>();
            if (!enemy) {
                eng::Log::Error("the king's reinforcement \"" + _links.EnemyPrefab.Name + "\" has no Enemy");
                continue;
            }
            if (_links.DamageEffetsPool && _links.BulletsPool) enemy->Initialize(*_links.DamageEffetsPool, *_links.BulletsPool);
        }
    }
    co_await eng::WaitForSeconds(1);
    Release();
}

void MarodeurAbilities::SpawnMines() {
    if (!BeginAbility(SpawnMinesName)) return;
    StartRoutine(SpawnMinesRoutine());
}

eng::Transform* MarodeurAbilities::MinesTarget() const {
    if (auto* aiData = _aiData.Get())
        if (eng::Transform* target = aiData->currentTarget.Get()) return target;
    // The chase has not found its target yet: the mines go where the player is.
    return _playerHealth ? &_playerHealth->GetTransform() : nullptr;
}

RemoteMine* MarodeurAbilities::FreeMine() const {
    for (const auto& ref : _mines)
        if (RemoteMine* mine = ref.Get(); mine && !mine->GetGameObject().ActiveSelf()) return mine;
    return nullptr;
}

eng::Routine MarodeurAbilities::SpawnMinesRoutine() {
    Hold();
    eng::Transform* found = MinesTarget();
    const eng::Ref<eng::Transform> target = found ? TransformRef(*found) : eng::Ref<eng::Transform>{};
    if (auto* sounds = _sounds.Get()) sounds->PlaySpawnMinesSound();
    while (_timer > 0) {
        co_await eng::WaitForSeconds(MineStep);
        // No target, or every mine still busy: this laying is skipped and the trail goes on.
        if (eng::Transform* at = target.Get())
            if (RemoteMine* mine = FreeMine()) {
                mine->GetGameObject().SetActive(true);
                mine->GetTransform().SetPosition(at->Position());
                mine->Explode();
            }
        _timer -= MineStep;
    }
    Release();
}

}  // namespace game
