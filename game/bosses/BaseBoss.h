#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/IDamagable.h"
#include "game/skills/ActiveAbilities.h"

namespace eng {
class GameObject;
}

namespace game {

class DamageAnimation;
class EffectsPool;
class EntityAudio;

// The body both bosses share: hit points, hits through IDamagable (each charges the player's active
// ability, flashes, sounds and leaves a hit effect), and at zero hit points the boss's own death
// sequence, run once. The boss health bar listens to DamageReceived.
class BaseBoss : public eng::Component, public IDamagable {
public:
    // The parts of a boss's body, from its template.
    struct Links {
        eng::GameObject* CenterPoint = nullptr;  // null: the boss's own position
        EntityAudio* Audio = nullptr;
        EffectsPool* HitEffects = nullptr;
        game::DamageAnimation* DamageAnimation = nullptr;
    };
    static constexpr float HitFlashTime = 0.1f;

    BaseBoss(std::string name, int hp, Links links);

    // After every hit that lands: the hit points left (below 0 after an overkill) and the maximum.
    eng::Event<int, int> DamageReceived;

    void Construct(ActiveAbilities* activeAbilities) { _activeAbilities = activeAbilities; }

    // Bosses neither burn nor freeze and have no window of invulnerability: the type is ignored.
    void TakeDamage(int damage, DamageType damageType = DamageType::None) override;
    // Bosses have no invulnerability window; asking for one changes nothing.
    void Invulnerability() override {}
    eng::Transform& CenterPoint() override;

    const std::string& BossName() const { return _name; }
    int Hp() const { return _hp; }
    int MaxHp() const { return _maxHp; }
    bool IsDead() const { return _hp <= 0; }

protected:
    void Start() override;
    // The boss's own death sequence, in its order. Each step runs through Step, so one that fails is
    // logged and the rest still run.
    virtual void Die() = 0;

    template <class F>
    void Step(const char* what, F&& step) {
        try {
            step();
        } catch (const std::exception& e) {
            ReportFailedStep(what, e);
        }
    }

    EntityAudio* Audio() const { return _audio.Get(); }

private:
    void ReportFailedStep(const char* what, const std::exception& e) const;

    std::string _name;
    int _hp;
    int _maxHp;
    Links _links;
    eng::Ref<eng::GameObject> _centerPoint;
    eng::Ref<EntityAudio> _audio;
    eng::Ref<DamageAnimation> _damageAnimation;
    EffectsPool* _hitEffects;  // a pool of the scene: outlives the boss
    ActiveAbilities* _activeAbilities = nullptr;
};

}  // namespace game
