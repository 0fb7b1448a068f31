#pragma once
#include "engine/di/MonoInstaller.h"

namespace game {

class SkillsPanel;
class InventoryPanel;
class InteractButton;
class DeathPanel;
class OpenItemPanel;

// Binds a level's interface panels.
class UIInstaller : public eng::MonoInstaller {
public:
    struct Links {
        SkillsPanel* _skillsPanel = nullptr;
        InventoryPanel* _inventoryPanel = nullptr;
        InteractButton* _interactButton = nullptr;
        DeathPanel* _deathPanel = nullptr;
        OpenItemPanel* _openItemPanel = nullptr;
    };
    explicit UIInstaller(Links links) : _links(links) {}

    void InstallBindings(eng::Container& container) override;

private:
    Links _links;
};

}  // namespace game
