#include "game/hub/CharacterSelectPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loc/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonRowKeys.h"
#include "engine/ui/Text.h"
#include "game/hub/CharacterSelecter.h"
#include "game/hub/HubMessage.h"
#include "game/hub/MenuCharacter.h"
#include "game/hub/SaveManager.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayersMoney.h"

namespace game {

namespace {
void Show(eng::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void CharacterSelectPanel::OnEnable() {
    if (_settings.Selecter) _clicked = _settings.Selecter->CharacterClicked.Add(this, &CharacterSelectPanel::InitPanel);
}

void CharacterSelectPanel::OnDisable() { _clicked.Remove(); }

void CharacterSelectPanel::InitPanel(PlayerData& playerData) {
    _selectedCharacterData = &playerData;
    if (_settings.CharacterDescriptionLocal) _settings.CharacterDescriptionLocal->SetKey(playerData.SkinName + "Description");
    if (_settings.CharacterNameLocal) _settings.CharacterNameLocal->SetKey(playerData.SkinName + "Name");
    Show(_settings.SelectCharacterButton, playerData.Opened);
    Show(_settings.BuyCharacterButton, !playerData.Opened);
    if (_settings.CharacterCostText) {
        _settings.CharacterCostText->GetGameObject().SetActive(!playerData.Opened);
        _settings.CharacterCostText->SetText(std::to_string(playerData.CostInShop));
    }
    if (_settings.Keys) _settings.Keys->ResetFocus();
}

void CharacterSelectPanel::BuyCharacter() {
    PlayerData* character = _selectedCharacterData;
    // Not filled yet, or bought already: a second press never charges again.
    if (!character || character->Opened || !_playersMoney || !_settings.SaveManager) return;
    const int price = character->CostInShop;
    if (!_playersMoney->TryWithDrawCredits(price)) return;
    character->Opened = true;
    if (!_settings.SaveManager->SaveCharactersData()) {
        // Credits are never spent on an unlock that is not kept.
        character->Opened = false;
        _playersMoney->SetCredits(_playersMoney->Credits() + price);
        eng::Log::Error("the purchase of " + character->SkinName + " is undone: it could not be saved, and the " +
                        std::to_string(price) + " credits are given back");
        if (_settings.Message) _settings.Message->Show("SaveFailed");
        return;
    }
    Show(_settings.BuyCharacterButton, false);
    Show(_settings.SelectCharacterButton, true);
    if (_settings.CharacterCostText) _settings.CharacterCostText->GetGameObject().SetActive(false);
    if (_settings.Keys) _settings.Keys->ResetFocus();
    eng::Log::Info("character bought " + character->SkinName + " for " + std::to_string(price));
}

void CharacterSelectPanel::SelectCharacter() {
    if (!_selectedCharacterData || !_selectedCharacterData->Opened || !_settings.Selecter) return;
    if (!_settings.Selecter->SetPlayerData(*_selectedCharacterData)) return;
    Show(_settings.ResetCharacterButton, true);
    GetGameObject().SetActive(false);
}

void CharacterSelectPanel::Back() {
    if (_settings.Selecter) _settings.Selecter->ZoomOutCamera();
    GetGameObject().SetActive(false);
}

}  // namespace game
