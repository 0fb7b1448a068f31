/*
 * Pushes the translation of a key into a label through its setter. New keys, new setters and
 * language changes all end in Refresh, and the subscription to the package lasts only while the
 * component is enabled.
 */
#include "engine/loc/LocalizedText.h"

#include "engine/loc/Localization.h"

namespace eng {

// _hasKey reads the member, not the parameter, whose key has been moved away; this relies on
// _settings being declared before _hasKey.
LocalizedText::LocalizedText(Settings settings) : _settings(std::move(settings)), _hasKey(!_settings.Key.empty()) {}

Localization& LocalizedText::Package() const { return _settings.Package ? *_settings.Package : Localization::Shared(); }

void LocalizedText::SetKey(const std::string& key) {
    _settings.Key = key;
    _hasKey = true;
    Refresh();
}

void LocalizedText::SetSetter(Setter setter) {
    _settings.SetText = std::move(setter);
    Refresh();
}

void LocalizedText::Refresh() {
    if (!_hasKey) return;
    _text = Package().Translate(_settings.Key);
    if (_settings.SetText) _settings.SetText(_text);
}

void LocalizedText::OnEnable() {
    _languageChanged = Package().LanguageChanged.Add(this, &LocalizedText::OnLanguageChanged);
    Refresh();  // the language may have changed while the label was switched off
}

void LocalizedText::OnDisable() { _languageChanged.Remove(); }

void LocalizedText::OnLanguageChanged(const std::string&) { Refresh(); }

}  // namespace eng
