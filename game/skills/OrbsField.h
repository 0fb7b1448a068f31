#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
}

namespace game {

// A ring of members (knives, shields, orbs) that turns round the player by a fixed step every frame;
// members that vanished come back a while after one of them did.
class OrbsField : public eng::Component {
public:
    struct Settings {
        std::vector<eng::GameObject*> Orbs;
        float OrbsRotationSpeed = 3;  // degrees a frame, not scaled by the frame time
        float ReactivateDelay = 10;
    };

    explicit OrbsField(Settings settings);

    // A member vanished: every member that is off when the delay ends comes back.
    void ReactivateOrbs();

    size_t ActiveOrbs() const;

protected:
    void Update() override;

private:
    eng::Routine EnableOrbsWithDelay();

    Settings _settings;
    std::vector<eng::Ref<eng::GameObject>> _orbs;
};

}  // namespace game
