#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/bosses/BaseBoss.h"

namespace eng {
class Image;
}

namespace game {

// A boss's health bar. It subscribes each time it is switched on and never lets go, so a bar switched
// on twice takes each hit twice (with the same value).
class BossUI : public eng::Component {
public:
    struct Settings {
        BaseBoss* Boss = nullptr;
        eng::Image* HealthFill = nullptr;  // a filled image
    };

    explicit BossUI(Settings settings) : _settings(settings), _boss(settings.Boss) {}

    void UpdateHealthbar(int hp, int maxHp);

protected:
    void OnEnable() override;

private:
    Settings _settings;  // the fill is the bar's own widget
    eng::Ref<BaseBoss> _boss;  // the boss may be gone before the bar
};

}  // namespace game
