#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class SceneSwitcher;

// Stands in for the tutorial until it is built: the tutorial's end comes on the continue button, or by
// itself after a short while, so that a first start still reaches the hub.
class TutorialStandIn : public eng::Component {
public:
    struct Settings {
        game::SceneSwitcher* SceneSwitcher = nullptr;
        float LeadOnAfter = 6;  // seconds
    };

    explicit TutorialStandIn(Settings settings) : _settings(settings) {}

    // The tutorial is over: "TutorialDone" is stored and the hub opens. Once.
    void Finish();

protected:
    void Start() override;

private:
    eng::Routine FinishLater();

    Settings _settings;
    bool _finished = false;
};

}  // namespace game
