/*
 * Makes translated labels and buttons from a parent, a key and a place. A button is an image, a
 * button component and a child label built by the same label function, so both kinds get their
 * words through LocalizationText.
 */
#include "game/scenes/InterfaceParts.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/LocalizationText.h"

namespace game {

namespace {
const eng::Color ButtonColor{0.78f, 0.58f, 0.2f, 0.95f};
const eng::Color CaptionColor{0.1f, 0.07f, 0.04f, 1};
constexpr float CaptionSize = 34;
}  // namespace

eng::Text& AddTranslatedLabel(eng::GameObject& parent, const std::string& name, const std::string& key,
                              const WidgetPlace& place, float fontSize) {
    eng::GameObject& label = parent.GetScene().CreateObject(name, &parent.GetTransform());
    eng::RectTransform::AddAnchored(label, place.Anchor, place.Size, place.Position);
    // The text starts empty; the key goes to the LocalizationText on the same object.
    auto& text = label.AddComponent<eng::Text>("", fontSize);
    label.AddComponent<LocalizationText>(key);
    return text;
}

eng::Button& AddTranslatedButton(eng::GameObject& parent, const std::string& name, const std::string& key,
                                 const WidgetPlace& place) {
    eng::GameObject& object = parent.GetScene().CreateObject(name, &parent.GetTransform());
    eng::RectTransform::AddAnchored(object, place.Anchor, place.Size, place.Position);
    object.AddComponent<eng::Image>(nullptr, ButtonColor);
    auto& button = object.AddComponent<eng::Button>();
    // Only the size is taken from the button. The default anchor and zero position centre the
    // caption on it; copying the whole place would apply the button's offset twice.
    WidgetPlace caption;
    caption.Size = place.Size;
    AddTranslatedLabel(object, name + "Caption", key, caption, CaptionSize).SetColor(CaptionColor);
    return button;
}

}  // namespace game
