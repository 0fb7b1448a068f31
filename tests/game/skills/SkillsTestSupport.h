#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/BuildIndex.h"
#include "game/frame/SceneSwitcher.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerWeaponHolder.h"
#include "game/player/PlayersMoney.h"
#include "game/scenes/PlayerBuilder.h"
#include "game/scenes/SkillsPanelBuilder.h"
#include "game/skills/Bonus.h"
#include "game/skills/BonusesDatabase.h"
#include "game/skills/PlayerSkills.h"
#include "game/skills/SkillCard.h"
#include "game/skills/SkillsPanel.h"
#include "game/weapons/WeaponPrefabs.h"
#include "support/BonusFlagsSupport.h"
#include "support/GameTestSupport.h"

namespace skills_test {

// Levels of a run in small: a level scene holds the real player (built as the levels build it), a
// scene switcher and the real card panel over a database the test fills; the map of levels and a
// secret room are empty scenes that only mark where the panel led. The run data is the test's own.
class SkillsLevelTest : public testsupport::SceneTest {
protected:
    static constexpr int LevelIndex = 910;
    static constexpr int SecretIndex = 911;

    game::PlayerData runData;
    game::BonusesDatabase database;
    std::vector<std::unique_ptr<game::Bonus>> bonuses;
    int slots = 3;

    game::Player* player = nullptr;
    game::PlayerHealth* health = nullptr;
    game::PlayerMovement* movement = nullptr;
    game::PlayersMoney* money = nullptr;
    game::PlayerWeaponHolder* holder = nullptr;
    game::Inventory* inventory = nullptr;
    game::PlayerSkills* skills = nullptr;
    game::SceneSwitcher* switcher = nullptr;
    game::SkillsPanel* panel = nullptr;

    void SetUp() override {
        SceneTest::SetUp();
        game::RegisterWeaponPrefabs();
        eng::Random::InitState(7);
        eng::SettingsStore::DeleteAll();
        eng::AudioSettings::SetMasterVolume(1);
        auto& scenes = eng::SceneManager::Instance();
        scenes.Register(game::BuildIndex::LevelMap, "MapStandIn", [](eng::Scene&) {});
        scenes.Register(SecretIndex, "SecretStandIn", [](eng::Scene&) {});
        runData.CurrentHP = 5;
        runData.MaxHP = 10;
        runData.Coins = 7;
    }
    void TearDown() override {
        SceneTest::TearDown();
        eng::AudioSettings::SetMasterVolume(1);
        eng::SettingsStore::DeleteAll();
    }

    game::Bonus& MakeBonus(const std::string& skillName, bool applyOnce) {
        bonuses.push_back(std::make_unique<game::Bonus>(skillName, applyOnce, eng::SpriteLibrary::Find("skill_" + skillName)));
        return *bonuses.back();
    }
    // The database lists these bonuses, in this order.
    void Offer(std::initializer_list<game::Bonus*> offered) { database = game::BonusesDatabase(offered); }

    // A new level of the run starts: its player takes over the run data.
    void LoadLevel() {
        LoadScene(
            [this](eng::Scene& s) {
                switcher = &s.CreateObject("SceneSwitcher").AddComponent<game::SceneSwitcher>(nullptr);
                game::PlayerBuildSettings settings;
                settings.RunData = &runData;
                settings.ArrowsPool = game::AddPlayerBulletPools(s, 4, 2).Bullets;
                game::PlayerObjects p = game::BuildPlayer(s, settings);
                player = p.Player;
                health = p.Health;
                movement = p.Movement;
                money = p.Money;
                holder = p.WeaponHolder;
                inventory = p.Inventory;
                game::SkillsPanelBuildSettings cards;
                cards.Database = &database;
                cards.CardSlots = slots;
                panel = &game::BuildSkillsPanel(s, cards);
            },
            LevelIndex);
        skills = player->GetPlayerSkills();
        // The level's first frame, where the deferred skill calls of the repeatable bonuses run.
        RunFrames(1);
    }

    game::BonusFlags& Flags() const { return testsupport::BonusFlagsOf(*player); }

    // What the exits do: switch the panel on, then show it.
    void ShowAfterExit() {
        panel->GetGameObject().SetActive(true);
        panel->Show(*player, *switcher);
    }
    // What the secret entrance does: show the panel, then switch it on.
    void ShowAfterSecretEntrance(int sceneId) {
        panel->Show(*player, *switcher, sceneId);
        panel->GetGameObject().SetActive(true);
    }

    game::SkillCard& Card(size_t slot) const { return *panel->SkillCards().at(slot); }
    // A tap, as the pointer would give it.
    static void Tap(game::SkillCard& card) { card.Button()->Click(); }
    void TapNextLevel() const { panel->NextLevelButton()->GetComponent<eng::Button>()->Click(); }
    float CardX(size_t slot) const { return Card(slot).GetComponent<eng::RectTransform>()->AnchoredPosition().x; }

    // Picks the card of `bonus` and presses the next-level button.
    void Choose(const game::Bonus& bonus) {
        for (game::SkillCard* card : panel->SkillCards())
            if (card->GetGameObject().ActiveSelf() && card->GetBonus() == &bonus) {
                Tap(*card);
                TapNextLevel();
                return;
            }
        FAIL() << "no card of " << bonus.SkillName() << " was dealt";
    }
};

}  // namespace skills_test
