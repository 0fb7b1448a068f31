#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/loc/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/enemies/Enemy.h"
#include "game/frame/BuildIndex.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHealth.h"
#include "game/skills/Bonus.h"
#include "game/skills/SkillsPanel.h"
#include "game/ui/DeathPanel.h"
#include "game/ui/PausePanel.h"
#include "game/ui/SkillButton.h"
#include "game/ui/WeaponDescriptionPanel.h"
#include "game/ui/WeaponInfoItem.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/Weapon.h"
#include "support/game/InterfaceSceneTest.h"

using namespace eng;

namespace {

constexpr int CaveScene = 2;
constexpr int SnowScene = 8;
constexpr int FirstSnowLevel = 8;  // of the shipped chain

// The pause panel of the real level scenes, opened and used through the keys and taps a player has.
class PausePanelTest : public testsupport::InterfaceSceneTest {
protected:
    testsupport::LogCapture log;

    void SetUp() override {
        InterfaceSceneTest::SetUp();
        Random::InitState(12);
        levels.CurrentLevel = 0;
        runData.SetPlayerData(Assets::Get<game::PlayerData>("characters/Miner"));
    }
    void TearDown() override {
        InterfaceSceneTest::TearDown();
        Time::SetTimeScale(1);
        Localization::Shared().SetLanguage("en");
    }

    void AddBonuses(std::initializer_list<const char*> skills) {
        for (const char* skill : skills)
            runData.ActiveBonuses.push_back(&Assets::Get<game::Bonus>(std::string("skills/bonuses/") + skill));
    }
    void Press(Key key) {
        Input::SetKeyDown(key, true);
        Input::SetKeyDown(key, false);
        RunFrames(1);
    }
    game::PausePanel& Panel() { return *Active().FindObjectOfType<game::PausePanel>(true); }
    bool PanelOpen() { return Panel().GetGameObject().ActiveInHierarchy(); }
    GameObject& Part(const std::string& name) { return *Active().Find(name); }
    bool Shown(const std::string& name) { return Part(name).ActiveInHierarchy(); }
    std::string KeyOf(const std::string& label) { return Part(label).GetComponent<LocalizedText>()->Key(); }
    std::string TextOf(const std::string& label) { return Part(label).GetComponent<Text>()->GetText(); }
    int InfosOf(const std::string& line) {
        auto infos = log.Infos();
        return static_cast<int>(std::count(infos.begin(), infos.end(), line));
    }
};

TEST_F(PausePanelTest, OpeningTwiceMakesTheBonusButtonsOnceInTheOrderOfChoice) {
    AddBonuses({"AimBuff", "InjectionBuff", "ScavengerBuff"});
    SceneManager::Instance().LoadSceneNow(CaveScene);
    RunFrames(2);
    ASSERT_FALSE(PanelOpen());
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        Tap("PauseButton");
        ASSERT_TRUE(PanelOpen());
        auto buttons = Active().FindObjectsOfType<game::SkillButton>(true);
        ASSERT_EQ(buttons.size(), 3u);
        EXPECT_EQ(Panel().SkillButtons().size(), 3u);
        for (size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(Panel().SkillButtons()[i]->GetBonus(), runData.ActiveBonuses[i]);
            EXPECT_EQ(Panel().SkillButtons()[i]->GetGameObject().GetComponentsInChildren<Image>().back()->GetSprite(),
                      runData.ActiveBonuses[i]->SkillIcon());
        }
        Tap("ResumeButton");
        ASSERT_FALSE(PanelOpen());
    }
    EXPECT_EQ(InfosOf("paused"), 2);
    EXPECT_EQ(InfosOf("resumed"), 2);
}

TEST_F(PausePanelTest, AnOpenPanelStopsTimeAndTheKeysOrResumeStartItAgain) {
    SceneManager::Instance().LoadSceneNow(CaveScene);
    RunFrames(2);
    struct Way {
        Key Open;
        Key Close;
        bool TapResume;  // the resume button instead of the key
    };
    for (Way way : {Way{Key::P, Key::P, false}, Way{Key::Escape, Key::Escape, false}, Way{Key::PadStart, Key::PadStart, false},
                    Way{Key::P, Key::P, true}}) {
        SCOPED_TRACE(Input::NameOf(way.Open));
        Press(way.Open);
        ASSERT_TRUE(PanelOpen());
        EXPECT_EQ(Time::TimeScale(), 0);
        const double before = Time::TimeSinceStart();
        RunFrames(30);
        EXPECT_EQ(Time::TimeSinceStart(), before) << "the game's clock stands";
        if (way.TapResume) {
            Tap("ResumeButton");
        } else {
            Press(way.Close);
        }
        EXPECT_FALSE(PanelOpen());
        EXPECT_EQ(Time::TimeScale(), 1);
        RunFrames(5);
        EXPECT_GT(Time::TimeSinceStart(), before);
    }
}

// The fight of the snow cave of docs/running.md: the miner walks into a room and his pistol fires. While
// paused nothing moves or is hurt; after the resume the fight goes on. Seed 15's cave has enemies
// six seconds' walk up and left of the start.
TEST_F(PausePanelTest, APauseInTheMiddleOfAFightStopsEverythingAndTheFightGoesOnAfter) {
    levels.CurrentLevel = FirstSnowLevel;
    Random::InitState(15);
    SceneManager::Instance().LoadSceneNow(SnowScene);
    Input::PlayScript({{6, -0.85f, 0.5f}, {30, 0, 0}});
    game::PlayerHealth* player = Active().FindObjectOfType<game::PlayerHealth>();
    struct Snapshot {
        std::vector<Vector2> Positions;
        std::vector<int> Hp;
        bool operator==(const Snapshot&) const = default;
    };
    auto snapshot = [&] {
        Snapshot s;
        s.Positions.push_back(player->GetTransform().Position());
        s.Hp.push_back(player->HP());
        for (game::Enemy* enemy : Active().FindObjectsOfType<game::Enemy>(true)) {
            s.Positions.push_back(enemy->GetTransform().Position());
            s.Hp.push_back(enemy->Hp());
        }
        for (game::Bullet* bullet : Active().FindObjectsOfType<game::Bullet>()) s.Positions.push_back(bullet->GetTransform().Position());
        return s;
    };
    auto bulletsInFlight = [&] { return Active().FindObjectsOfType<game::Bullet>().size(); };
    // Into the fight: shots in the air and an enemy hurt.
    int enemyHits = 0;
    for (int frame = 0; frame < 600 && (bulletsInFlight() == 0 || enemyHits == 0); ++frame) {
        RunFrames(1);
        enemyHits = 0;
        for (game::Enemy* enemy : Active().FindObjectsOfType<game::Enemy>(true))
            enemyHits += enemy->Hp() < enemy->GetSettings().MaxHp;
    }
    ASSERT_GT(bulletsInFlight(), 0u) << "no fight to pause";
    ASSERT_GT(enemyHits, 0);

    Press(Key::P);
    ASSERT_TRUE(PanelOpen());
    const Snapshot paused = snapshot();
    for (int second = 0; second < 3; ++second) {
        RunFrames(60);
        EXPECT_TRUE(snapshot() == paused) << "something moved or was hurt " << second + 1 << " s into the pause";
    }
    Press(Key::P);
    ASSERT_FALSE(PanelOpen());
    RunFrames(60);
    EXPECT_FALSE(snapshot() == paused) << "the fight goes on after the resume";
}

TEST_F(PausePanelTest, ABonusAndAWeaponDescriptionExcludeEachOtherAndClosingHidesBoth) {
    AddBonuses({"AimBuff", "ScavengerBuff"});
    SceneManager::Instance().LoadSceneNow(CaveScene);
    RunFrames(2);
    Tap("PauseButton");
    EXPECT_FALSE(Shown("ItemDescriptionPanel"));
    EXPECT_FALSE(Shown("WeaponDescriptionPanel"));

    // Taps where the buttons are laid out.
    auto tapSkill = [&](size_t index) {
        Vector2 at = Panel().SkillButtons()[index]->GetComponent<RectTransform>()->ScreenPosition();
        EventSystem::PointerDown(0, at);
        EventSystem::PointerUp(0, at);
        RunFrames(1);
    };
    tapSkill(1);
    EXPECT_TRUE(Shown("ItemDescriptionPanel"));
    EXPECT_FALSE(Shown("WeaponDescriptionPanel"));
    EXPECT_EQ(KeyOf("ItemName"), "ScavengerBuffName");
    EXPECT_EQ(KeyOf("ItemDescription"), "ScavengerBuffDescription");
    EXPECT_EQ(TextOf("ItemName"), "Scavenger");

    Tap("WeaponInfoItem0");
    EXPECT_FALSE(Shown("ItemDescriptionPanel"));
    EXPECT_TRUE(Shown("WeaponDescriptionPanel"));
    EXPECT_EQ(KeyOf("WeaponName"), "PistolName");
    EXPECT_EQ(KeyOf("WeaponDescription"), "PistolDescription");
    EXPECT_EQ(TextOf("WeaponName"), "Pistol");

    tapSkill(0);
    EXPECT_TRUE(Shown("ItemDescriptionPanel"));
    EXPECT_FALSE(Shown("WeaponDescriptionPanel"));
    EXPECT_EQ(KeyOf("ItemName"), "AimBuffName");

    Tap("ResumeButton");
    Tap("PauseButton");
    EXPECT_FALSE(Shown("ItemDescriptionPanel")) << "the next opening shows neither";
    EXPECT_FALSE(Shown("WeaponDescriptionPanel"));
}

// A keyboard or pad player reaches every button of the panel: the row runs over the bonuses, the
// weapon items (an empty one is passed over) and the two buttons, and opens on resume.
TEST_F(PausePanelTest, KeysAndPadReachTheBonusesTheWeaponsAndTheButtons) {
    AddBonuses({"AimBuff", "ScavengerBuff"});
    runData.Weapons = {&Assets::Get<game::WeaponLoot>("weapons/Pistol")};
    SceneManager::Instance().LoadSceneNow(CaveScene);
    RunFrames(2);
    auto scaleOf = [&](const std::string& name) { return Part(name).GetTransform().LocalScale().x; };
    auto skillScale = [&](size_t index) { return Panel().SkillButtons()[index]->GetTransform().LocalScale().x; };

    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        Press(Key::P);
        ASSERT_TRUE(PanelOpen());
        EXPECT_GT(scaleOf("ResumeButton"), 1) << "the focus opens on resume";
        EXPECT_EQ(skillScale(0), 1);

        Press(Key::Left);  // the empty second item is passed over
        EXPECT_GT(scaleOf("WeaponInfoItem0"), 1);
        EXPECT_EQ(scaleOf("WeaponInfoItem1"), 1);
        EXPECT_EQ(scaleOf("ResumeButton"), 1) << "one focus at a time";
        Press(Key::Enter);
        EXPECT_TRUE(Shown("WeaponDescriptionPanel"));
        EXPECT_FALSE(Shown("ItemDescriptionPanel"));
        EXPECT_EQ(TextOf("WeaponName"), "Pistol");

        Press(Key::A);
        EXPECT_GT(skillScale(1), 1);
        Press(Key::Space);
        EXPECT_TRUE(Shown("ItemDescriptionPanel"));
        EXPECT_FALSE(Shown("WeaponDescriptionPanel"));
        EXPECT_EQ(TextOf("ItemName"), "Scavenger");

        Press(Key::Alpha1);  // the first bonus
        EXPECT_GT(skillScale(0), 1);
        Press(Key::PadA);
        EXPECT_EQ(KeyOf("ItemName"), "AimBuffName");
        EXPECT_EQ(Time::TimeScale(), 0) << "the pad's A works the panel, not the level";

        for (int step = 0; step < 3; ++step) Press(Key::PadDpadRight);  // the second bonus, the pistol, resume
        EXPECT_GT(scaleOf("ResumeButton"), 1);
        Press(Key::Right);
        EXPECT_GT(scaleOf("PauseMainMenuButton"), 1);
        Press(Key::Right);  // the row ends there
        EXPECT_GT(scaleOf("PauseMainMenuButton"), 1);
        Press(Key::Left);
        Press(Key::Enter);
        EXPECT_FALSE(PanelOpen());
        EXPECT_EQ(Time::TimeScale(), 1);
    }
    EXPECT_EQ(InfosOf("resumed"), 2);
}

TEST_F(PausePanelTest, WeaponItemsShowTheCarriedGunsAndAnEmptyItemDoesNothing) {
    struct Case {
        std::vector<const char*> Guns;
        std::vector<std::string> Icons;  // what the two items show: a weapon's name, or "" for nothing
    };
    const std::vector<Case> cases = {
        {{}, {"", ""}},
        {{"weapons/Pistol"}, {"Pistol", ""}},
        {{"weapons/Pistol", "weapons/Shotgun"}, {"Pistol", "Shotgun"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Guns.size()) + " guns");
        runData.Weapons.clear();
        for (const char* gun : c.Guns) runData.Weapons.push_back(&Assets::Get<game::WeaponLoot>(gun));
        SceneManager::Instance().LoadSceneNow(CaveScene);
        RunFrames(2);
        Tap("PauseButton");
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE("item " + std::to_string(i));
            auto* item = Part("WeaponInfoItem" + std::to_string(i)).GetComponent<game::WeaponInfoItem>();
            Image* icon = Part("WeaponInfoItem" + std::to_string(i) + "Icon").GetComponent<Image>();
            if (c.Icons[i].empty()) {
                EXPECT_EQ(item->GetWeapon(), nullptr);
                EXPECT_EQ(icon->GetColor().a, 0) << "an empty item shows nothing";
                const bool shown = Shown("WeaponDescriptionPanel");
                const std::string name = KeyOf("WeaponName");
                Tap("WeaponInfoItem" + std::to_string(i));
                EXPECT_EQ(Shown("WeaponDescriptionPanel"), shown) << "a tap on an empty item changes nothing";
                EXPECT_EQ(KeyOf("WeaponName"), name);
            } else {
                ASSERT_NE(item->GetWeapon(), nullptr);
                EXPECT_EQ(item->GetWeapon()->Loot()->WeaponName, c.Icons[i]);
                EXPECT_EQ(icon->GetSprite(), item->GetWeapon()->Icon());
                EXPECT_EQ(icon->GetColor(), Color::White());
                Tap("WeaponInfoItem" + std::to_string(i));
                EXPECT_TRUE(Shown("WeaponDescriptionPanel"));
                EXPECT_EQ(TextOf("WeaponName"), c.Icons[i]);
                EXPECT_EQ(TextOf("DamageValue"), std::to_string(item->GetWeapon()->Damage()));
            }
        }
        Tap("ResumeButton");
    }
}

TEST_F(PausePanelTest, TheAttackIntervalReadsWithADotInEveryLanguage) {
    struct Case {
        float Seconds;
        const char* Shown;
    };
    for (Case c : {Case{0.5f, "0.5"}, Case{0.4f, "0.4"}, Case{1, "1"}, Case{0.35f, "0.35"}, Case{0.05f, "0.05"}})
        EXPECT_EQ(game::WeaponDescriptionPanel::FormatSeconds(c.Seconds), c.Shown);

    runData.Weapons = {&Assets::Get<game::WeaponLoot>("weapons/Pistol")};
    SceneManager::Instance().LoadSceneNow(CaveScene);
    RunFrames(2);
    const float interval = Active().FindObjectOfType<game::Inventory>()->Weapons()[1]->AttackSpeed();
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        Localization::Shared().SetLanguage(language);
        Tap("PauseButton");
        Tap("WeaponInfoItem0");
        EXPECT_EQ(TextOf("AttackIntervalValue"), game::WeaponDescriptionPanel::FormatSeconds(interval));
        EXPECT_NE(TextOf("AttackIntervalValue").find('.'), std::string::npos);
        EXPECT_EQ(TextOf("WeaponName"), std::string(language) == "en" ? "Pistol" : "Пистолет");
        Tap("ResumeButton");
    }
}

TEST_F(PausePanelTest, ThePanelReopensWhereTheSceneRestsIt) {
    SceneManager::Instance().LoadSceneNow(CaveScene);
    RunFrames(2);
    auto* rect = Panel().GetComponent<RectTransform>();
    const Vector2 rest = rect->AnchoredPosition();
    Tap("PauseButton");
    rect->SetAnchoredPosition({300, -200});  // slid away while open
    Tap("ResumeButton");
    EXPECT_EQ(rect->AnchoredPosition(), rest);
    Tap("PauseButton");
    EXPECT_EQ(rect->AnchoredPosition(), rest);
}

TEST_F(PausePanelTest, NoPauseOverTheDeathPanelOrTheCardPanel) {
    SceneManager::Instance().LoadSceneNow(CaveScene);
    RunFrames(2);
    for (GameObject* cover : {&Active().FindObjectOfType<game::DeathPanel>(true)->GetGameObject(),
                              &Active().FindObjectOfType<game::SkillsPanel>(true)->GetGameObject()}) {
        SCOPED_TRACE(cover->Name);
        cover->SetActive(true);
        Press(Key::P);
        Press(Key::PadStart);
        EXPECT_FALSE(PanelOpen());
        EXPECT_EQ(Time::TimeScale(), 1);
        cover->SetActive(false);
    }
    EXPECT_EQ(InfosOf("paused"), 0);
}

TEST_F(PausePanelTest, LeavingWhilePausedStartsTheNextSceneAtNormalSpeed) {
    for (const char* button : {"PauseMainMenuButton", ""}) {
        SCOPED_TRACE(button);
        SceneManager::Instance().LoadSceneNow(CaveScene);
        RunFrames(2);
        Press(Key::P);
        ASSERT_EQ(Time::TimeScale(), 0);
        if (*button) {
            Tap(button);
        } else {
            // A load that does not go through the switcher's time reset.
            SceneManager::Instance().LoadScene(game::BuildIndex::Final);
            RunFrames(1);
        }
        EXPECT_NE(ActiveIndex(), CaveScene);
        EXPECT_EQ(Time::TimeScale(), 1);
    }
}

}  // namespace
