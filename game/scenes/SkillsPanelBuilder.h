#pragma once

namespace eng {
class Scene;
}

namespace game {

class BonusesDatabase;
class SkillsPanel;

struct SkillsPanelBuildSettings {
    BonusesDatabase* Database = nullptr;  // null: the shipped one
    int CardSlots = 3;
};

// The skill-card panel of a level: a canvas over everything, the title, the card slots side by side
// and the next-level button (hidden until a card is picked). The panel's object starts switched
// off; the level's exits switch it on and show it.
SkillsPanel& BuildSkillsPanel(eng::Scene& scene, const SkillsPanelBuildSettings& settings = {});

}  // namespace game
