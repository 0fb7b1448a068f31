#include "game/ui/SkillButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/skills/Bonus.h"

namespace game {

SkillButton::SkillButton(Settings settings) : _skillImage(settings.SkillImage), _button(settings.Button) {}

void SkillButton::OnEnable() {
    if (auto* button = _button.Get(); button && !_click.Connected()) _click = button->OnClick.Add(this, &SkillButton::Click);
}

void SkillButton::OnDisable() { _click.Remove(); }

void SkillButton::Init(Bonus& bonus) {
    _bonus = &bonus;
    if (auto* image = _skillImage.Get()) image->SetSprite(bonus.SkillIcon());
}

void SkillButton::Click() {
    if (!_bonus || !ButtonClicked.HasListeners()) return;
    ButtonClicked.Raise(_bonus->SkillName() + "Name", _bonus->SkillName() + "Description");
}

}  // namespace game
