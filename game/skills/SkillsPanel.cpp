/*
 * Runs the card choice from the deal to the change of scene. Show deals through Deal, a card's tap
 * comes back through SelectBonus, and ToNextLevel locks the choice and starts the StartNewLevel
 * routine, which applies, records, saves and leads on in that order. _leaving marks the point
 * after which taps are refused; _muted remembers whether this panel silenced the game, so that
 * each way of closing can call Unmute.
 */
#include "game/skills/SkillsPanel.h"

#include "engine/audio/AudioSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "game/frame/SceneSwitcher.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/skills/Bonus.h"
#include "game/skills/BonusesDatabase.h"
#include "game/skills/PlayerSkills.h"
#include "game/skills/SkillCard.h"

namespace game {

SkillsPanel::SkillsPanel(Settings settings)
    : _bonusesDatabase(settings.BonusesDatabase),
      _skillCards(std::move(settings.SkillCards)),
      _nextLevelButton(settings.NextLevelButton) {}

void SkillsPanel::Construct(PlayerHealth* playerHealth) {
    _playerHealth = playerHealth;
    if (playerHealth) _playerDead = playerHealth->PlayerDead.Add(this, &SkillsPanel::OnPlayerDead);
}

void SkillsPanel::OnPlayerDead() {
    // Switching off also ends a choice being applied, before anything is saved.
    if (GetGameObject().ActiveSelf()) GetGameObject().SetActive(false);
    // Covers a panel that was already off, where the branch above is skipped; if the sound is back
    // by now, _muted is false and nothing happens.
    Unmute();
}

void SkillsPanel::OnEnable() {
    eng::GameObject* button = _nextLevelButton.Get();
    auto* tap = button ? button->GetComponent<eng::Button>() : nullptr;
    if (tap && !_nextLevelClick.Connected()) _nextLevelClick = tap->OnClick.Add(this, &SkillsPanel::ToNextLevel);
}

void SkillsPanel::OnDisable() {
    _nextLevelClick.Remove();
    Unmute();
}

void SkillsPanel::OnDestroy() {
    // Kept through OnDisable and dropped only here, so a death is heard while the panel is
    // switched off too.
    _playerDead.Remove();
    Unmute();
}

void SkillsPanel::Show(Player& player, SceneSwitcher& sceneSwitcher) { Deal(player, sceneSwitcher, LevelExitCardStep); }

void SkillsPanel::Show(Player& player, SceneSwitcher& sceneSwitcher, int sceneId) {
    // Read at the end of StartNewLevel, where 0 means the map of levels, so a secret room needs a
    // non-zero id.
    _sceneId = sceneId;
    Deal(player, sceneSwitcher, SecretEntranceCardStep);
}

void SkillsPanel::Deal(Player& player, SceneSwitcher& sceneSwitcher, float cardStep) {
    Mute();
    _bonusesOnPanel.clear();
    _selectedBonus = nullptr;
    _player = &player;
    _sceneSwitcher = &sceneSwitcher;
    BonusesDatabase& database = _bonusesDatabase ? *_bonusesDatabase : BonusesDatabase::Default();
    PlayerData* runData = player.RunData();
    if (!runData) eng::Log::Error("the player has no run data: the cards may offer bonuses already chosen");
    const PlayerData noRun;
    for (size_t i = 0; i < _skillCards.size(); ++i) {
        SkillCard* card = _skillCards[i];
        if (!card) continue;
        // Fewer bonuses left than slots: the slots past the last bonus stay empty.
        Bonus* bonus = database.GetLockedBonus(runData ? *runData : noRun, _bonusesOnPanel);
        card->GetGameObject().SetActive(bonus != nullptr);
        if (!bonus) continue;
        // Added before the next slot is dealt, because GetLockedBonus is given this list each
        // time.
        _bonusesOnPanel.push_back(bonus);
        // The delay follows the slot index: with a step of 0.25 the first three slots start at
        // 0.25, 0.5 and 0.75 seconds, and a null slot leaves its gap.
        card->Init(*this, *bonus, static_cast<float>(i + 1) * cardStep);
    }
    // With every bonus already chosen there is nothing to pick: the way on is open at once.
    if (_bonusesOnPanel.empty()) ShowNextLevelButton();
}

bool SkillsPanel::SelectBonus(Bonus& bonus) {
    if (_leaving) return false;
    _selectedBonus = &bonus;
    for (SkillCard* card : _skillCards)
        if (card) card->ChangeSelectedState(false);
    ShowNextLevelButton();
    return true;
}

void SkillsPanel::ShowNextLevelButton() {
    if (auto* button = _nextLevelButton.Get()) button->SetActive(true);
}

void SkillsPanel::ToNextLevel() {
    if (_leaving) return;
    // Having no pick is an error only if cards were dealt; with an empty panel the routine runs
    // with a null bonus.
    if (!_selectedBonus && !_bonusesOnPanel.empty()) {
        eng::Log::Error("the next level was asked for before a card was picked; nothing happens");
        return;
    }
    if (PlayerIsDead()) {
        eng::Log::Info("the player died: the card panel leads nowhere");
        return;
    }
    if (!_player || !_sceneSwitcher) {
        eng::Log::Error("the skill-card panel was not shown with a player and a scene switcher; nothing happens");
        return;
    }
    // From here on the choice stands: later taps on the cards or the button change nothing.
    _leaving = true;
    for (SkillCard* card : _skillCards)
        if (card) card->SetInteractable(false);
    if (auto* object = _nextLevelButton.Get())
        if (auto* button = object->GetComponent<eng::Button>()) button->SetInteractable(false);
    if (_selectedBonus) eng::Log::Info("card chosen " + _selectedBonus->SkillName());
    StartRoutine(StartNewLevel(_selectedBonus));
}

eng::Routine SkillsPanel::StartNewLevel(Bonus* bonus) {
    // Only bonuses with ApplyOnce take effect here; the others are just recorded below.
    if (bonus && bonus->ApplyOnce()) {
        PlayerSkills* skills = _player ? _player->GetPlayerSkills() : nullptr;
        if (skills) {
            skills->Invoke(bonus->SkillName(), 0);
        } else {
            eng::Log::Error("the player has no skills: \"" + bonus->SkillName() + "\" is recorded but not applied");
        }
    }
    co_await eng::WaitForSeconds(SaveDelay);
    Unmute();
    // Looked up again after the wait, since the player may be gone by then. The bonus is added
    // before SavePlayerStats, or the save could miss it.
    if (Player* player = _player.Get()) {
        if (PlayerData* runData = player->RunData(); runData && bonus) runData->ActiveBonuses.push_back(bonus);
        player->SavePlayerStats();
    }
    SceneSwitcher* switcher = _sceneSwitcher.Get();
    if (!switcher) {
        eng::Log::Error("the scene switcher is gone; the skill-card panel cannot lead on");
        co_return;
    }
    if (_sceneId != 0) {
        switcher->PlaySecretLevel(_sceneId);
    } else {
        switcher->ToLevelMap();
    }
}

bool SkillsPanel::PlayerIsDead() const { return _playerHealth && _playerHealth->IsDead(); }

void SkillsPanel::Mute() {
    // Does nothing if the sound setting is off (a missing one counts as on), so _muted stays false
    // and Unmute will not turn the sound on against that setting.
    if (_muted || eng::SettingsStore::GetInt(SoundOnKey, 1) != 1) return;
    eng::AudioSettings::SetMasterVolume(0);
    _muted = true;
}

void SkillsPanel::Unmute() {
    if (!_muted) return;
    _muted = false;
    eng::AudioSettings::SetMasterVolume(1);
}

}  // namespace game
