#include "game/wiring/UIInstaller.h"

#include "game/skills/SkillsPanel.h"
#include "game/ui/DeathPanel.h"
#include "game/ui/InteractButton.h"
#include "game/ui/InventoryPanel.h"
#include "game/ui/OpenItemPanel.h"
#include "game/wiring/InstallerBinding.h"

namespace game {

void UIInstaller::InstallBindings(eng::Container& container) {
    BindIfLinked(container, _links._skillsPanel);
    BindIfLinked(container, _links._inventoryPanel);
    BindIfLinked(container, _links._interactButton);
    BindIfLinked(container, _links._deathPanel);
    BindIfLinked(container, _links._openItemPanel);
}

}  // namespace game
