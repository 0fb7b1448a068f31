#pragma once
#include "support/game/Pilot.h"

namespace eng {
class Scene;
}

namespace testsupport {

// Plays the tutorial scene as a first-time player would, through the movement input only: walks onto
// the pickaxe, stands beside each crystal until the pickaxe has broken it, meets the slimes until they
// are dead, and steps onto the way out. Each part fails the test (fatally) when it does not get there.
//
//   TutorialPlayer player(Active());
//   player.PlayThrough();  // the hub is loaded afterwards
class TutorialPlayer {
public:
    explicit TutorialPlayer(eng::Scene& tutorialScene);

    void TakePickaxe();
    void MineCrystals();
    void KillEnemies();
    // Ends in the next scene (the hub).
    void Leave();
    void PlayThrough();

private:
    eng::Scene* _scene;
    Pilot _pilot;
};

}  // namespace testsupport
