#include "game/loot/AmmoSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/loot/LootPool.h"

namespace game {

AmmoSpawner::AmmoSpawner(Settings settings)
    : _settings(std::move(settings)),
      _lootPoints(_settings.LootPoints.begin(), _settings.LootPoints.end()),
      _lastBoxes(_lootPoints.size()) {}

bool AmmoSpawner::PointHoldsBox(int point) const {
    if (point < 0 || point >= static_cast<int>(_lastBoxes.size())) return false;
    // Taken, the box went back to its pool; handed out again as something else, it is no longer ours.
    const LootItem* box = _lastBoxes[static_cast<size_t>(point)].Get();
    return box && box->GetGameObject().ActiveSelf() && box->Type() == LootType::Ammo;
}

bool AmmoSpawner::EveryPointHoldsBox() const {
    for (int i = 0; i < static_cast<int>(_lastBoxes.size()); ++i)
        if (!PointHoldsBox(i)) return false;
    return true;
}

void AmmoSpawner::Start() {
    _nextTimeToSpawn = eng::Random::Range(_settings.MinAmmoSpawnTime, _settings.MaxAmmoSpawnTime);
    // Said once here rather than at every drop that cannot happen.
    _hasPoints = !_lootPoints.empty() && _settings.Pool;
    if (!_hasPoints) eng::Log::Error("ammunition spawner \"" + Name() + "\" has no loot points or no pool; it drops nothing");
}

void AmmoSpawner::Update() {
    if (!SpawnAmmo || (_hasPoints && EveryPointHoldsBox())) return;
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
    const int points = static_cast<int>(_lootPoints.size());
    int index = eng::Random::Range(0, points);
    for (int step = 0; step < points && PointHoldsBox(index); ++step) index = (index + 1) % points;
    eng::GameObject* point = _lootPoints[static_cast<size_t>(index)].Get();
    // A point that is gone skips this drop; the timer starts over as after any other.
    if (point) _lastBoxes[static_cast<size_t>(index)] = _settings.Pool->GetLootableItem(LootType::Ammo, point->GetTransform().Position(), {});
}

}  // namespace game
