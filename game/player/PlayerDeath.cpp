#include "game/player/PlayerDeath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/frame/FollowCamera.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerInteractionZone.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerWeaponHolder.h"
#include "game/ui/DeathPanel.h"

namespace game {

void PlayerDeath::Construct(DeathPanel* deathPanel, FollowCamera* followCamera, PlayerWeaponHolder* weaponHolder,
                            PlayerInteractionZone* interactionZone) {
    _deathPanel = deathPanel;
    _followCamera = followCamera;
    _weaponHolder = weaponHolder;
    _interactionZone = interactionZone;
}

void PlayerDeath::ResetProgress() {
    if (_started) return;
    _started = true;
    ResetRunData();
    StopPlayer();
    if (_followCamera) _followCamera->ZoomOnPlayer();
    StartRoutine(OpenDeathPanel());
}

void PlayerDeath::ResetRunData() {
    // The same run data the level was loaded from and would have been saved to.
    Player* player = GetComponent<Player>();
    if (PlayerData* runData = player ? player->RunData() : nullptr) {
        runData->ResetData();
    } else {
        eng::Log::Error("the player has no run data to reset at death");
    }
}

void PlayerDeath::StopPlayer() {
    if (_weaponHolder) _weaponHolder->SetEnabled(false);
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (auto* movement = GetComponent<PlayerMovement>()) movement->SetEnabled(false);  // the body stops
    if (auto* input = GetComponent<PlayerInput>()) input->SetEnabled(false);
    // The weapons are the holder's children: switching its object off hides them.
    if (_weaponHolder && &_weaponHolder->GetGameObject() != &GetGameObject())
        _weaponHolder->GetGameObject().SetActive(false);
    // Nothing is picked up or used any more; its object off delivers the zone's exits at once.
    if (_interactionZone) {
        _interactionZone->SetEnabled(false);
        if (&_interactionZone->GetGameObject() != &GetGameObject()) _interactionZone->GetGameObject().SetActive(false);
    }
}

eng::Routine PlayerDeath::OpenDeathPanel() {
    co_await eng::WaitForSeconds(_settings.DeathPanelDelay);
    if (_deathPanel) {
        _deathPanel->GetGameObject().SetActive(true);
    } else {
        // The level has no death panel yet.
        eng::Log::Info("death panel would open");
    }
}

}  // namespace game
