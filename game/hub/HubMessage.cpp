#include "game/hub/HubMessage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/LocalizationManager.h"

namespace game {

void HubMessage::Show(const std::string& key) {
    if (!_settings.Label) return;
    _settings.Label->SetText(LocalizationManager::GetTranslate(key));
    _settings.Label->GetGameObject().SetActive(true);
    StopRoutine(_hiding);
    _hiding = StartRoutine(Hide());
}

eng::Routine HubMessage::Hide() {
    co_await eng::WaitForSeconds(ShowTime);
    if (_settings.Label) _settings.Label->GetGameObject().SetActive(false);
}

}  // namespace game
