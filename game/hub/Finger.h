#pragma once
#include "engine/core/Component.h"

namespace game {

// The hint that points at the figures until the first tap ever: it bobs up and down, and a later
// hub start that finds "FirstSelectDone" stored does not show it.
class Finger : public eng::Component {
public:
    struct Settings {
        float MoveY = 4;          // the world height it moves to
        float AnimationSpeed = 1; // seconds of one move
    };

    Finger() : Finger(Settings{}) {}
    explicit Finger(Settings settings) : _settings(settings) {}

protected:
    void Start() override;

private:
    Settings _settings;
};

}  // namespace game
