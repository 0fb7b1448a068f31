#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
}

namespace game {

class BulletsPool;
class EnemyWeaponsHolder;
class EntityAudio;
class TargetDetector;

// The tecno goblin: every few seconds, while it sees the player, it starts its cast animation; the
// animation's event calls Attack, which plays the cast sound and casts one of its spells, picked at
// random by name. The spells fire from the enemy-bullet pool its weapon holder carries.
class TecnoGoblinBehaviour : public eng::Component {
public:
    static constexpr const char* CastKey = "Cast";
    static constexpr const char* RoundAttackName = "RoundAttack";
    static constexpr const char* BurstAttackName = "BurstAttack";
    // The spells' own numbers.
    static constexpr int SpellDamage = 1;
    static constexpr float RoundBulletSpeed = 6;
    static constexpr float BurstMinSpeed = 3;
    static constexpr float BurstMaxSpeed = 7;
    static constexpr float BurstSpread = 0.25f;  // sideways, as a share of the distance to the player

    struct Settings {
        float MinAttackSpeed = 3;  // bounds of the random pause between casts, seconds
        float MaxAttackSpeed = 5;
        int BulletsForRoundAttack = 12;
        int BulletsForBurstAttack = 10;
        std::vector<std::string> SkillNames{RoundAttackName, BurstAttackName};
    };
    struct Links {
        EntityAudio* Audio = nullptr;
        TargetDetector* Detector = nullptr;
        EnemyWeaponsHolder* WeaponsHolder = nullptr;
    };

    TecnoGoblinBehaviour() : TecnoGoblinBehaviour(Settings{}, Links{}) {}
    TecnoGoblinBehaviour(Settings settings, Links links);

    // Whether a spell of that name can be cast.
    static bool IsSpell(const std::string& name);

    // The cast animation's event hook.
    void Attack();
    // The spells: a ring around the goblin, and a spread volley at the player.
    void RoundAttack();
    void BurstAttack();

    const eng::MethodTableBase* Methods() const override;

    float Timer() const { return _timer; }
    float NextTimeToAttack() const { return _nextTimeToAttack; }
    const Settings& GetSettings() const { return _settings; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    BulletsPool* Pool();

    Settings _settings;
    eng::Ref<EntityAudio> _audio;
    eng::Ref<TargetDetector> _detector;
    eng::Ref<EnemyWeaponsHolder> _enemyWeaponsHolder;
    eng::Ref<eng::Animator> _animator;
    float _timer = 0;
    float _nextTimeToAttack = 0;
    bool _reportedNoPool = false;
};

}  // namespace game
