#pragma once
#include "game/bosses/BaseBoss.h"

namespace game {

class AmmoSpawner;
class BulletsPool;
class BossTransition;
class CreditsChest;
class DuckBossAbilities;
class DuckBossAnimator;
class EnemyMovement;

// The drill boss's body. Its death clears the level's enemy bullets, stops the ammunition, shows the
// boss exit and the credits chest, stops the walk, sounds, switches the abilities off (their drill
// rows with them) and plays the death, in that order.
class DuckBoss : public BaseBoss {
public:
    // The level's objects the death changes; what is left null is skipped (or, for the parts of the
    // boss, taken from its object at start).
    struct Links {
        BaseBoss::Links Body;
        EnemyMovement* Movement = nullptr;
        game::AmmoSpawner* AmmoSpawner = nullptr;
        game::BulletsPool* Bullets = nullptr;
        DuckBossAnimator* Animator = nullptr;
        game::CreditsChest* CreditsChest = nullptr;
        game::BossTransition* BossTransition = nullptr;
    };

    DuckBoss(std::string name, int hp, Links links);

protected:
    void Start() override;
    void Die() override;

private:
    Links _links;
    eng::Ref<EnemyMovement> _movement;
    eng::Ref<DuckBossAnimator> _goblinDrillAnimator;
    eng::Ref<DuckBossAbilities> _goblinAbilities;
    eng::Ref<game::AmmoSpawner> _ammoSpawner;
    eng::Ref<game::CreditsChest> _creditsChest;
    eng::Ref<game::BossTransition> _bossTransition;
};

}  // namespace game
