#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace eng {

class Button;

// Lets keys and pad buttons work a panel's row of buttons, as taps would: Left and Right (arrows,
// A/D, the d-pad, the pad's stick) move the focus along the row, the number keys 1..3 put it on that
// button, and Confirm (Enter, Space, pad A) clicks. The focused button stands a little larger (and
// wears the focus mark when the row has one).
//
// With PickOnFocus (a row of cards), moving the focus onto a button clicks it at once, and Confirm
// clicks the ConfirmButton once that can be clicked (else the focused one). Without it (a row of
// choices), Confirm clicks the focused button.
//
// While enabled, the most recently enabled row owns the keys: shortcuts under it (ButtonShortcut)
// stay quiet, so a panel over the level takes what the level's keys would otherwise do.
class ButtonRowKeys : public Component {
public:
    struct Settings {
        std::vector<Button*> Buttons;    // in row order
        bool PickOnFocus = false;
        Button* ConfirmButton = nullptr;  // null: Confirm clicks the focused button
        int FirstFocus = 0;               // where the focus stands when the row opens; -1: nowhere yet
        float FocusScale = 1.1f;
        // Shown over the focused button, made its child and stretched as it was made (a frame whose
        // rectangle stands a little outside its parent's); hidden while no button has the focus. For
        // small dark buttons whose growth alone is hard to see.
        GameObject* FocusMark = nullptr;
    };

    explicit ButtonRowKeys(Settings settings);

    int Focus() const { return _focus; }
    // Puts the focus where the row opens, or on the first usable button after that place: for a row
    // whose buttons show or hide while it is open (a buy button that gives way to a select button).
    void ResetFocus();
    // Whether any row is open now (enabled, in an active object).
    static bool AnyOpen();
    // Takes a new row, for a panel that makes some of its buttons only when it first opens (the
    // pause panel's bonus buttons); an open row puts its focus where the new row opens.
    void SetButtons(const std::vector<Button*>& buttons, int firstFocus);
    Button* FocusedButton() const { return ButtonAt(_focus); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAction(Action action);
    bool IsTopmost() const;
    void MoveFocus(int step);
    void SetFocus(int index, bool pick);
    bool Usable(int index) const;
    void ShowFocus();

    Button* ButtonAt(int index) const;

    std::vector<Ref<Button>> _buttons;
    bool _pickOnFocus;
    Ref<Button> _confirm;
    int _firstFocus;
    float _focusScale;
    Ref<GameObject> _focusMark;
    int _focus = -1;
    Connection _actionPressed;
};

// A key shortcut for one button: each press of the action clicks it, as a tap would (so a button that
// is hidden or not interactable does nothing), unless a panel row owns the keys or the game is paused.
class ButtonShortcut : public Component {
public:
    struct Settings {
        Action Pressed = Action::Confirm;
        Button* Target = nullptr;  // null: the button on this object
    };

    explicit ButtonShortcut(Settings settings)
        : _pressed(settings.Pressed), _target(settings.Target), _ownButton(settings.Target == nullptr) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAction(Action action);

    Action _pressed;
    Ref<Button> _target;
    bool _ownButton;
    Connection _actionPressed;
};

}  // namespace eng
