#include "game/bosses/DuckBossAbilities.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/nav/PathFollower.h"
#include "game/bosses/DuckBossAnimator.h"
#include "game/bosses/DuckBossSounds.h"
#include "game/enemies/EnemyMovement.h"
#include "game/player/PlayerHealth.h"
#include "game/weapons/BulletsPool.h"
#include "game/weapons/EnemyBullet.h"

namespace game {

namespace {

eng::Vector2 Turned(eng::Vector2 v, float degrees) {
    const float r = degrees * eng::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

EnemyBullet* EnemyBulletOf(Bullet* bullet) {
    return bullet ? bullet->GetGameObject().GetComponent<EnemyBullet>() : nullptr;
}

}  // namespace

DuckBossAbilities::DuckBossAbilities(std::string bossName, Settings settings, Links links)
    : BossAbilities(std::move(bossName), settings.Times),
      _settings(settings),
      _links(links),
      _shootingPoint(links.ShootingPoint),
      _bulletsFirePoint(links.BulletsFirePoint),
      _movement(links.Movement),
      _animator(links.Animator),
      _sounds(links.Sounds) {
    for (eng::GameObject* row : links.DrillRows) _drillRows.emplace_back(row);
}

const BossAbilities::AbilityNames& DuckBossAbilities::AbilitiesName() const {
    static const AbilityNames names{DrillName, ShootFireballsName, ShootSingalRocketsName, BulletsFireName};
    return names;
}

const eng::MethodTableBase* DuckBossAbilities::Methods() const {
    static const eng::MethodTable<DuckBossAbilities> table{
        {DrillName, &DuckBossAbilities::Drill},
        {ShootFireballsName, &DuckBossAbilities::ShootFireballs},
        {ShootSingalRocketsName, &DuckBossAbilities::ShootSingalRockets},
        {BulletsFireName, &DuckBossAbilities::BulletsFire},
        {AfterJumpName, &DuckBossAbilities::ShootFireballsAfterJump}};
    return &table;
}

void DuckBossAbilities::Start() {
    BossAbilities::Start();
    _sounds = GetComponent<DuckBossSounds>();
}

void DuckBossAbilities::OnDisable() {
    for (size_t i = 0; i < _drillRows.size(); ++i) SetRow(i, false);
    BossAbilities::OnDisable();
}

int DuckBossAbilities::StreamShots(float castTime) {
    // Counted in whole steps: adding 0.1 up in floats would let one step too many fit.
    if (!(castTime > 0)) return 0;
    return static_cast<int>(std::ceil(castTime / StreamStep - 1e-3f));
}

eng::Vector2 DuckBossAbilities::FireballDirection(eng::Vector2 right, int i, int n) {
    const int angle = n > 0 ? (i * 360) / n : 0;
    return Turned(right, static_cast<float>(angle));
}

eng::Vector3 DuckBossAbilities::AimAngles(eng::Vector2 muzzle, eng::Vector2 target) {
    const eng::Vector2 to = target - muzzle;
    const float a = std::atan2(to.y, to.x) * eng::Rad2Deg;
    // Facing the other way, the boss mirrors the muzzle: its angle then counts from the left.
    return muzzle.x < target.x ? eng::Vector3{0, 0, a} : eng::Vector3{0, 0, 180 - a};
}

void DuckBossAbilities::StopBoss() {
    if (auto* movement = _movement.Get())
        if (auto* follower = movement->Seeker()) {
            _savedSpeed = follower->MaxSpeed;
            follower->MaxSpeed = 0;
        }
    _isStay = true;
}

void DuckBossAbilities::ReleaseBoss() {
    EndAbility();
    if (auto* movement = _movement.Get())
        if (auto* follower = movement->Seeker()) follower->MaxSpeed = _savedSpeed;
}

void DuckBossAbilities::SetRow(size_t index, bool on) {
    if (index >= _drillRows.size()) return;
    if (auto* row = _drillRows[index].Get()) row->SetActive(on);
}

void DuckBossAbilities::Drill() {
    if (!BeginAbility(DrillName)) return;
    StartRoutine(DrillRoutine());
}

eng::Routine DuckBossAbilities::DrillRoutine() {
    if (auto* sounds = _sounds.Get()) sounds->PlayCastSound();
    StopBoss();
    if (auto* animator = _animator.Get()) animator->ExplosionStart();
    co_await eng::WaitForSeconds(1);
    for (size_t i = 0; i < _drillRows.size(); ++i) {
        SetRow(i == 0 ? 1 : i - 1, false);
        SetRow(i, true);
        co_await eng::WaitForSeconds(1);
    }
    co_await eng::WaitForSeconds(1);
    if (!_drillRows.empty()) SetRow(_drillRows.size() - 1, false);
    if (auto* animator = _animator.Get()) animator->ExplosionEnd();
    ReleaseBoss();
}

void DuckBossAbilities::ShootFireballs() {
    if (!BeginAbility(ShootFireballsName)) return;
    if (auto* sounds = _sounds.Get()) sounds->PlayCastSound();
    // The boss walks on; the fireballs leave when the jump lands.
    _awaitingJump = true;
    if (auto* animator = _animator.Get()) animator->Jump();
    StartRoutine(JumpWatch());
}

eng::Routine DuckBossAbilities::JumpWatch() {
    co_await eng::WaitForSeconds(_settings.JumpTimeout);
    // The jump's animation never called back (cut off by another state): the fireballs go now.
    if (_awaitingJump) ShootFireballsAfterJump();
}

void DuckBossAbilities::ShootFireballsAfterJump() {
    // Only the jump that this component is waiting for throws fireballs, and only while it is on.
    if (!_awaitingJump || !Enabled()) return;
    _awaitingJump = false;
    if (auto* point = _shootingPoint.Get(); point && _links.BulletsPool) {
        const eng::Vector2 right = point->GetTransform().Right();
        const int n = _settings.FireballsToShot;
        for (int i = 0; i < n; ++i) {
            const eng::Vector2 direction = FireballDirection(right, i, n);
            // An exhausted pool costs that one fireball.
            EnemyBullet* fireball = EnemyBulletOf(_links.BulletsPool->GetArrow(point->GetTransform().Position(), {}));
            if (!fireball) continue;
            fireball->AddSineEffect(direction);
            fireball->Shoot(direction, 1, FireballSpeed, BulletType::RoundExtraBig);
        }
    }
    _attacking = false;
    _timer = eng::Random::Range(GetCastTimes().MinCastDelay, GetCastTimes().MaxCastDelay);
}

void DuckBossAbilities::ShootSingalRockets() {
    if (!BeginAbility(ShootSingalRocketsName)) return;
    StartRoutine(ShootSingalRocketsRoutine());
}

eng::Routine DuckBossAbilities::ShootSingalRocketsRoutine() {
    if (auto* sounds = _sounds.Get()) sounds->PlayEquipBazookaSound();
    if (auto* animator = _animator.Get()) animator->Bazooka();
    StopBoss();
    const eng::Vector2 up = GetTransform().Up();
    co_await eng::WaitForSeconds(1);
    for (int i = 0; i < 4; ++i) {
        const eng::Vector2 direction = Turned(up, static_cast<float>(i * 90));
        if (auto* point = _shootingPoint.Get(); point && _links.BulletsPool)
            if (EnemyBullet* rocket = EnemyBulletOf(_links.BulletsPool->GetArrow(point->GetTransform().Position(), {}))) {
                rocket->AddSplitEffect(_links.BulletsPool, RocketSplits);
                rocket->Shoot(direction, 1, RocketSpeed, BulletType::MegaBullet);
            }
        if (auto* sounds = _sounds.Get()) sounds->PlayBazookaShotSound();
        co_await eng::WaitForSeconds(0.5);
    }
    if (auto* animator = _animator.Get()) animator->EndBazooka();
    ReleaseBoss();
}

void DuckBossAbilities::BulletsFire() {
    if (!BeginAbility(BulletsFireName)) return;
    StartRoutine(BulletsFireRoutine());
}

eng::Routine DuckBossAbilities::BulletsFireRoutine() {
    if (auto* sounds = _sounds.Get()) sounds->PlayCastSound();
    StopBoss();
    if (auto* animator = _animator.Get()) animator->BulletFire();
    const int shots = StreamShots(_timer);
    co_await eng::WaitForSeconds(1);
    for (int shot = 0; shot < shots; ++shot) {
        co_await eng::WaitForSeconds(StreamStep);
        Aim();
        ShootStream();
    }
    if (auto* animator = _animator.Get()) animator->EndBulletsFire();
    ReleaseBoss();
}

void DuckBossAbilities::Aim() {
    auto* muzzle = _bulletsFirePoint.Get();
    if (!muzzle || !_playerHealth) return;
    muzzle->GetTransform().SetLocalEulerAngles(
        AimAngles(muzzle->GetTransform().Position(), _playerHealth->GetTransform().Position()));
}

void DuckBossAbilities::ShootStream() {
    auto* muzzle = _bulletsFirePoint.Get();
    auto* point = _shootingPoint.Get();
    if (!muzzle || !point || !_links.BulletsPool) return;
    const eng::Vector2 r = point->GetTransform().Right();
    const float spread = _settings.BulletsFireSpread;
    const float s = eng::Random::Range(-spread, spread);
    Bullet* bullet = _links.BulletsPool->GetArrow(muzzle->GetTransform().Position(), {});
    if (!bullet) return;
    const eng::Vector2 direction = muzzle->GetTransform().Right() + eng::Vector2{-r.y, r.x} * s;
    bullet->Shoot(direction, 1, StreamSpeed, BulletType::RoundExtraBig);
}

}  // namespace game
