#include "game/enemies/TecnoGoblinBehaviour.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/enemies/EnemyWeaponsHolder.h"
#include "game/frame/EntityAudio.h"
#include "game/steering/TargetDetector.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/BulletsPool.h"

namespace game {

namespace {

// Aim vectors no longer than this count as zero, so BurstAttack does not divide by them.
constexpr float SameSpot = 0.00001f;

// Plain rotation that keeps the length: (1, 0) turned by 90 degrees becomes (0, 1).
eng::Vector2 TurnedCounterClockwise(eng::Vector2 v, float degrees) {
    const float a = degrees * eng::Deg2Rad;
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

TecnoGoblinBehaviour::TecnoGoblinBehaviour(Settings settings, Links links)
    : _settings(std::move(settings)),
      _audio(links.Audio),
      _detector(links.Detector),
      _enemyWeaponsHolder(links.WeaponsHolder) {}

bool TecnoGoblinBehaviour::IsSpell(const std::string& name) {
    return name == RoundAttackName || name == BurstAttackName;
}

// One table serves all goblins and is built on the first call. A new spell needs an entry here and
// its name in IsSpell.
const eng::MethodTableBase* TecnoGoblinBehaviour::Methods() const {
    static const eng::MethodTable<TecnoGoblinBehaviour> table{{"Attack", &TecnoGoblinBehaviour::Attack},
                                                              {RoundAttackName, &TecnoGoblinBehaviour::RoundAttack},
                                                              {BurstAttackName, &TecnoGoblinBehaviour::BurstAttack}};
    return &table;
}

void TecnoGoblinBehaviour::Start() {
    _animator = GetComponent<eng::Animator>();
    // Without this first draw the pause would be 0 and a goblin that already has a target would
    // cast almost at once.
    _nextTimeToAttack = eng::Random::Range(_settings.MinAttackSpeed, _settings.MaxAttackSpeed);
}

void TecnoGoblinBehaviour::Update() {
    auto* detector = _detector.Get();
    // The timer runs on without a target, so a goblin that has waited out its pause casts in the
    // first frame in which it has one.
    if (_timer > _nextTimeToAttack && detector && detector->Target()) {
        if (auto* animator = _animator.Get()) animator->SetTrigger(CastKey);
        // The pause starts anew with the cast, not with the spell.
        _nextTimeToAttack = eng::Random::Range(_settings.MinAttackSpeed, _settings.MaxAttackSpeed);
        _timer = 0;
        return;
    }
    _timer += eng::Time::DeltaTime();
}

void TecnoGoblinBehaviour::OnDisable() {
    // A dead caster casts nothing more, not even the spell its last cast had picked.
    CancelInvoke();
}

void TecnoGoblinBehaviour::Attack() {
    // Animation events reach switched-off components too: a cast cut short by death ends here.
    if (!Enabled()) return;
    if (auto* audio = _audio.Get()) audio->PlayCastSound();
    if (_settings.SkillNames.empty()) {
        eng::Log::Error("tecno goblin \"" + GetGameObject().Name + "\" has no spells to cast");
        return;
    }
    // The pick is used as an index, so the upper bound must stay out of the range: with two names
    // only 0 and 1 are valid.
    const int pick = eng::Random::Range(0, static_cast<int>(_settings.SkillNames.size()));
    Invoke(_settings.SkillNames[static_cast<size_t>(pick)], 0);
}

// A missing pool is logged once per goblin, not once per cast. The holder is asked every time, so
// a pool it gets later is still used.
BulletsPool* TecnoGoblinBehaviour::Pool() {
    auto* holder = _enemyWeaponsHolder.Get();
    BulletsPool* pool = holder ? holder->ArrowsPool : nullptr;
    if (!pool && !_reportedNoPool) {
        _reportedNoPool = true;
        eng::Log::Error("tecno goblin \"" + GetGameObject().Name + "\" has no bullet pool: its spells fire nothing");
    }
    return pool;
}

void TecnoGoblinBehaviour::RoundAttack() {
    BulletsPool* pool = Pool();
    if (!pool) return;
    const eng::Vector2 right = GetTransform().Right();
    const eng::Vector2 at = GetTransform().Position();
    const int n = _settings.BulletsForRoundAttack;
    // Multiplying before dividing spreads the rounding around the ring; 360 / 7 taken first would
    // give steps of 51 and a wider gap at the end. A count of 0 or less skips the loop, so n is
    // never a zero divisor.
    for (int i = 0; i < n; ++i) {
        // Whole degrees: 7 bullets go at 0, 51, 102, 154, ...
        const int angle = (i * 360) / n;
        Bullet* bullet = pool->GetArrow(at, {});
        if (!bullet) continue;  // an exhausted pool costs that one bullet
        bullet->Shoot(TurnedCounterClockwise(right, static_cast<float>(angle)), SpellDamage, RoundBulletSpeed,
                      BulletType::RoundExtraBig);
    }
}

void TecnoGoblinBehaviour::BurstAttack() {
    auto* detector = _detector.Get();
    eng::Transform* player = detector ? detector->Target() : nullptr;
    // The player can be lost while the cast animation plays, so the check in Update does not cover
    // this moment.
    if (!player) return;
    BulletsPool* pool = Pool();
    if (!pool) return;
    for (int i = 0; i < _settings.BulletsForBurstAttack; ++i) {
        const float speed = eng::Random::Range(BurstMinSpeed, BurstMaxSpeed);
        const eng::Vector2 at = GetTransform().Position();
        const eng::Vector2 v = player->Position() - at;
        const float s = eng::Random::Range(-BurstSpread, BurstSpread);
        // {-v.y, v.x} is v turned a quarter counterclockwise, so s tilts the aim by the same angle
        // at any distance. With v = (4, 0) and s = 0.25 the aim is (4, 1), about 14 degrees off,
        // which is the widest tilt.
        const eng::Vector2 aimed = v + eng::Vector2{-v.y, v.x} * s;
        const float length = aimed.Magnitude();
        // Scaled to length 1 so that distance does not affect the shot; a goblin right on top of
        // the player passes a zero direction.
        const eng::Vector2 d = length > SameSpot ? aimed / length : eng::Vector2{};
        Bullet* bullet = pool->GetArrow(at, {});
        if (!bullet) continue;
        bullet->Shoot(d, SpellDamage, speed, BulletType::RoundExtraBig);
    }
}

}  // namespace game
