#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

// The aiming mark: after every frame it sits on its target, while the target lives.
class Crosshair : public eng::Component {
public:
    eng::GameObject* Target() const { return _target.Get(); }
    void SetTarget(eng::GameObject* target) { _target = target; }

protected:
    void LateUpdate() override;

private:
    eng::Ref<eng::GameObject> _target;
};

}  // namespace game
