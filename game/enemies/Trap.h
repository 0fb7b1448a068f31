#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// A level trap's clock: it raises OnActivate every time its delay has passed, whether or not anyone
// is near. What an activation does is wired to the event (the trap's animation, for one).
class Trap : public eng::Component {
public:
    struct Settings {
        float ActivationDelay = 2;  // seconds between activations
    };

    Trap() : Trap(Settings{}) {}
    explicit Trap(Settings settings) : _settings(settings) {}

    eng::Event<> OnActivate;

    float Timer() const { return _timer; }
    const Settings& GetSettings() const { return _settings; }

protected:
    void Update() override;

private:
    Settings _settings;
    float _timer = 0;
};

}  // namespace game
