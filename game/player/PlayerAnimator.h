#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Animator;
}

namespace game {

// Sits with the character's animation controller on the graphics object and hands the run
// animation's step events to the movement on the player's root.
class PlayerAnimator : public eng::Component {
public:
    static constexpr const char* IdleKey = "_idle";
    static constexpr const char* RunKey = "_run";

    const eng::MethodTableBase* Methods() const override;
    eng::Animator* GetAnimator() const { return _animator; }

    void PlayMoveSound();

protected:
    void Awake() override;

private:
    eng::Animator* _animator = nullptr;
};

}  // namespace game
