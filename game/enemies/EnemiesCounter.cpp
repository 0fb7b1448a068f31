#include "game/enemies/EnemiesCounter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/player/PlayerHealth.h"

namespace game {

EnemiesCounter::EnemiesCounter(Settings settings)
    : _settings(settings), _portal(settings.Portal ? &settings.Portal->GetGameObject() : nullptr) {}

void EnemiesCounter::Construct(PlayerHealth* player) { _player = player ? &player->GetGameObject() : nullptr; }

void EnemiesCounter::AddEnemy() {
    ++_enemiesOnMap;
    ++_totalEnemies;
    RaiseChanged();
}

void EnemiesCounter::RemoveEnemy() {
    --_enemiesOnMap;
    RaiseChanged();
    // Only exactly 0: a count gone negative by a stray call opens nothing.
    if (_enemiesOnMap == 0 && !_settings.IsBossLevel) StartRoutine(SpawnPortalWithDelay());
}

void EnemiesCounter::ShowExitIfNoEnemies() {
    if (_totalEnemies == 0 && !_settings.IsBossLevel) ShowPortal();
}

void EnemiesCounter::RaiseChanged() {
    EnemiesLeftChanged.Raise(_enemiesOnMap, _totalEnemies);
    eng::Log::Info("enemies left " + std::to_string(_enemiesOnMap) + "/" + std::to_string(_totalEnemies));
}

eng::Routine EnemiesCounter::SpawnPortalWithDelay() {
    co_await eng::WaitForSeconds(_settings.PortalDelay);
    // The count is not looked at again: an enemy summoned meanwhile does not keep the exit shut.
    ShowPortal();
}

void EnemiesCounter::ShowPortal() {
    HoleSpawn.Raise();
    if (auto* portal = _portal.Get()) {
        // Placed before it is switched on, so its trigger appears where the player stands now.
        if (auto* player = _player.Get()) portal->GetTransform().SetPosition(player->GetTransform().Position());
        portal->SetActive(true);
    }
    eng::Log::Info("exit shown");
}

}  // namespace game
