#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// Switches its pooled object off a fixed time after each activation, returning it to its pool.
class DelayDisabler : public eng::Component {
public:
    explicit DelayDisabler(float disableDelay = 0.5f) : _disableDelay(disableDelay) {}
    float _disableDelay;

private:
    void OnEnable() override;
    eng::Routine DisableLater();

    std::optional<eng::WaitSeconds> _delay;  // made once, at the first activation
};

}  // namespace game
