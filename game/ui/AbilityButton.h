#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
// Complete type for the injection of Construct.
#include "game/skills/ActiveAbilities.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace game {

// The active ability's button: its icon fills with the charge, a full charge makes it usable and a
// cast makes it unusable until the next full charge. Without an ability the button hides itself.
class AbilityButton : public eng::Component {
public:
    struct Settings {
        eng::Image* AbilityIcon = nullptr;  // a filled image
    };

    explicit AbilityButton(Settings settings) : _settings(settings) {}

    // A scene without a player hides the button.
    void Construct(ActiveAbilities* activeAbilities) { _activeAbilities = activeAbilities; }

    // The button's action.
    void Cast();
    void FillImage(int progress, int maxProgress);

protected:
    void Start() override;
    void OnDisable() override;

private:
    Settings _settings;  // the icon is the button's own widget
    ActiveAbilities* _activeAbilities = nullptr;
    eng::Ref<eng::Button> _button;
    eng::Connection _reloadProgressChanged;
};

}  // namespace game
