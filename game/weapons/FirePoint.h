#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/weapons/FireType.h"

namespace eng {
class Animator;
}

namespace game {

// A gun's muzzle: the shot's origin, its right axis the shot's axis, and the muzzle flash.
class FirePoint : public eng::Component {
public:
    explicit FirePoint(game::FireType fireType = game::FireType::Pistol, eng::Animator* animator = nullptr);

    game::FireType FireType() const { return _fireType; }
    // Sets the muzzle animation trigger named after the fire type.
    void PlayShotAnimation();

protected:
    void OnEnable() override;

private:
    game::FireType _fireType;
    eng::Ref<eng::Animator> _animator;
};

}  // namespace game
