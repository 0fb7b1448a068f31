#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// The run's coins and the stored credits, with the money skill flags.
class PlayersMoney : public eng::Component {
public:
    static constexpr const char* CreditsKey = "Credits";

    struct Settings {
        float StonesMoneyDropChance = 0.05f;
    };

    PlayersMoney() = default;
    explicit PlayersMoney(Settings settings) : _stonesMoneyDropChance(settings.StonesMoneyDropChance) {}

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
    // Stores the value and raises CreditsChanged with what the store reads back.
    void SetCredits(int credits);

    void AddMoney(int amount);
    // Every broken stone asks: with the skill, a small chance of one coin.
    void AddMoneyOnMine();
    bool TryWihdrawMoney(int amount);
    bool TryWithDrawCredits(int amount);

private:
    float _stonesMoneyDropChance = 0.05f;
    int _money = 0;
};

}  // namespace game
