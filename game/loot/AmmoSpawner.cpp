#include "game/loot/AmmoSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/frame/LootPool.h"

namespace game {

AmmoSpawner::AmmoSpawner(Settings settings)
    : _settings(std::move(settings)), _lootPoints(_settings.LootPoints.begin(), _settings.LootPoints.end()) {}

void AmmoSpawner::Start() {
    _nextTimeToSpawn = eng::Random::Range(_settings.MinAmmoSpawnTime, _settings.MaxAmmoSpawnTime);
    // Said once here rather than at every drop that cannot happen.
    _hasPoints = !_lootPoints.empty() && _settings.Pool;
    if (!_hasPoints) eng::Log::Error("ammunition spawner \"" + Name() + "\" has no loot points or no pool; it drops nothing");
}

void AmmoSpawner::Update() {
    if (!SpawnAmmo) return;
    if (_spawnTimer > _nextTimeToSpawn) {
        _nextTimeToSpawn = eng::Random::Range(_settings.MinAmmoSpawnTime, _settings.MaxAmmoSpawnTime);
        SpawnAtRandomPoint();
        _spawnTimer = 0;
    } else {
        _spawnTimer += eng::Time::DeltaTime();
    }
}

void AmmoSpawner::SpawnAtRandomPoint() {
    if (!_hasPoints) return;
    eng::GameObject* point = _lootPoints[eng::Random::Range(0, static_cast<int>(_lootPoints.size()))].Get();
    // A point that is gone skips this drop; the timer starts over as after any other.
    if (point) _settings.Pool->GetLootableItem(LootType::Ammo, point->GetTransform().Position(), {});
}

}  // namespace game
