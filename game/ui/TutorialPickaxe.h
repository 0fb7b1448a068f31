#pragma once
#include "engine/core/Component.h"

namespace game {

class Inventory;
class TutorialStep;

// The pickaxe lying on the tutorial's floor: the player who walks onto it takes it into slot 0, which
// ends its step, and it is gone. Anything else touching it does nothing.
class TutorialPickaxe : public eng::Component {
public:
    struct Settings {
        game::Inventory* Inventory = nullptr;  // the player's
        TutorialStep* Step = nullptr;          // the step it ends
    };

    TutorialPickaxe() : TutorialPickaxe(Settings{}) {}
    explicit TutorialPickaxe(Settings settings) : _inventory(settings.Inventory), _step(settings.Step) {}

    bool Taken() const { return _taken; }

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    // The player and the steps live as long as the scene.
    game::Inventory* _inventory;
    TutorialStep* _step;
    // The destroy waits for the end of the frame: a second touch before it takes nothing.
    bool _taken = false;
};

}  // namespace game
