#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/BonusFlags.h"  // complete, for the injection of Construct

namespace game {

class CreditsFloatingPanel;

// The run's coins and the stored credits; a broken stone's coin of the mining-money skill. Every
// change of the credits floats the counter up for a moment. (The money skills' flags live in the
// level's bonus flags, where the exits and the shop read them too.)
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

    void Construct(BonusFlags* bonusFlags) { _bonusFlags = bonusFlags; }

    eng::Event<int> MoneyChanged;
    eng::Event<int> CreditsChanged;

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
    // A level's exit asks: with the level-end money skill, `coins` more.
    void AddMoneyOnLevelEnd(int coins);
    // Both refuse a negative amount: paying must never add.
    bool TryWihdrawMoney(int amount);
    bool TryWithDrawCredits(int amount);

    bool IsShowingCredits() const { return IsRunning(_creditsPanelRoutine); }

private:
    eng::Routine ShowCreditsPanel();

    Settings _settings;
    BonusFlags* _bonusFlags = nullptr;
    eng::Ref<CreditsFloatingPanel> _creditsFloatingPanel;
    eng::RoutineHandle _creditsPanelRoutine;
    int _money = 0;
};

}  // namespace game
