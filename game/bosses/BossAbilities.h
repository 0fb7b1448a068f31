#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/player/PlayerHealth.h"

namespace game {

// The cast timer both bosses' ability components run: a random wait, then one of four abilities
// drawn at random and called by name. An ability freezes the wait while it runs and ends by setting a
// short random delay before the next cast. The player's death switches the component off; switched
// off (that, or the boss's death) its routines and any pending cast end.
class BossAbilities : public eng::Component {
public:
    struct CastTimes {
        float MinCastTime = 4;   // the wait before an ability, also the ability's budget
        float MaxCastTime = 8;
        float MinCastDelay = 1;  // the wait set when an ability ends
        float MaxCastDelay = 2;
    };
    using AbilityNames = std::array<const char*, 4>;

    BossAbilities(std::string bossName, CastTimes times) : _bossName(std::move(bossName)), _times(times) {}

    // The container and the counter serve the king's reinforcements; the drill boss keeps them unused.
    void Construct(eng::Container& container, EnemiesCounter* enemiesCounter, PlayerHealth* playerHealth);

    // Draws one of the four abilities and calls it by name after 0 s.
    void Cast();
    void OnPlayerDead();

    // The four abilities by the index the draw picks.
    virtual const AbilityNames& AbilitiesName() const = 0;

    bool IsStay() const { return _isStay; }
    bool Attacking() const { return _attacking; }
    float Timer() const { return _timer; }
    const CastTimes& GetCastTimes() const { return _times; }
    const std::string& BossName() const { return _bossName; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // The opening of every ability: false (and nothing happens) once the component is off; else the
    // cast is logged and the timer frozen.
    bool BeginAbility(const char* name);
    // The close of every ability: the delay before the next cast, and the timer runs again.
    void EndAbility();
    float DrawCastTime() const;

    eng::Container* _container = nullptr;  // the scene's: outlive every object of it
    EnemiesCounter* _enemiesCounter = nullptr;
    PlayerHealth* _playerHealth = nullptr;
    float _timer = 0;
    bool _attacking = false;
    bool _isStay = false;

private:
    std::string _bossName;
    CastTimes _times;
};

}  // namespace game
