#include "game/ui/OpenItemPanel.h"

#include "engine/core/GameObject.h"
#include "engine/loc/LocalizedText.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/WeaponLoot.h"
#include "game/weapons/WeaponPrefabs.h"

namespace game {

void OpenItemPanel::Init(const WeaponLoot& weapon) {
    if (_settings.ItemIcon) _settings.ItemIcon->SetSprite(WeaponTemplateIcon(weapon.WeaponPrefab));
    if (_settings.ItemName) _settings.ItemName->SetKey(weapon.WeaponName + "Name");
}

void OpenItemPanel::OnEnable() { StartRoutine(Show()); }

eng::Routine OpenItemPanel::Show() {
    auto* rect = GetComponent<eng::RectTransform>();
    if (!rect) co_return;
    _endPosition = rect->AnchoredPosition();
    // Two heights below rest: with y 100 and height 80, low is -60.
    const float low = _endPosition.y - 2 * rect->Size().y;
    rect->SetAnchoredPosition({_endPosition.x, low});
    eng::UiTweens::SlideY(*rect, _endPosition.y, SlideTime);
    // The slide is not awaited, so these 3 s include its 0.5 s.
    co_await eng::WaitForSeconds(ShowTime);
    eng::UiTweens::SlideY(*rect, low, SlideTime);
    co_await eng::WaitForSeconds(HideTime);
    // Put back before switching off, since the next Show reads the rest place from here.
    rect->SetAnchoredPosition(_endPosition);
    GetGameObject().SetActive(false);
}

}  // namespace game
