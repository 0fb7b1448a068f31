#include "game/ui/TutorialCrystallsCounter.h"

#include "game/ui/CrystallStone.h"

namespace game {

void TutorialCrystallsCounter::Start() {
    _totalCrystalls = static_cast<int>(_stones.size());
    for (CrystallStone* stone : _stones)
        if (stone) stone->Destroed.Add(this, &TutorialCrystallsCounter::OnMined);
    _stones.clear();
}

void TutorialCrystallsCounter::OnMined() {
    --_totalCrystalls;
    if (_totalCrystalls == 0) AllCrystallsMined.Raise();
}

}  // namespace game
