#include "game/hub/MenuCharacter.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "game/hub/CharacterSelecter.h"
#include "game/player/PlayerData.h"

namespace game {

void MenuCharacter::Start() {
    // The figures share one controller with a trigger per character.
    if (auto* animator = GetComponent<eng::Animator>(); animator && _settings.CharacterData)
        animator->SetTrigger(_settings.CharacterData->SkinName);
}

void MenuCharacter::UpdateView() {
    auto* sprite = GetComponent<eng::SpriteRenderer>();
    if (!sprite || !_settings.CharacterData) return;
    sprite->SetColor(_settings.CharacterData->Opened ? eng::Color{1, 1, 1, 1} : _settings.ClosedCharacterColor);
}

void MenuCharacter::OnPointerClick(const eng::PointerEventData&) { Click(); }

void MenuCharacter::Click() {
    if (!Enabled() || !_settings.Selecter || !_settings.CharacterData) return;
    eng::SettingsStore::SetInt(FirstSelectDoneKey, 1);
    // Zooming switches the panel on, which then listens, so even the first tap fills it.
    _settings.Selecter->ZoomOnCharacter(GetGameObject());
    _settings.Selecter->CharacterClicked.Raise(*_settings.CharacterData);
}

}  // namespace game
