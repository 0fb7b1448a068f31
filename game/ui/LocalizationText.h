#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

// A fixed interface label translated by the game's own table. Without a key, the label's own text at
// first use becomes the key; an empty key shows an empty text.
class LocalizationText : public eng::Component {
public:
    LocalizationText() = default;
    explicit LocalizationText(std::string key) : _key(std::move(key)) {}

    // Translates the label in the selected language, taking `newKey` as the key when one is given.
    void Localize(std::optional<std::string> newKey = std::nullopt);
    void Init();
    void OnLanguageChange();
    const std::optional<std::string>& Key() const { return _key; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Ref<eng::Text> _tmpPro;
    bool _initialized = false;
    std::optional<std::string> _key;
    eng::Connection _languageChange;
};

}  // namespace game
