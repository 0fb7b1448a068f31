#include "game/wiring/PlayerInstaller.h"

#include "game/core/BonusFlags.h"
#include "game/frame/FollowCamera.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerInteractionZone.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerWeaponHolder.h"
#include "game/player/PlayersMoney.h"
#include "game/skills/ActiveAbilities.h"
#include "game/skills/PlayerSkills.h"
#include "game/weapons/BulletModifiers.h"
#include "game/weapons/Crosshair.h"
#include "game/wiring/InstallerBinding.h"

namespace game {

void PlayerInstaller::InstallBindings(eng::Container& container) {
    BindIfLinked(container, _links._player);
    BindIfLinked(container, _links._resourcesInventory);
    BindIfLinked(container, _links._inventory);
    BindIfLinked(container, _links._weaponHolder);
    BindIfLinked(container, _links._playersMoney);
    BindIfLinked(container, _links._playerMovement);
    BindIfLinked(container, _links._playerSkills);
    BindIfLinked(container, _links._bulletModifiers);
    BindIfLinked(container, _links._followCamera);
    BindIfLinked(container, _links._crosshair);
    BindIfLinked(container, _links._activeAbilities);
    // The level's one set of skill flags, for the skills that set them and the parts that read them.
    container.BindLazySingle<BonusFlags>();
}

}  // namespace game
