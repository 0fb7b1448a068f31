#include "game/hub/CharacterSelecter.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/hub/MenuCharacter.h"
#include "game/hub/SaveManager.h"
#include "game/player/BodyPartsManager.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDataManager.h"

namespace game {

std::vector<MenuCharacter*> CharacterSelecter::Characters() const {
    std::vector<MenuCharacter*> out;
    for (const auto& character : _characters)
        if (character) out.push_back(character.Get());
    return out;
}

void CharacterSelecter::OnEnable() {
    if (_settings.SaveManager) _loaded = _settings.SaveManager->CharactersDataLoaded.Add([this] { UpdateSkinsView(); });
}

void CharacterSelecter::OnDisable() { _loaded.Remove(); }

void CharacterSelecter::UpdateSkinsView() {
    for (MenuCharacter* character : Characters()) character->UpdateView();
}

void CharacterSelecter::ZoomOnCharacter(eng::GameObject& character) {
    if (_settings.Finger) _settings.Finger->SetActive(false);
    _characterPoint = &character;
    if (_settings.CharacterSelectPanel) _settings.CharacterSelectPanel->SetActive(true);
    if (_settings.ZoomCamera) {
        _settings.ZoomCamera->SetPriority(ZoomPriority);
        _settings.ZoomCamera->SetFollow(&character.GetTransform());
    }
}

void CharacterSelecter::ZoomOutCamera() {
    if (_settings.ZoomCamera) _settings.ZoomCamera->SetPriority(ZoomedOutPriority);
}

bool CharacterSelecter::SetPlayerData(PlayerData& playerData) {
    eng::GameObject* figure = _characterPoint.Get();
    if (!figure || _selected) {
        eng::Log::Error("a character can only be selected once, from the figure tapped last");
        return false;
    }
    PlayerDataManager* manager = PlayerDataManager::Instance();
    if (!manager) {
        eng::Log::Error("the hub has no run data manager: the character is not selected");
        return false;
    }
    _selected = true;
    ZoomOutCamera();
    if (eng::GameObject* player = _settings.Player) {
        player->SetActive(true);
        player->GetTransform().SetLocalPosition(figure->GetTransform().LocalPosition());
    }
    figure->SetActive(false);
    // The run data first: the body parts read the chosen skin from it.
    manager->SetPlayerData(playerData);
    if (_settings.BodyPartsManager) _settings.BodyPartsManager->SetSkin(playerData);
    for (MenuCharacter* character : Characters()) character->SetEnabled(false);
    if (_settings.MovementJoystick) _settings.MovementJoystick->SetActive(true);
    eng::Log::Info("character selected " + playerData.SkinName);
    return true;
}

}  // namespace game
