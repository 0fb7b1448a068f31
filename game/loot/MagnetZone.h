#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Collider2D;
class Transform;
}  // namespace eng

namespace game {

// The attraction zone of a coin: tells when the player comes near and when it goes away. Nothing else
// that enters it counts.
class MagnetZone : public eng::Component {
public:
    // The player's placement.
    eng::Event<eng::Transform&> StartMagnet;
    eng::Event<> StopMagnet;

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;
};

}  // namespace game
