/*
 * Attaches a localized-text component to the label's own object and gives it a callback that
 * writes each translation into the label.
 */
#include "game/ui/KeyedLabel.h"

#include "engine/core/GameObject.h"
#include "engine/loc/LocalizedText.h"
#include "engine/ui/Text.h"

namespace game {

eng::LocalizedText& AddKeyedLabel(eng::Text& label, const std::string& key, eng::Localization* package) {
    eng::Ref<eng::Text> target(&label);
    eng::LocalizedText::Settings settings;
    settings.Key = key;
    settings.Package = package;
    // The callback checks its reference on each call, so a translation that arrives after the
    // label is gone is dropped.
    settings.SetText = [target](const std::string& text) {
        if (auto* t = target.Get()) t->SetText(text);
    };
    auto& localized = label.GetGameObject().AddComponent<eng::LocalizedText>(std::move(settings));
    if (!key.empty()) localized.Refresh();
    return localized;
}

}  // namespace game
