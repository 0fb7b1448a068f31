/*
 * Translates a label on waking and again on each language change. Init runs on the first Localize,
 * so a call before Awake works too.
 */
#include "game/ui/LocalizationText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/ui/LocalizationManager.h"

namespace game {

void LocalizationText::Awake() {
    Localize(_key);
    _languageChange = LocalizationManager::OnLanguageChange().Add(this, &LocalizationText::OnLanguageChange);
}

// The event is static and outlives this component, so the connection must be cut here.
void LocalizationText::OnDestroy() { _languageChange.Remove(); }

void LocalizationText::Init() {
    _initialized = true;
    _tmpPro = GetComponent<eng::Text>();
    if (!_tmpPro) {
        eng::Log::Error("\"" + GetGameObject().Name + "\" is translated but has no text label");
        return;
    }
    // A label reading "Play" with no key looks up "Play" from then on, whatever text it shows
    // later.
    if (!_key) _key = _tmpPro->GetText();
}

void LocalizationText::Localize(std::optional<std::string> newKey) {
    if (!_initialized) Init();
    if (newKey) _key = std::move(newKey);
    if (auto* label = _tmpPro.Get(); label && _key) label->SetText(LocalizationManager::GetTranslate(*_key));
}

void LocalizationText::OnLanguageChange() { Localize(); }

}  // namespace game
