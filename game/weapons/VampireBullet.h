#pragma once
#include "engine/core/Component.h"

namespace eng {
struct Collision2D;
}

namespace game {

class Inventory;

// Perk: a hit on something that takes damage refills the selected gun by two bullets.
class VampireBullet : public eng::Component {
public:
    static constexpr int BulletsOnHit = 2;

    void Init(Inventory* inventory, bool applyEffect) {
        _inventory = inventory;
        _applyEffect = applyEffect;
    }
    bool ApplyEffect() const { return _applyEffect; }

protected:
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    Inventory* _inventory = nullptr;
    bool _applyEffect = false;
};

}  // namespace game
