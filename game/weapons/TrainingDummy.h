#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/IDamagable.h"

namespace eng {
class GameObject;
}

namespace game {

class DamageAnimation;

// A target to shoot and swing at in development and tests: counts what hits it, flashes, and when it
// is mortal is destroyed once its hit points are gone.
class TrainingDummy : public eng::Component, public IDamagable {
public:
    struct Settings {
        int Hp = 1000000;
        bool Mortal = false;
        float FlashTime = 0.1f;
        eng::GameObject* CenterPoint = nullptr;  // null: the dummy's own position
    };

    TrainingDummy() : TrainingDummy(Settings{}) {}
    explicit TrainingDummy(Settings settings);

    // (damage, type) of every hit.
    eng::Event<int, DamageType> Damaged;

    void TakeDamage(int damage, DamageType damageType = DamageType::None) override;
    void Invulnerability() override {}
    eng::Transform& CenterPoint() override;

    int Hits() const { return _hits; }
    int TotalDamage() const { return _totalDamage; }
    int Hp() const { return _hp; }
    void SetHp(int hp) { _hp = hp; }
    void SetMortal(bool mortal) { _mortal = mortal; }

protected:
    void Awake() override;

private:
    int _hp;
    bool _mortal;
    float _flashTime;
    eng::Ref<eng::GameObject> _centerPoint;
    eng::Ref<DamageAnimation> _damageAnimation;
    int _hits = 0;
    int _totalDamage = 0;
};

}  // namespace game
