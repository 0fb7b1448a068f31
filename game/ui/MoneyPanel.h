#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
// Complete type for the injection of Construct.
#include "game/player/PlayersMoney.h"

namespace eng {
class Text;
}

namespace game {

// The run's coins. The player takes its coins from the run data without an event, so the panel shows
// them once a moment after the level starts, when every creation step has run.
class MoneyPanel : public eng::Component {
public:
    static constexpr float ShowDelay = 0.25f;

    struct Settings {
        eng::Text* MoneyText = nullptr;
    };

    explicit MoneyPanel(Settings settings) : _settings(settings) {}

    // A scene without a player leaves the label as the scene made it.
    void Construct(PlayersMoney* playersMoney);

    void ChangeMoneyText(int money);
    eng::Routine ShowMoneyWithDelay();

protected:
    void Start() override;

private:
    Settings _settings;  // the panel's own label
    PlayersMoney* _playersMoney = nullptr;
};

}  // namespace game
