#include "game/bosses/Boss.h"

#include "engine/core/GameObject.h"
#include "game/bosses/MarodeurAbilities.h"
#include "game/bosses/MarodeurBossAnimator.h"
#include "game/bosses/MarodeurBossMovement.h"
#include "game/frame/EntityAudio.h"
#include "game/level/BossTransition.h"
#include "game/loot/AmmoSpawner.h"
#include "game/loot/CreditsChest.h"
#include "game/steering/EnemyAI.h"
#include "game/weapons/BulletsPool.h"

namespace game {

Boss::Boss(std::string name, int hp, Links links)
    : BaseBoss(std::move(name), hp, links.Body),
      _links(links),
      _ammoSpawner(links.AmmoSpawner),
      _creditsChest(links.CreditsChest),
      _bossTransition(links.BossTransition),
      _marodeurBossAnimator(links.Animator),
      _marodeurAbilities(links.Abilities) {}

void Boss::Start() {
    BaseBoss::Start();
    if (!_marodeurBossAnimator) _marodeurBossAnimator = GetComponent<MarodeurBossAnimator>();
    if (!_marodeurAbilities) _marodeurAbilities = GetGameObject().GetComponentInChildren<MarodeurAbilities>();
    _marodeurMovement = GetComponent<MarodeurBossMovement>();
    _enemyAI = GetComponent<EnemyAI>();
}

void Boss::Die() {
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
    Step("death sound", [&] {
        if (auto* audio = Audio()) audio->PlayRandomDeathSound();
    });
    Step("abilities' end", [&] {
        if (auto* abilities = _marodeurAbilities.Get()) abilities->SetEnabled(false);
        if (auto* ai = _enemyAI.Get()) ai->SetEnabled(false);
        if (auto* movement = _marodeurMovement.Get()) movement->SetEnabled(false);
    });
    Step("death animation", [&] {
        if (auto* animator = _marodeurBossAnimator.Get()) animator->Death();
    });
    SetEnabled(false);
}

}  // namespace game
