#include "game/bosses/BossAbilities.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/player/PlayerHealth.h"

namespace game {

void BossAbilities::Construct(eng::Container& container, EnemiesCounter* enemiesCounter, PlayerHealth* playerHealth) {
    _container = &container;
    _enemiesCounter = enemiesCounter;
    _playerHealth = playerHealth;
    // Never removed: the player outlives the boss's abilities in their scene.
    if (_playerHealth) _playerHealth->PlayerDead.Add(this, &BossAbilities::OnPlayerDead);
}

void BossAbilities::Start() { _timer = DrawCastTime(); }

float BossAbilities::DrawCastTime() const { return eng::Random::Range(_times.MinCastTime, _times.MaxCastTime); }

void BossAbilities::Update() {
    if (_timer <= 0) {
        _timer = DrawCastTime();
        Cast();
    } else if (!_attacking) {
        _timer -= eng::Time::DeltaTime();
    }
}

void BossAbilities::Cast() {
    const int index = eng::Random::Range(0, static_cast<int>(AbilitiesName().size()));
    Invoke(AbilitiesName()[static_cast<size_t>(index)], 0);
}

void BossAbilities::OnPlayerDead() { SetEnabled(false); }

void BossAbilities::OnDisable() {
    // An ability cut short keeps its flags and its hold on the boss: nothing releases it.
    StopAllRoutines();
    CancelInvoke();
}

bool BossAbilities::BeginAbility(const char* name) {
    if (!Enabled()) return false;
    eng::Log::Info("boss " + _bossName + " casts " + name);
    _attacking = true;
    return true;
}

void BossAbilities::EndAbility() {
    _timer = eng::Random::Range(_times.MinCastDelay, _times.MaxCastDelay);
    _attacking = false;
    _isStay = false;
}

}  // namespace game
