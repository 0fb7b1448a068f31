#pragma once
#include "engine/core/Component.h"

namespace game {

class Player;
class SceneSwitcher;

// The skill-card panel shown after a cave level or a secret entrance.
//
// Stand-in until the card panel is built: Show deals no cards, saves the run data as the panel's
// next-level step does and leads on at once.
class SkillsPanel : public eng::Component {
public:
    // After a level exit: leads on to the map of levels.
    void Show(Player& player, SceneSwitcher& sceneSwitcher);
    // After a secret entrance: leads into the scene `sceneId`, or to the map of levels for 0.
    void Show(Player& player, SceneSwitcher& sceneSwitcher, int sceneId);
};

}  // namespace game
