#include "game/bosses/DuckBoss.h"

#include "engine/core/GameObject.h"
#include "game/bosses/DuckBossAbilities.h"
#include "game/bosses/DuckBossAnimator.h"
#include "game/enemies/EnemyMovement.h"
#include "game/frame/EntityAudio.h"
#include "game/level/BossTransition.h"
#include "game/loot/AmmoSpawner.h"
#include "game/loot/CreditsChest.h"
#include "game/weapons/BulletsPool.h"

namespace game {

DuckBoss::DuckBoss(std::string name, int hp, Links links)
    : BaseBoss(std::move(name), hp, links.Body),
      _links(links),
      _movement(links.Movement),
      _goblinDrillAnimator(links.Animator),
      _ammoSpawner(links.AmmoSpawner),
      _creditsChest(links.CreditsChest),
      _bossTransition(links.BossTransition) {}

void DuckBoss::Start() {
    BaseBoss::Start();
    if (!_goblinDrillAnimator) _goblinDrillAnimator = GetComponent<DuckBossAnimator>();
    _goblinAbilities = GetComponent<DuckBossAbilities>();
    if (!_movement) _movement = GetComponent<EnemyMovement>();
}

void DuckBoss::Die() {
    Step("bullets' clean-up", [&] {
        if (_links.Bullets) _links.Bullets->DisableAll();
    });
    Step("ammunition stop", [&] {
        if (auto* ammo = _ammoSpawner.Get()) ammo->SpawnAmmo = false;
    });
    Step("exit", [&] {
        if (auto* exit = _bossTransition.Get()) exit->GetGameObject().SetActive(true);
    });
    Step("credits chest", [&] {
        if (auto* chest = _creditsChest.Get()) chest->GetGameObject().SetActive(true);
    });
    Step("stop", [&] {
        if (auto* movement = _movement.Get()) movement->SetEnabled(false);
    });
    Step("death sound", [&] {
        if (auto* audio = Audio()) audio->PlayRandomDeathSound();
    });
    Step("abilities' end", [&] {
        if (auto* abilities = _goblinAbilities.Get()) abilities->SetEnabled(false);
    });
    Step("death animation", [&] {
        if (auto* animator = _goblinDrillAnimator.Get()) animator->Death();
    });
    SetEnabled(false);
}

}  // namespace game
