#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {

class Localization;

// Keeps a text label showing its key's text in the current language. It knows the label only
// through a setter, so any text widget can use it. A label whose key was never set is left alone.
class LocalizedText : public Component {
public:
    using Setter = std::function<void(const std::string&)>;
    struct Settings {
        std::string Key;          // empty: no key yet
        Setter SetText;
        Localization* Package = nullptr;  // null: the game's shared package
    };

    LocalizedText() = default;
    explicit LocalizedText(Settings settings);

    // Shows the key's text at once, switched on or not; "" shows an empty text.
    void SetKey(const std::string& key);
    const std::string& Key() const { return _settings.Key; }
    bool HasKey() const { return _hasKey; }
    void SetSetter(Setter setter);
    // The text last handed to the label.
    const std::string& Text() const { return _text; }
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Localization& Package() const;
    void OnLanguageChanged(const std::string& language);

    Settings _settings;
    bool _hasKey = false;
    std::string _text;
    Connection _languageChanged;
};

}  // namespace eng
