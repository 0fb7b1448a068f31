#include "game/hub/CharacterKeys.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonRowKeys.h"
#include "game/hub/CharacterSelectPanel.h"
#include "game/hub/CharacterSelecter.h"
#include "game/hub/MenuCharacter.h"

namespace game {

void CharacterKeys::OnEnable() { _actionPressed = eng::Input::ActionPressed().Add(this, &CharacterKeys::OnAction); }

void CharacterKeys::OnDisable() { _actionPressed.Remove(); }

void CharacterKeys::OnAction(eng::Action action) {
    CharacterSelecter* selecter = _settings.Selecter;
    if (!selecter || selecter->IsSelected()) return;
    CharacterSelectPanel* panel = _settings.Panel;
    if (panel && panel->GetGameObject().ActiveInHierarchy()) {
        // The open panel's row of buttons owns the other keys.
        if (action == eng::Action::Back) panel->Back();
        return;
    }
    if (eng::ButtonRowKeys::AnyOpen()) return;
    std::vector<MenuCharacter*> figures = selecter->Characters();
    if (figures.empty()) return;
    const int count = static_cast<int>(figures.size());
    int current = -1;
    for (int i = 0; i < count; ++i)
        if (&figures[i]->GetGameObject() == selecter->CharacterPoint()) current = i;
    int next = current;
    switch (action) {
        case eng::Action::Left: next = current < 0 ? count - 1 : (current + count - 1) % count; break;
        case eng::Action::Right: next = current < 0 ? 0 : (current + 1) % count; break;
        case eng::Action::Confirm: next = std::max(current, 0); break;
        default: return;
    }
    figures[next]->Click();
}

}  // namespace game
