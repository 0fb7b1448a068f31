#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/Input.h"

namespace eng {
class Button;
}

namespace game {

// The number keys of a desktop keyboard as the inventory's slot buttons: key 1 taps the first slot,
// 2 the second, 3 the third, exactly as a tap on the slot would. A paused game takes none.
class InventoryKeys : public eng::Component {
public:
    struct Settings {
        std::vector<eng::Button*> SlotButtons;  // in slot order
    };

    explicit InventoryKeys(Settings settings) : _settings(std::move(settings)) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnKeyPressed(eng::Key key);

    Settings _settings;
    eng::Connection _keyPressed;
};

}  // namespace game
