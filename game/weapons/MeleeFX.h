#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
}

namespace game {

// A slash that plays whenever its object is switched on; it stays on until something else switches
// it off.
class MeleeFX : public eng::Component {
public:
    static constexpr const char* SlashState = "slash_1";

    struct Settings {
        eng::Animator* Animator = nullptr;  // null: the object's own, looked up when enabled
    };

    MeleeFX() : MeleeFX(Settings{}) {}
    explicit MeleeFX(Settings settings);

protected:
    void OnEnable() override;

private:
    Settings _settings;
    eng::Ref<eng::Animator> _animator;
};

}  // namespace game
