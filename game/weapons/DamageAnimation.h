#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class SpriteRenderer;
struct Material;
}  // namespace eng

namespace game {

// The hit flash and the frozen, dead and normal tints of a character's body-part sprites, and its
// burning effect. It decides nothing itself: the character's health calls it.
class DamageAnimation : public eng::Component {
public:
    struct Settings {
        std::vector<eng::SpriteRenderer*> BodyParts;
        eng::Color FrozenColor{0, 1, 1, 1};
        eng::Color DeadColor{0.5f, 0.5f, 0.5f, 1};
        const eng::Material* StandartMaterial = nullptr;  // null: the default material
        const eng::Material* DamageMaterial = nullptr;    // null: the flash material
        eng::GameObject* BurningEffect = nullptr;
    };

    DamageAnimation() : DamageAnimation(Settings{}) {}
    explicit DamageAnimation(Settings settings);

    // Flashes every body part for `duration` seconds of game time.
    void AnimateDamage(float duration);
    void SetFrozenColor();
    void SetDeadColor();
    void SetNormalColor();
    void SetColor(eng::Color color);
    void ActivateBurningEffect(bool activate);
    // The flash of one part.
    eng::Routine Flash(float duration, eng::Ref<eng::SpriteRenderer> renderer);

    void AddBodyPart(eng::SpriteRenderer& part);
    const eng::Material& StandartMaterial() const;
    const eng::Material& DamageMaterial() const;

private:
    std::vector<eng::Ref<eng::SpriteRenderer>> _bodyParts;
    eng::Color _frozenColor;
    eng::Color _deadColor;
    const eng::Material* _standartMaterial;
    const eng::Material* _damageMaterial;
    eng::Ref<eng::GameObject> _burningEffect;
};

}  // namespace game
