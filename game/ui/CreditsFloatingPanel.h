#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

// The small counter of the credits that floats up whenever the balance changes; PlayersMoney runs
// its show.
class CreditsFloatingPanel : public eng::Component {
public:
    struct Settings {
        eng::Image* CreditsIcon = nullptr;
        eng::Text* CreditsText = nullptr;
    };

    CreditsFloatingPanel() = default;
    explicit CreditsFloatingPanel(Settings settings) : _settings(settings) {}

    // The label shows the number as plain digits.
    void Show(int gemsCount);
    // Fades the icon and the label to the opacity over `time` seconds.
    void ChangeOpacity(float targetOpacity, float time);

    eng::Image* Icon() const { return _settings.CreditsIcon; }
    eng::Text* Label() const { return _settings.CreditsText; }

private:
    Settings _settings;  // both are children of the panel and live as long as it does
};

}  // namespace game
