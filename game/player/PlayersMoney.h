#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class CreditsFloatingPanel;

// The run's coins and the stored credits, with the money skill flags. Every change of the credits
// floats the counter up for a moment.
class PlayersMoney : public eng::Component {
public:
    static constexpr const char* CreditsKey = "Credits";
    // The floating counter's show: fade in, hold, fade out, gone.
    static constexpr float PanelFadeTime = 0.1f;
    static constexpr float PanelShowTime = 0.6f;
    static constexpr float PanelHideTime = 0.2f;

    struct Settings {
        float StonesMoneyDropChance = 0.05f;
        CreditsFloatingPanel* FloatingPanel = nullptr;  // none: the credits change unseen
    };

    PlayersMoney() : PlayersMoney(Settings{}) {}
    explicit PlayersMoney(Settings settings);

    eng::Event<int> MoneyChanged;
    eng::Event<int> CreditsChanged;

    bool Discount = false;
    bool AddExtraMoneyOnLevelEnd = false;
    bool AddExtraMoneyOnMine = false;

    // Plain: no event.
    int Money() const { return _money; }
    void SetMoney(int money) { _money = money; }
    // Read from the protected store on every access.
    int Credits() const;
    // Stores the value, raises CreditsChanged with what the store reads back and floats the counter.
    void SetCredits(int credits);

    void AddMoney(int amount);
    // Every broken stone asks: with the skill, a small chance of one coin.
    void AddMoneyOnMine();
    // Both refuse a negative amount: paying must never add.
    bool TryWihdrawMoney(int amount);
    bool TryWithDrawCredits(int amount);

    bool IsShowingCredits() const { return IsRunning(_creditsPanelRoutine); }

private:
    eng::Routine ShowCreditsPanel();

    Settings _settings;
    eng::Ref<CreditsFloatingPanel> _creditsFloatingPanel;
    eng::RoutineHandle _creditsPanelRoutine;
    int _money = 0;
};

}  // namespace game
