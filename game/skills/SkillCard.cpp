/*
 * Fills a card slot with a bonus and passes taps on it to the panel. Init must come before a tap
 * can count, as it stores the panel and bonus that Select needs. The UI parts are optional: each
 * is looked up through its handle and skipped when absent.
 */
#include "game/skills/SkillCard.h"

#include "engine/core/GameObject.h"
#include "engine/loc/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/skills/Bonus.h"
#include "game/skills/SkillsPanel.h"

namespace game {

SkillCard::SkillCard(Settings settings)
    : _skillIcon(settings.SkillIcon),
      _skillLayout(settings.SkillLayout),
      _defaultSkillLayout(settings.DefaultSkillLayout),
      _selectedSkillLayout(settings.SelectedSkillLayout),
      _skillNameLocal(settings.SkillNameLocal),
      _skillDescriptionLocal(settings.SkillDescriptionLocal),
      _button(settings.Button) {}

void SkillCard::OnEnable() {
    // The Connected check keeps a repeated enable from adding Select twice, which would run it
    // twice per tap.
    if (auto* button = _button.Get(); button && !_click.Connected()) _click = button->OnClick.Add(this, &SkillCard::Select);
}

void SkillCard::OnDisable() { _click.Remove(); }

void SkillCard::Init(SkillsPanel& skillsPanel, Bonus& bonus, float showDelay) {
    _bonus = &bonus;
    if (auto* icon = _skillIcon.Get()) icon->SetSprite(bonus.SkillIcon());
    _skillsPanel = &skillsPanel;
    if (auto* name = _skillNameLocal.Get()) name->SetKey(bonus.SkillName() + "Name");
    if (auto* description = _skillDescriptionLocal.Get()) description->SetKey(bonus.SkillName() + "Description");
    ChangeSelectedState(false);
    ShowAnimation(showDelay);
}

void SkillCard::Select() {
    if (!_skillsPanel || !_bonus) return;
    // The panel refuses once the choice is being applied.
    if (!_skillsPanel->SelectBonus(*_bonus)) return;
    // Must follow SelectBonus, which clears the frame of each card in the panel, this one
    // included.
    ChangeSelectedState(true);
}

void SkillCard::ChangeSelectedState(bool selected) {
    _selected = selected;
    if (auto* frame = _skillLayout.Get()) frame->SetSprite(selected ? _selectedSkillLayout : _defaultSkillLayout);
}

void SkillCard::ShowAnimation(float delay) {
    auto* rect = GetComponent<eng::RectTransform>();
    if (!rect) return;
    if (!_restX) _restX = rect->AnchoredPosition().x;
    eng::Vector2 at = rect->AnchoredPosition();
    // With a rest position of 300 and a width of 200 the card jumps to 300 - 2 * 200 = -100 and
    // waits there until the delay is over.
    rect->SetAnchoredPosition({*_restX - SlideDistance * rect->Size().x, at.y});
    eng::UiTweens::SlideX(*rect, *_restX, SlideTime).SetDelay(delay);
}

void SkillCard::SetInteractable(bool interactable) {
    if (auto* button = _button.Get()) button->SetInteractable(interactable);
}

}  // namespace game
