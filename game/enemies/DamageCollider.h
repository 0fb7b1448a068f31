#pragma once
#include "engine/core/Component.h"

namespace game {

// Hurts the player on contact: a body touching it or a collider entering its trigger. Switched off,
// it hurts nothing (contacts still reach switched-off components).
class DamageCollider : public eng::Component {
public:
    explicit DamageCollider(int damage = 1) : _damage(damage) {}

    int Damage() const { return _damage; }

protected:
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    void Hurt(eng::GameObject& other);

    int _damage;
};

}  // namespace game
