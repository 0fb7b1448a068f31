#pragma once
#include "engine/core/Component.h"

namespace eng {
class Image;
struct Sprite;
}  // namespace eng

namespace game {

// The sound switch: turns all sound on or off and keeps the choice in the stored setting "SoundOn"
// (1 on, 0 off), which outlives the program. Its icon shows the state.
class ChangeSoundStateButton : public eng::Component {
public:
    static constexpr const char* SoundKey = "SoundOn";

    struct Settings {
        const eng::Sprite* EnableSound = nullptr;
        const eng::Sprite* DisableSound = nullptr;
        eng::Image* SoundIcon = nullptr;
    };

    explicit ChangeSoundStateButton(Settings settings) : _settings(settings) {}

    // The button's action: on becomes off, off becomes on.
    void ChangeSoundState();

protected:
    void Start() override;

private:
    // The master volume and the icon after the stored choice.
    void Apply();

    Settings _settings;  // the icon is the button's own
};

}  // namespace game
