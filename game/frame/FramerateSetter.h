#pragma once
#include "engine/core/Component.h"

namespace game {

// Sets the frame rate the game aims for when it starts.
class FramerateSetter : public eng::Component {
public:
    struct Settings {
        int Framerate = 90;
    };

    FramerateSetter() = default;
    explicit FramerateSetter(Settings settings) : _settings(settings) {}

protected:
    void Start() override;

private:
    Settings _settings;
};

}  // namespace game
