#include "game/ui/PausePanel.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/loc/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonRowKeys.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/SceneSwitcher.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDataManager.h"
#include "game/skills/Bonus.h"
#include "game/ui/SkillButton.h"
#include "game/ui/WeaponDescriptionPanel.h"
#include "game/ui/WeaponInfoItem.h"
#include "game/ui/WeaponsInfoPanel.h"

namespace game {

PausePanel::PausePanel(Settings settings)
    : _settings(settings),
      _skillsList(settings.SkillsList),
      _itemDescriptionPanel(settings.ItemDescriptionPanel),
      _weaponInfoPanel(settings.WeaponInfoPanel),
      _weaponDescriptionPanel(settings.WeaponDescriptionPanel),
      _itemName(settings.ItemName),
      _itemDescription(settings.ItemDescription),
      _sceneSwitcher(settings.SceneSwitcher),
      _keys(settings.Keys) {}

void PausePanel::Awake() {
    if (auto* rect = GetComponent<eng::RectTransform>()) _startPosition = rect->AnchoredPosition();
}

void PausePanel::OnEnable() {
    eng::Time::SetTimeScale(0);
    _stoppedTime = true;
    eng::Log::Info("paused");
    InitPausePanel();
}

void PausePanel::OnDisable() {
    if (auto* rect = GetComponent<eng::RectTransform>(); rect && _startPosition) rect->SetAnchoredPosition(*_startPosition);
    SetShown(_itemDescriptionPanel.Get(), false);
    if (auto* weapon = _weaponDescriptionPanel.Get()) SetShown(&weapon->GetGameObject(), false);
    // Closed some other way than Resume (the scene ends while paused): the next scene must not start
    // stopped.
    if (std::exchange(_stoppedTime, false)) eng::Time::SetTimeScale(1);
}

PlayerData* PausePanel::RunData() const {
    if (_settings.RunData) return _settings.RunData;
    PlayerDataManager* manager = PlayerDataManager::Instance();
    return manager ? manager->PlayerData : nullptr;
}

void PausePanel::SetShown(eng::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void PausePanel::InitPausePanel() {
    if (!_skillsInitialized) {
        eng::GameObject* list = _skillsList.Get();
        PlayerData* runData = RunData();
        if (list && runData && _settings.SkillButtonPrefab) {
            const int columns = std::max(1, _settings.SkillsColumns);
            for (Bonus* bonus : runData->ActiveBonuses) {
                if (!bonus) continue;
                eng::GameObject& made =
                    GetScene().Instantiate(_settings.SkillButtonPrefab, std::nullopt, std::nullopt, &list->GetTransform());
                auto* button = made.GetComponent<SkillButton>();
                if (!button) {
                    eng::Log::Error("template \"" + _settings.SkillButtonPrefab.Name + "\" has no SkillButton");
                    GetScene().Destroy(made);
                    break;
                }
                const int index = static_cast<int>(_skillButtons.size());
                if (auto* rect = made.GetComponent<eng::RectTransform>())
                    rect->SetAnchoredPosition({static_cast<float>(index % columns) * _settings.SkillButtonSpacing.x,
                                               -static_cast<float>(index / columns) * _settings.SkillButtonSpacing.y});
                button->Init(*bonus);
                button->ButtonClicked.Add(this, &PausePanel::ShowItemInfo);
                _skillButtons.push_back(button);
            }
        }
        _skillsInitialized = true;
        FillKeysRow();
    }
    if (auto* weapons = _weaponInfoPanel.Get(); weapons && _inventory) weapons->Init(*_inventory);
}

void PausePanel::FillKeysRow() {
    eng::ButtonRowKeys* keys = _keys.Get();
    if (!keys) return;
    // Reading order: the bonuses, the weapons, then the panel's own buttons.
    std::vector<eng::Button*> row;
    for (SkillButton* skill : _skillButtons)
        if (eng::Button* button = skill->Button()) row.push_back(button);
    if (auto* weapons = _weaponInfoPanel.Get())
        for (WeaponInfoItem* item : weapons->WeaponInfoItems())
            if (eng::Button* button = item ? item->Button() : nullptr) row.push_back(button);
    const int firstFocus = static_cast<int>(row.size());
    row.insert(row.end(), _settings.Buttons.begin(), _settings.Buttons.end());
    keys->SetButtons(row, firstFocus);
}

void PausePanel::ShowItemInfo(const std::string& nameKey, const std::string& descriptionKey) {
    SetShown(_itemDescriptionPanel.Get(), true);
    if (auto* weapon = _weaponDescriptionPanel.Get()) SetShown(&weapon->GetGameObject(), false);
    if (auto* name = _itemName.Get()) name->SetKey(nameKey);
    if (auto* description = _itemDescription.Get()) description->SetKey(descriptionKey);
}

void PausePanel::ShowWeaponDescriptionPanel(Weapon& weapon) {
    SetShown(_itemDescriptionPanel.Get(), false);
    if (auto* panel = _weaponDescriptionPanel.Get()) {
        SetShown(&panel->GetGameObject(), true);
        panel->ShowWeaponInfo(weapon);
    }
}

void PausePanel::Resume() {
    eng::Time::SetTimeScale(1);
    _stoppedTime = false;
    eng::Log::Info("resumed");
    GetGameObject().SetActive(false);
}

void PausePanel::ToMainMenu() {
    if (auto* switcher = _sceneSwitcher.Get()) {
        switcher->ToMainMenu();
    } else {
        eng::Log::Error("the pause panel has no scene switcher; it cannot leave for the main menu");
    }
}

}  // namespace game
