#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/LayerMask.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/frame/EffectsPool.h"
#include "game/player/PlayerHealth.h"
#include "game/weapons/BulletsPool.h"
#include "game/weapons/WeaponPrefabs.h"
#include "support/GameSceneTest.h"

namespace bosstest {

// Notes what happens to its object, for the tests of the order of a boss's death.
class Recorder : public eng::Component {
public:
    Recorder(std::vector<std::string>* log, std::string name, std::function<std::string()> snapshot = {})
        : _log(log), _name(std::move(name)), _snapshot(std::move(snapshot)) {}

protected:
    void OnEnable() override { Note(" on"); }
    void OnDisable() override { Note(" off"); }

private:
    void Note(const char* what) {
        _log->push_back(_name + what + (_snapshot ? " " + _snapshot() : std::string()));
    }
    std::vector<std::string>* _log;
    std::string _name;
    std::function<std::string()> _snapshot;
};

// A small level for one boss part: a player that cannot die, the enemies counter and an enemy-bullet
// pool, with the scene's container bound as every level scene binds it.
struct Level {
    game::PlayerHealth* Player = nullptr;
    game::EnemiesCounter* Counter = nullptr;
    game::BulletsPool* Bullets = nullptr;
    game::EffectsPool* Hits = nullptr;
};

inline Level AddLevel(eng::Scene& scene, int bullets = 40, eng::Vector2 player = {0, -5}) {
    Level level;
    auto& p = scene.CreateObject("Player");
    p.SetLayer(eng::LayerMask::NameToLayer("Player"));
    p.GetTransform().SetPosition(player);
    level.Player = &p.AddComponent<game::PlayerHealth>(game::PlayerHealth::Settings{true, 10, 1, nullptr});
    scene.GetContainer().BindInstance<game::PlayerHealth>(*level.Player);
    game::EnemiesCounter::Settings counter;
    counter.IsBossLevel = true;
    level.Counter = &scene.CreateObject("EnemiesCounter").AddComponent<game::EnemiesCounter>(counter);
    scene.GetContainer().BindInstance<game::EnemiesCounter>(*level.Counter);
    level.Hits = &scene.CreateObject("Hits").AddComponent<game::EffectsPool>(
        eng::Prefabs::Get(game::WeaponPrefabNames::BulletHit), 10);
    if (bullets > 0) level.Bullets = &game::AddEnemyBulletPool(scene, level.Hits, bullets);
    return level;
}

// The enemy bullets out of the pool.
inline int BulletsOut(const game::BulletsPool& pool) {
    int out = 0;
    for (game::Bullet* b : pool.Pool()) out += b->GetGameObject().ActiveSelf();
    return out;
}

}  // namespace bosstest
