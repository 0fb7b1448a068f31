#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace eng {
class Image;
class LocalizedText;
}  // namespace eng

namespace game {

class WeaponLoot;

// The banner of a newly unlocked weapon: switched on, it slides up from below its rest place, stays
// 3 s, slides down again and switches itself off back at its rest place. Switched on again while it
// shows, it only changes its weapon; the running slide goes on.
class OpenItemPanel : public eng::Component {
public:
    static constexpr float SlideTime = 0.5f;
    static constexpr float ShowTime = 3;
    static constexpr float HideTime = 1;

    struct Settings {
        eng::Image* ItemIcon = nullptr;
        eng::LocalizedText* ItemName = nullptr;  // keyed by the weapon's name + "Name"
    };

    explicit OpenItemPanel(Settings settings) : _settings(settings) {}

    // The caller switches the panel on, then calls this.
    void Init(const WeaponLoot& weapon);

    // Where the panel rests (its anchored place) while it slides; set when it is switched on.
    eng::Vector2 EndPosition() const { return _endPosition; }

protected:
    void OnEnable() override;

private:
    eng::Routine Show();

    Settings _settings;
    eng::Vector2 _endPosition{};
};

}  // namespace game
