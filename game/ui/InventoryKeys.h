#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace eng {
class Button;
}

namespace game {

class InventoryPanel;

// The keys of the inventory's slot buttons: key 1 taps the first slot, 2 the second, 3 the third,
// exactly as a tap on the slot would; a pad's shoulder buttons tap the next or the previous slot that
// holds a weapon. A paused game, or one under a panel that owns the keys, takes none.
class InventoryKeys : public eng::Component {
public:
    struct Settings {
        std::vector<eng::Button*> SlotButtons;  // in slot order
        InventoryPanel* Panel = nullptr;        // where the selection stands, for the shoulder buttons
    };

    explicit InventoryKeys(Settings settings);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAction(eng::Action action);
    void Tap(int slot);
    void Step(int step);

    std::vector<eng::Ref<eng::Button>> _slotButtons;
    eng::Ref<InventoryPanel> _panel;
    eng::Connection _actionPressed;
};

}  // namespace game
