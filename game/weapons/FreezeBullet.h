#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
struct Collision2D;
}  // namespace eng

namespace game {

// Perk: a hit freezes an enemy. Enemies register how they are frozen (FreezeHandler), so this part
// needs nothing of the enemy unit's own code.
class FreezeBullet : public eng::Component {
public:
    // Called with the hit object; true when it was an enemy and is now frozen.
    using Freezer = std::function<bool(eng::GameObject& other)>;
    static Freezer& FreezeHandler();

    void Init(bool apply) { _applyEffect = apply; }
    bool ApplyEffect() const { return _applyEffect; }

protected:
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    bool _applyEffect = false;
};

}  // namespace game
