#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class CrystallStone;

// Turns the mining of the tutorial's last crystal into one scene event. An empty list never fires.
class TutorialCrystallsCounter : public eng::Component {
public:
    struct Settings {
        std::vector<CrystallStone*> Stones;
    };

    TutorialCrystallsCounter() = default;
    explicit TutorialCrystallsCounter(Settings settings) : _stones(std::move(settings.Stones)) {}

    eng::Event<> AllCrystallsMined;

    void OnMined();
    int CrystallsLeft() const { return _totalCrystalls; }

protected:
    void Start() override;

private:
    std::vector<CrystallStone*> _stones;  // read at the creation step only, while they all stand
    int _totalCrystalls = 0;
};

}  // namespace game
