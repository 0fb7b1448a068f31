#include "engine/ui/ButtonRowKeys.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace eng {

namespace {
// The open rows, oldest first; a row that goes away leaves the keys to the one under it.
std::vector<Ref<ButtonRowKeys>>& OpenRows() {
    static std::vector<Ref<ButtonRowKeys>> rows;
    return rows;
}

void DropClosed() { std::erase_if(OpenRows(), [](const Ref<ButtonRowKeys>& r) { return !r || !r->IsActiveAndEnabled(); }); }
}  // namespace

ButtonRowKeys::ButtonRowKeys(Settings settings)
    : _buttons(settings.Buttons.begin(), settings.Buttons.end()),
      _pickOnFocus(settings.PickOnFocus),
      _confirm(settings.ConfirmButton),
      _firstFocus(settings.FirstFocus),
      _focusScale(settings.FocusScale),
      _focusMark(settings.FocusMark) {}

Button* ButtonRowKeys::ButtonAt(int index) const {
    return index >= 0 && index < static_cast<int>(_buttons.size()) ? _buttons[index].Get() : nullptr;
}

bool ButtonRowKeys::AnyOpen() {
    DropClosed();
    return !OpenRows().empty();
}

bool ButtonRowKeys::IsTopmost() const {
    DropClosed();
    return !OpenRows().empty() && OpenRows().back().Raw() == this;
}

void ButtonRowKeys::OnEnable() {
    auto& rows = OpenRows();
    std::erase_if(rows, [&](const Ref<ButtonRowKeys>& r) { return !r || r.Raw() == this; });
    rows.emplace_back(this);
    _actionPressed = Input::ActionPressed().Add(this, &ButtonRowKeys::OnAction);
    _focus = -1;
    // A card row opens with nothing picked: the focus waits for the first move.
    if (!_pickOnFocus) SetFocus(_firstFocus, false);
    ShowFocus();
}

void ButtonRowKeys::OnDisable() {
    _actionPressed.Remove();
    std::erase_if(OpenRows(), [&](const Ref<ButtonRowKeys>& r) { return !r || r.Raw() == this; });
}

bool ButtonRowKeys::Usable(int index) const {
    Button* button = ButtonAt(index);
    return button && button->IsInteractableNow();
}

void ButtonRowKeys::OnAction(Action action) {
    if (!IsTopmost()) return;
    switch (action) {
        case Action::Left: MoveFocus(-1); break;
        case Action::Right: MoveFocus(1); break;
        case Action::Slot1: SetFocus(0, _pickOnFocus); break;
        case Action::Slot2: SetFocus(1, _pickOnFocus); break;
        case Action::Slot3: SetFocus(2, _pickOnFocus); break;
        case Action::Confirm: {
            Button* confirm = _confirm.Get();
            if (confirm && confirm->IsInteractableNow()) {
                confirm->Click();
            } else if (Usable(_focus)) {
                ButtonAt(_focus)->Click();
            } else if (_pickOnFocus) {
                MoveFocus(1);  // nothing picked yet: Confirm picks the first card
            }
            break;
        }
        default: break;
    }
}

void ButtonRowKeys::SetButtons(const std::vector<Button*>& buttons, int firstFocus) {
    // The old buttons stand at their normal size again, whether or not they stay in the row.
    _focus = -1;
    ShowFocus();
    _buttons.assign(buttons.begin(), buttons.end());
    _firstFocus = firstFocus;
    if (!IsActiveAndEnabled()) return;
    if (!_pickOnFocus) SetFocus(_firstFocus, false);
    ShowFocus();
}

void ButtonRowKeys::ResetFocus() {
    if (_pickOnFocus) return;
    const int count = static_cast<int>(_buttons.size());
    int index = _firstFocus;
    while (index >= 0 && index < count && !Usable(index)) ++index;
    SetFocus(index < count ? index : _firstFocus, false);
    ShowFocus();
}

void ButtonRowKeys::MoveFocus(int step) {
    const int count = static_cast<int>(_buttons.size());
    if (count == 0) return;
    int index = _focus;
    if (index < 0) index = step > 0 ? -1 : count;
    // Skips buttons that cannot be used now; stays put when none can.
    for (int tries = 0; tries < count; ++tries) {
        index += step;
        if (index < 0 || index >= count) return;
        if (Usable(index)) {
            SetFocus(index, _pickOnFocus);
            return;
        }
    }
}

void ButtonRowKeys::SetFocus(int index, bool pick) {
    if (!ButtonAt(index) || (pick && !Usable(index))) return;
    _focus = index;
    ShowFocus();
    if (pick) ButtonAt(index)->Click();
}

void ButtonRowKeys::ShowFocus() {
    for (int i = 0; i < static_cast<int>(_buttons.size()); ++i) {
        Button* button = ButtonAt(i);
        if (!button) continue;
        float scale = i == _focus ? _focusScale : 1;
        button->GetTransform().SetLocalScale({scale, scale, 1});
    }
    if (GameObject* mark = _focusMark.Get()) {
        Button* focused = ButtonAt(_focus);
        if (focused) mark->GetTransform().SetParent(&focused->GetTransform(), false);
        mark->SetActive(focused != nullptr);
    }
}

void ButtonShortcut::OnEnable() {
    if (_ownButton) _target = GetComponent<Button>();
    _actionPressed = Input::ActionPressed().Add(this, &ButtonShortcut::OnAction);
}

void ButtonShortcut::OnDisable() { _actionPressed.Remove(); }

void ButtonShortcut::OnAction(Action action) {
    if (action != _pressed || Time::TimeScale() == 0 || ButtonRowKeys::AnyOpen()) return;
    if (Button* button = _target.Get()) button->Click();
}

}  // namespace eng
