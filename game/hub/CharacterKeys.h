#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/Input.h"

namespace game {

class CharacterSelectPanel;
class CharacterSelecter;

// The figures by keys and pad, as taps: while no panel owns the keys, Left and Right (arrows, A/D,
// the d-pad, the pad's stick) open the panel of the figure before or after the one opened last, and
// Confirm (Enter, Space, pad A) opens the last one again (the first at the start). The open panel's
// buttons then take the keys, and Back (the pad's B) closes it. Nothing answers after a selection.
class CharacterKeys : public eng::Component {
public:
    struct Settings {
        CharacterSelecter* Selecter = nullptr;
        CharacterSelectPanel* Panel = nullptr;  // Back (the pad's B) closes it
    };

    explicit CharacterKeys(Settings settings) : _settings(settings) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAction(eng::Action action);

    Settings _settings;
    eng::Connection _actionPressed;
};

}  // namespace game
