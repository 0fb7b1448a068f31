#pragma once
#include "game/bosses/BaseBoss.h"

namespace game {

class AmmoSpawner;
class BossTransition;
class BulletsPool;
class CreditsChest;
class EnemyAI;
class MarodeurAbilities;
class MarodeurBossAnimator;
class MarodeurBossMovement;

// The marauders' king's body. Its death clears the level's enemy bullets, stops the ammunition, shows
// the boss exit and the credits chest, sounds, switches off the abilities, the chase and the vertical
// tracking (which stops the body) and plays the death, in that order.
class Boss : public BaseBoss {
public:
    struct Links {
        BaseBoss::Links Body;
        game::AmmoSpawner* AmmoSpawner = nullptr;
        game::BulletsPool* Bullets = nullptr;
        game::CreditsChest* CreditsChest = nullptr;
        game::BossTransition* BossTransition = nullptr;
        // Parts of the king; what is left null is taken from its object at start.
        MarodeurBossAnimator* Animator = nullptr;
        MarodeurAbilities* Abilities = nullptr;
    };

    Boss(std::string name, int hp, Links links);

protected:
    void Start() override;
    void Die() override;

private:
    Links _links;
    eng::Ref<game::AmmoSpawner> _ammoSpawner;
    eng::Ref<game::CreditsChest> _creditsChest;
    eng::Ref<game::BossTransition> _bossTransition;
    eng::Ref<MarodeurBossAnimator> _marodeurBossAnimator;
    eng::Ref<MarodeurAbilities> _marodeurAbilities;
    eng::Ref<MarodeurBossMovement> _marodeurMovement;
    eng::Ref<EnemyAI> _enemyAI;
};

}  // namespace game
