#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
// Complete, for the injection of Construct.
#include "game/player/Inventory.h"

namespace eng {
class Button;
class ButtonRowKeys;
class GameObject;
class LocalizedText;
}  // namespace eng

namespace game {

class PlayerData;
class SceneSwitcher;
class SkillButton;
class Weapon;
class WeaponDescriptionPanel;
class WeaponsInfoPanel;

// Stops the level while it is open and shows what the run has gathered: a button per bonus chosen in
// this run (a tap shows its name and description) and an item per carried weapon besides the pickaxe
// (a tap shows its name, description, damage and attack interval). Switching the object on pauses;
// Resume goes on, ToMainMenu leaves. Logs "paused" and "resumed". Keys and pad reach every button
// of it through the row of Settings::Keys.
class PausePanel : public eng::Component {
public:
    struct Settings {
        eng::GameObject* SkillsList = nullptr;            // parent of the bonus buttons
        eng::GameObject* ItemDescriptionPanel = nullptr;  // the bonus text box
        game::WeaponsInfoPanel* WeaponInfoPanel = nullptr;
        game::WeaponDescriptionPanel* WeaponDescriptionPanel = nullptr;
        eng::Prefab SkillButtonPrefab;  // a root with a SkillButton, sized by the template
        eng::LocalizedText* ItemName = nullptr;
        eng::LocalizedText* ItemDescription = nullptr;
        game::SceneSwitcher* SceneSwitcher = nullptr;
        // The run data whose bonuses are shown; null: the one the lasting run-data holder keeps.
        PlayerData* RunData = nullptr;
        // Where the bonus buttons go under the list: a row of this many, then the next row.
        int SkillsColumns = 8;
        eng::Vector2 SkillButtonSpacing{72, 72};
        // The keys' row of the panel: once the bonus buttons are made it holds them, then the weapon
        // items, then these buttons (resume first, where the focus opens).
        eng::ButtonRowKeys* Keys = nullptr;
        std::vector<eng::Button*> Buttons;
    };

    PausePanel() : PausePanel(Settings{}) {}
    explicit PausePanel(Settings settings);

    void Construct(Inventory* inventory) { _inventory = inventory; }

    // The buttons.
    void Resume();
    void ToMainMenu();

    void InitPausePanel();
    void ShowItemInfo(const std::string& nameKey, const std::string& descriptionKey);
    void ShowWeaponDescriptionPanel(Weapon& weapon);

    const std::vector<SkillButton*>& SkillButtons() const { return _skillButtons; }
    bool SkillsInitialized() const { return _skillsInitialized; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    PlayerData* RunData() const;
    void SetShown(eng::GameObject* object, bool shown);
    void FillKeysRow();

    Settings _settings;
    // The panel's own parts live and die with it.
    eng::Ref<eng::GameObject> _skillsList;
    eng::Ref<eng::GameObject> _itemDescriptionPanel;
    eng::Ref<WeaponsInfoPanel> _weaponInfoPanel;
    eng::Ref<WeaponDescriptionPanel> _weaponDescriptionPanel;
    eng::Ref<eng::LocalizedText> _itemName;
    eng::Ref<eng::LocalizedText> _itemDescription;
    eng::Ref<game::SceneSwitcher> _sceneSwitcher;
    eng::Ref<eng::ButtonRowKeys> _keys;
    Inventory* _inventory = nullptr;  // a scene service
    std::vector<SkillButton*> _skillButtons;  // children of the list
    bool _skillsInitialized = false;
    // Where the scene placed the panel, taken when it is made, so that every closing puts it back there.
    std::optional<eng::Vector2> _startPosition;
    // This panel set the time scale to 0 and has not given it back yet.
    bool _stoppedTime = false;
};

}  // namespace game
