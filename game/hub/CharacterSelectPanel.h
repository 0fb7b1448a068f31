#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class ButtonRowKeys;
class GameObject;
class LocalizedText;
class Text;
}  // namespace eng

namespace game {

class CharacterSelecter;
class HubMessage;
class PlayerData;
class PlayersMoney;
class SaveManager;

// The panel of the tapped character: its name and description, and either the select button or,
// while it is locked, its price and the buy button. A purchase is kept only when its save is:
// a failed save gives the credits back, leaves the character locked and says so.
class CharacterSelectPanel : public eng::Component {
public:
    struct Settings {
        CharacterSelecter* Selecter = nullptr;
        eng::GameObject* ResetCharacterButton = nullptr;
        eng::GameObject* SelectCharacterButton = nullptr;
        eng::GameObject* BuyCharacterButton = nullptr;
        eng::LocalizedText* CharacterNameLocal = nullptr;
        eng::LocalizedText* CharacterDescriptionLocal = nullptr;
        eng::Text* CharacterCostText = nullptr;
        game::SaveManager* SaveManager = nullptr;
        HubMessage* Message = nullptr;  // where a failed save is told
        eng::ButtonRowKeys* Keys = nullptr;  // the buttons' keys, whose focus follows the shown button
    };

    explicit CharacterSelectPanel(Settings settings) : _settings(settings) {}

    void Construct(PlayersMoney& playersMoney) { _playersMoney = &playersMoney; }

    void InitPanel(PlayerData& playerData);
    // The buttons' actions; before the panel is filled they do nothing.
    void SelectCharacter();
    void BuyCharacter();
    void Back();

    PlayerData* SelectedCharacterData() const { return _selectedCharacterData; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Settings _settings;  // the panel's own widgets and the hub's services
    PlayersMoney* _playersMoney = nullptr;
    PlayerData* _selectedCharacterData = nullptr;  // a character asset: lives for the program
    eng::Connection _clicked;
};

}  // namespace game
