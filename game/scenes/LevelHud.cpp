#include "game/scenes/LevelHud.h"

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonRowKeys.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/core/Prefab.h"
#include "engine/loc/LocalizedText.h"
#include "game/player/PlayerData.h"
#include "game/scenes/InterfaceWidgets.h"
#include "game/ui/AbilityButton.h"
#include "game/ui/BossUI.h"
#include "game/ui/BulletsPanel.h"
#include "game/ui/DeathPanel.h"
#include "game/ui/EnemiesCounterPanel.h"
#include "game/ui/EnemyHealthbar.h"
#include "game/ui/FillBar.h"
#include "game/ui/KeyedLabel.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/MoneyPanel.h"
#include "game/ui/PauseButton.h"
#include "game/ui/PausePanel.h"
#include "game/ui/PlayerStatsUI.h"
#include "game/ui/SkillButton.h"
#include "game/ui/WeaponDescriptionPanel.h"
#include "game/ui/WeaponInfoItem.h"
#include "game/ui/WeaponsInfoPanel.h"

namespace game {

namespace {

using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::RectTransform;
using eng::Text;
using eng::TextAnchor;
using eng::Vector2;

constexpr int HudSortingOrder = 10;
constexpr int EnemyBarsSortingOrder = 5;  // under the level's panels

constexpr Color LabelColor{0.96f, 0.94f, 0.88f, 1};
constexpr Color ShadeColor{0.05f, 0.05f, 0.07f, 0.7f};
constexpr Color HpColor{0.84f, 0.2f, 0.25f, 1};
constexpr Color BossColor{0.75f, 0.15f, 0.55f, 1};
constexpr Color ButtonColor{0.85f, 0.62f, 0.22f, 1};
constexpr Color DeathShade{0.03f, 0.01f, 0.02f, 0.8f};
constexpr Color PauseShade{0.02f, 0.02f, 0.05f, 0.72f};
constexpr Color WindowColor{0.1f, 0.09f, 0.12f, 1};
constexpr Color TitleColor{1, 0.85f, 0.45f, 1};
constexpr Color DescriptionColor{0.88f, 0.88f, 0.94f, 1};

// Keys of the game's own table for the fixed labels.
constexpr const char* EnemiesLeftKey = "EnemiesLeft";
constexpr const char* BossKey = "Boss";
constexpr const char* YouDiedKey = "YouDied";
constexpr const char* CreditsKey = "Credits";
constexpr const char* RestartKey = "Restart";
constexpr const char* MainMenuKey = "MainMenu";
constexpr const char* PauseKey = "Pause";
constexpr const char* ResumeKey = "Resume";
constexpr const char* SkillsKey = "Skills";
constexpr const char* WeaponsKey = "Weapons";
constexpr const char* DamageKey = "Damage";
constexpr const char* AttackIntervalKey = "AttackInterval";

// The pause panel's rows of bonus buttons and its weapon items.
constexpr int SkillsColumns = 6;
constexpr float SkillButtonSize = 60;
constexpr float SkillButtonStep = 70;
constexpr int WeaponItems = 2;  // the inventory's slots after the pickaxe
constexpr float WeaponItemSize = 96;
// The frame around the focused bonus, weapon or button: it stands this far outside the button.
constexpr Color FocusMarkColor{0.96f, 0.96f, 1, 1};
constexpr float FocusMarkOutset = 7;
constexpr float FocusMarkThickness = 4;

// `anchor` is a fraction of the parent, {0, 1} being its top left corner and {1, 0} its bottom
// right; `position` leads from there to the widget's own pivot, with y growing upwards. So anchor
// {0, 1}, pivot {0, 1} and position {14, -12} put the widget's top left corner 14 right of and 12
// below the parent's.
GameObject& Widget(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                   Vector2 pivot = {0.5f, 0.5f}) {
    GameObject& widget = parent.CreateChild(name);
    RectTransform::AddAnchored(widget, anchor, size, position, pivot);
    return widget;
}

Image& Icon(GameObject& parent, const std::string& name, const char* sprite, Vector2 anchor, Vector2 size,
            Vector2 position, Vector2 pivot = {0.5f, 0.5f}) {
    auto& image = Widget(parent, name, anchor, size, position, pivot).AddComponent<Image>(eng::SpriteLibrary::Find(sprite));
    image.PreserveAspect = true;
    // Icons are decoration: a press on one must not stop there, but go to whatever takes presses
    // around it.
    image.RaycastTarget = false;
    return image;
}

Text& Label(GameObject& object, const std::string& text, float fontSize, TextAnchor alignment = TextAnchor::MiddleLeft) {
    auto& label = object.AddComponent<Text>(text, fontSize, alignment);
    label.SetColor(LabelColor);
    // Without wrapping, a long number or translation stays on one line and may run past its box,
    // so the alignment decides to which side it grows.
    label.WordWrap = false;
    return label;
}

// A fixed label: the game's table translates `key` in the selected language.
Text& FixedLabel(GameObject& object, const char* key, float fontSize, TextAnchor alignment = TextAnchor::MiddleLeft) {
    // The key itself is the first text. LocalizationText goes on the same object as the Text it
    // serves.
    Text& label = Label(object, key, fontSize, alignment);
    object.AddComponent<LocalizationText>(key);
    return label;
}

// A dark backing with a filled image over it, less a margin.
Image& BarFill(GameObject& bar, Color color) {
    bar.AddComponent<Image>(nullptr, ShadeColor).RaycastTarget = false;
    GameObject& fillObject = bar.CreateChild("Fill");
    // The margin is 3 on each side: a bar of 260 by 34 leaves a fill of 254 by 28, framed by the
    // dark backing.
    RectTransform::AddStretched(fillObject, 3, 3, 3, 3);
    auto& fill = fillObject.AddComponent<Image>(nullptr, color);
    // The bar shrinks by its fill amount and not by its size, so the rectangle stays stretched and
    // the owner needs only the Image to show a value.
    fill.SetFilled(eng::FillMethod::Horizontal, eng::FillOrigin::Left);
    fill.RaycastTarget = false;
    return fill;
}

eng::Button& ButtonWithLabel(GameObject& parent, const std::string& name, const char* key, Vector2 anchor, Vector2 size,
                             Vector2 position) {
    GameObject& object = Widget(parent, name, anchor, size, position);
    // Unlike the icons and bars, this image keeps taking presses, since it is the surface of the
    // button.
    object.AddComponent<Image>(nullptr, ButtonColor);
    auto& button = object.AddComponent<eng::Button>();
    GameObject& caption = object.CreateChild("Label");
    RectTransform::AddStretched(caption);
    // The dark caption replaces the light label colour, which would be hard to read on the orange
    // button.
    FixedLabel(caption, key, 30, TextAnchor::MiddleCenter).SetColor({0.12f, 0.08f, 0.04f, 1});
    return button;
}

// Hit points: a heart and a bar with "hp/max".
FillBar& BuildHpBar(GameObject& stats) {
    Icon(stats, "HpIcon", "loot_heal", {0, 1}, {40, 40}, {10, -8}, {0, 1});
    // The icon covers 10 to 50 across, so the bar at 62 leaves a gap of 12. Both have their middle
    // 28 below the panel's top: 8 + 40 / 2 for the icon, 11 + 34 / 2 for the bar.
    GameObject& bar = Widget(stats, "HpBar", {0, 1}, {260, 34}, {62, -11}, {0, 1});
    Image& fill = BarFill(bar, HpColor);
    GameObject& textObject = bar.CreateChild("Text");
    // Made after the fill, so the numbers are drawn over it.
    RectTransform::AddStretched(textObject);
    Text& text = Label(textObject, "", 24, TextAnchor::MiddleCenter);
    return bar.AddComponent<FillBar>(FillBar::Settings{&text, &fill});
}

// An icon with a number beside it, one row of the stats column; the row carries the panel.
template <class Panel>
Panel& NumberRow(GameObject& stats, const std::string& name, const char* sprite, float top) {
    // `top` is the row's offset from the panel's upper edge, so it is negative. Rows are 36 high
    // and must be spaced by more than that.
    GameObject& row = Widget(stats, name, {0, 1}, {260, 36}, {10, top}, {0, 1});
    Icon(row, "Icon", sprite, {0, 0.5f}, {34, 34}, {3, 0}, {0, 0.5f});
    Text& number = Label(Widget(row, "Text", {0, 0.5f}, {200, 36}, {52, 0}, {0, 0.5f}), "", 30);
    // A panel used with this template needs a nested Settings that can be built from just a
    // pointer to a Text.
    return row.AddComponent<Panel>(typename Panel::Settings{&number});
}

EnemiesCounterPanel& BuildEnemiesLeft(GameObject& canvas) {
    GameObject& panel = Widget(canvas, "EnemiesCounterPanel", {0.5f, 1}, {320, 76}, {0, -14}, {0.5f, 1});
    panel.AddComponent<Image>(nullptr, ShadeColor).RaycastTarget = false;
    FixedLabel(Widget(panel, "EnemiesLeftTitle", {0.5f, 1}, {300, 30}, {0, -4}, {0.5f, 1}), EnemiesLeftKey, 22,
               TextAnchor::MiddleCenter);
    // The count grows to the right of the skull, from "0/0" to "99/99".
    Icon(panel, "Icon", "ui_skull", {0.5f, 0}, {30, 30}, {-50, 8}, {0.5f, 0});
    // The left pivot fixes where the number begins: the skull ends at -35 from the middle and the
    // count starts at -26, whatever its length. Its top, 4 + 38 = 42 above the panel's bottom,
    // just meets the title's lower edge at 76 - 34.
    GameObject& countObject = Widget(panel, "Count", {0.5f, 0}, {140, 38}, {-26, 4}, {0, 0});
    Text& count = Label(countObject, "0/0", 32);  // a cave without enemies never counts
    return panel.AddComponent<EnemiesCounterPanel>(EnemiesCounterPanel::Settings{&count});
}

BossUI& BuildBossBar(GameObject& canvas, BaseBoss* boss) {
    // At the bottom: the top holds the enemies left and the credits counter.
    GameObject& panel = Widget(canvas, "BossUI", {0.5f, 0}, {640, 64}, {0, 24}, {0.5f, 0});
    FixedLabel(Widget(panel, "BossTitle", {0.5f, 1}, {640, 28}, {0, 0}, {0.5f, 1}), BossKey, 24, TextAnchor::MiddleCenter);
    GameObject& bar = Widget(panel, "Bar", {0.5f, 0}, {640, 28}, {0, 0}, {0.5f, 0});
    Image& fill = BarFill(bar, BossColor);
    return panel.AddComponent<BossUI>(BossUI::Settings{boss, &fill});
}

// The ability's charge sweeps round its icon; hidden when the character has no ability.
AbilityButton& BuildAbilityButton(GameObject& canvas) {
    GameObject& object = Widget(canvas, "AbilityButton", {1, 0}, {120, 120}, {-40, 24}, {1, 0});
    object.AddComponent<Image>(eng::SpriteLibrary::Find("circle"), ShadeColor);
    auto& button = object.AddComponent<eng::Button>();
    GameObject& iconObject = object.CreateChild("Icon");
    RectTransform::AddStretched(iconObject, 14, 14, 14, 14);
    auto& icon = iconObject.AddComponent<Image>(eng::SpriteLibrary::Find("circle"), ButtonColor);
    icon.SetFilled(eng::FillMethod::Radial360, eng::FillOrigin::RadialTop);
    icon.RaycastTarget = false;
    AddKeyHint(object, "Q");
    auto& ability = object.AddComponent<AbilityButton>(AbilityButton::Settings{&icon});
    button.OnClick.Add(&ability, &AbilityButton::Cast);
    // Q, or the pad's X; an uncharged button takes the key as it takes a tap: not at all.
    object.AddComponent<eng::ButtonShortcut>(eng::ButtonShortcut::Settings{eng::Action::Ability});
    return ability;
}

// Over the whole screen, so that nothing under it takes a press.
DeathPanel& BuildDeathPanel(GameObject& canvas, SceneSwitcher* switcher) {
    GameObject& panel = canvas.CreateChild("DeathPanel");
    RectTransform::AddStretched(panel);
    panel.AddComponent<Image>(nullptr, DeathShade);
    Icon(panel, "Skull", "ui_skull", {0.5f, 0.5f}, {96, 96}, {0, 190});
    FixedLabel(Widget(panel, "DeathTitle", {0.5f, 0.5f}, {800, 80}, {0, 100}), YouDiedKey, 64, TextAnchor::MiddleCenter)
        .SetColor({0.95f, 0.35f, 0.3f, 1});

    GameObject& credits = Widget(panel, "Credits", {0.5f, 0.5f}, {700, 52}, {0, 20});
    FixedLabel(Widget(credits, "CreditsTitle", {0.5f, 0.5f}, {300, 52}, {-60, 0}, {1, 0.5f}), CreditsKey, 34,
               TextAnchor::MiddleRight);
    Icon(credits, "Icon", "loot_credit", {0.5f, 0.5f}, {40, 40}, {-30, 0});
    Text& total = Label(Widget(credits, "Total", {0.5f, 0.5f}, {140, 52}, {0, 0}, {0, 0.5f}), "0", 36);
    Text& gain = Label(Widget(credits, "Gain", {0.5f, 0.5f}, {160, 52}, {130, 0}, {0, 0.5f}), "", 32);
    gain.SetColor({0.55f, 0.9f, 0.5f, 1});

    auto& death = panel.AddComponent<DeathPanel>(DeathPanel::Settings{&total, &gain, switcher});
    eng::Button& restart = ButtonWithLabel(panel, "RestartButton", RestartKey, {0.5f, 0.5f}, {300, 84}, {-170, -110});
    restart.OnClick.Add(&death, &DeathPanel::Restart);
    eng::Button& menu = ButtonWithLabel(panel, "MainMenuButton", MainMenuKey, {0.5f, 0.5f}, {300, 84}, {170, -110});
    menu.OnClick.Add(&death, &DeathPanel::ToMainMenu);
    // Left and right (or 1 and 2) choose, Enter, Space or the pad's A press; the restart stands first.
    panel.AddComponent<eng::ButtonRowKeys>(eng::ButtonRowKeys::Settings{{&restart, &menu}});
    panel.SetActive(false);
    return death;
}

// One bonus of the run on the pause panel: its icon on a dark square that takes the tap.
eng::Prefab SkillButtonTemplate() {
    return {"SkillButton", [](GameObject& root) {
                RectTransform::AddAnchored(root, {0, 1}, {SkillButtonSize, SkillButtonSize}, {}, {0, 1});
                root.AddComponent<Image>(nullptr, ShadeColor);
                auto& button = root.AddComponent<eng::Button>();
                GameObject& iconObject = root.CreateChild("Icon");
                RectTransform::AddStretched(iconObject, 6, 6, 6, 6);
                auto& icon = iconObject.AddComponent<Image>();
                icon.PreserveAspect = true;
                icon.RaycastTarget = false;
                root.AddComponent<SkillButton>(SkillButton::Settings{&icon, &button});
            }};
}

// A label of the localization package, for names and descriptions; empty until a key is set.
eng::LocalizedText& KeyedText(GameObject& object, float fontSize, TextAnchor alignment, Color color) {
    Text& text = Label(object, "", fontSize, alignment);
    text.SetColor(color);
    text.WordWrap = true;
    return AddKeyedLabel(text);
}

// A fixed caption and a value beside it, one row of the weapon description.
Text& ValueRow(GameObject& parent, const std::string& name, const char* key, Vector2 position) {
    GameObject& row = Widget(parent, name, {0.5f, 0}, {360, 40}, position);
    FixedLabel(Widget(row, name + "Caption", {0, 0.5f}, {250, 40}, {0, 0}, {0, 0.5f}), key, 26).SetColor(DescriptionColor);
    return Label(Widget(row, name + "Value", {1, 0.5f}, {100, 40}, {0, 0}, {1, 0.5f}), "", 28, TextAnchor::MiddleRight);
}

// A light frame a little outside its parent's edges, for the keys' row to put around the focused
// button: the pause panel's dark squares barely change when they only grow.
GameObject& FocusMark(GameObject& parent) {
    GameObject& mark = parent.CreateChild("FocusMark");
    const float out = -FocusMarkOutset;
    RectTransform::AddStretched(mark, out, out, out, out);
    struct Side {
        const char* Name;
        Vector2 AnchorMin, AnchorMax, Size;
    };
    const float t = FocusMarkThickness;
    for (const Side& side : {Side{"Top", {0, 1}, {1, 1}, {0, t}}, Side{"Bottom", {0, 0}, {1, 0}, {0, t}},
                             Side{"Left", {0, 0}, {0, 1}, {t, 0}}, Side{"Right", {1, 0}, {1, 1}, {t, 0}}}) {
        GameObject& bar = mark.CreateChild(side.Name);
        auto& rect = bar.AddComponent<RectTransform>(side.AnchorMin, side.AnchorMax,
                                                     Vector2{(side.AnchorMin.x + side.AnchorMax.x) / 2,
                                                             (side.AnchorMin.y + side.AnchorMax.y) / 2},
                                                     side.Size);
        rect.SetAnchoredPosition({});
        bar.AddComponent<Image>(nullptr, FocusMarkColor).RaycastTarget = false;
    }
    mark.SetActive(false);
    return mark;
}

// Over the whole screen, so that nothing under it takes a press: the bonuses of the run on the left,
// the weapons on the right, the description of the tapped one under them, and the two buttons.
PausePanel& BuildPausePanel(GameObject& canvas, SceneSwitcher* switcher) {
    GameObject& panel = canvas.CreateChild("PausePanel");
    RectTransform::AddStretched(panel);
    panel.AddComponent<Image>(nullptr, PauseShade);
    GameObject& window = Widget(panel, "Window", {0.5f, 0.5f}, {960, 600}, {0, 0});
    window.AddComponent<Image>(nullptr, WindowColor);
    FixedLabel(Widget(window, "PauseTitle", {0.5f, 1}, {600, 70}, {0, -12}, {0.5f, 1}), PauseKey, 52,
               TextAnchor::MiddleCenter)
        .SetColor(TitleColor);

    FixedLabel(Widget(window, "SkillsTitle", {0, 1}, {420, 40}, {40, -90}, {0, 1}), SkillsKey, 30).SetColor(TitleColor);
    GameObject& skillsList = Widget(window, "SkillsList", {0, 1}, {SkillsColumns * SkillButtonStep, 2 * SkillButtonStep},
                                    {40, -140}, {0, 1});
    FixedLabel(Widget(window, "WeaponsTitle", {1, 1}, {380, 40}, {-40, -90}, {1, 1}), WeaponsKey, 30).SetColor(TitleColor);
    GameObject& weaponsObject = Widget(window, "WeaponsInfoPanel", {1, 1}, {380, WeaponItemSize}, {-40, -140}, {1, 1});

    // The bonus text box and the weapon description share the space under the lists.
    GameObject& itemBox = Widget(window, "ItemDescriptionPanel", {0.5f, 0.5f}, {880, 170}, {0, -60});
    itemBox.AddComponent<Image>(nullptr, ShadeColor).RaycastTarget = false;
    eng::LocalizedText& itemName =
        KeyedText(Widget(itemBox, "ItemName", {0.5f, 1}, {840, 48}, {0, -8}, {0.5f, 1}), 34, TextAnchor::MiddleCenter, TitleColor);
    eng::LocalizedText& itemDescription = KeyedText(Widget(itemBox, "ItemDescription", {0.5f, 1}, {820, 100}, {0, -60}, {0.5f, 1}),
                                                    26, TextAnchor::UpperCenter, DescriptionColor);
    itemBox.SetActive(false);

    GameObject& weaponBox = Widget(window, "WeaponDescriptionPanel", {0.5f, 0.5f}, {880, 170}, {0, -60});
    weaponBox.AddComponent<Image>(nullptr, ShadeColor).RaycastTarget = false;
    WeaponDescriptionPanel::Settings weaponTexts;
    weaponTexts.WeaponName = &KeyedText(Widget(weaponBox, "WeaponName", {0.5f, 1}, {840, 48}, {0, -8}, {0.5f, 1}), 34,
                                        TextAnchor::MiddleCenter, TitleColor);
    weaponTexts.WeaponDescription = &KeyedText(Widget(weaponBox, "WeaponDescription", {0.5f, 1}, {820, 60}, {0, -58}, {0.5f, 1}),
                                               26, TextAnchor::UpperCenter, DescriptionColor);
    weaponTexts.DamageText = &ValueRow(weaponBox, "Damage", DamageKey, {-210, 30});
    weaponTexts.ShootingSpeedText = &ValueRow(weaponBox, "AttackInterval", AttackIntervalKey, {210, 30});
    auto& weaponDescription = weaponBox.AddComponent<WeaponDescriptionPanel>(weaponTexts);
    weaponBox.SetActive(false);

    PausePanel::Settings settings;
    settings.SkillsList = &skillsList;
    settings.ItemDescriptionPanel = &itemBox;
    settings.WeaponDescriptionPanel = &weaponDescription;
    settings.SkillButtonPrefab = SkillButtonTemplate();
    settings.ItemName = &itemName;
    settings.ItemDescription = &itemDescription;
    settings.SceneSwitcher = switcher;
    settings.RunData = &eng::Assets::Get<PlayerData>("characters/RunData");  // what the level's player loads
    settings.SkillsColumns = SkillsColumns;
    settings.SkillButtonSpacing = {SkillButtonStep, SkillButtonStep};
    // The items find the panel they sit on by themselves.
    WeaponsInfoPanel::Settings weapons;
    for (int i = 0; i < WeaponItems; ++i) {
        float x = -(WeaponItems - 1 - i) * (WeaponItemSize + 14);
        const std::string name = "WeaponInfoItem" + std::to_string(i);
        GameObject& item = Widget(weaponsObject, name, {1, 0.5f}, {WeaponItemSize, WeaponItemSize}, {x, 0}, {1, 0.5f});
        item.AddComponent<Image>(nullptr, ShadeColor);
        auto& button = item.AddComponent<eng::Button>();
        GameObject& iconObject = item.CreateChild(name + "Icon");
        RectTransform::AddStretched(iconObject, 10, 10, 10, 10);
        auto& icon = iconObject.AddComponent<Image>(nullptr, Color{1, 1, 1, 0});  // empty until a weapon fills it
        icon.PreserveAspect = true;
        icon.RaycastTarget = false;
        weapons.WeaponInfoItems.push_back(&item.AddComponent<WeaponInfoItem>(WeaponInfoItem::Settings{nullptr, &icon, &button}));
    }
    settings.WeaponInfoPanel = &weaponsObject.AddComponent<WeaponsInfoPanel>(std::move(weapons));

    eng::Button& resume = ButtonWithLabel(window, "ResumeButton", ResumeKey, {0.5f, 0}, {300, 72}, {-170, 56});
    eng::Button& menu = ButtonWithLabel(window, "PauseMainMenuButton", MainMenuKey, {0.5f, 0}, {300, 72}, {170, 56});
    // Left and right (or 1/2/3 for the first bonuses) walk the bonuses, the weapons and the two buttons;
    // Enter, Space or the pad's A press. The focus opens on resume; the panel fills the row when it
    // has made its bonus buttons.
    eng::ButtonRowKeys::Settings keys{{&resume, &menu}};
    keys.FocusMark = &FocusMark(resume.GetGameObject());
    settings.Keys = &panel.AddComponent<eng::ButtonRowKeys>(keys);
    settings.Buttons = {&resume, &menu};
    auto* pausePanel = &panel.AddComponent<PausePanel>(settings);
    resume.OnClick.Add(pausePanel, &PausePanel::Resume);
    menu.OnClick.Add(pausePanel, &PausePanel::ToMainMenu);
    panel.SetActive(false);
    return *pausePanel;
}

// At the top right, under the weapon slots.
PauseButton& BuildPauseButton(GameObject& safe, PausePanel& pausePanel) {
    GameObject& object = Widget(safe, "PauseButton", {1, 1}, {72, 72}, {-14, -120}, {1, 1});
    object.AddComponent<Image>(nullptr, ShadeColor);
    auto& button = object.AddComponent<eng::Button>();
    GameObject& iconObject = object.CreateChild("Icon");
    RectTransform::AddStretched(iconObject, 12, 12, 12, 12);
    auto& icon = iconObject.AddComponent<Image>(eng::SpriteLibrary::Find("ui_pause"));
    icon.PreserveAspect = true;
    icon.RaycastTarget = false;
    return object.AddComponent<PauseButton>(PauseButton::Settings{&pausePanel, &button});
}

}  // namespace

UIInstaller::Links LevelHudObjects::InstallerLinks() const {
    UIInstaller::Links links;
    links._interactButton = Interact;
    links._inventoryPanel = Inventory;
    links._openItemPanel = OpenItem;
    links._deathPanel = Death;
    return links;
}

LevelHudObjects BuildLevelHud(eng::Scene& scene, const LevelHudSettings& settings) {
    LevelHudObjects hud;
    // The panels keep to the screen's safe area; the death panel's shade covers the whole screen.
    GameObject& safe = AddSafeCanvas(scene, "LevelCanvas", HudSortingOrder);
    GameObject& canvas = safe.GetTransform().Parent()->GetGameObject();
    hud.Canvas = canvas.GetComponent<eng::Canvas>();
    hud.SafeArea = &safe;

    hud.Joystick = &AddMovementJoystick(safe);
    GameObject& stats = Widget(safe, "PlayerStats", {0, 1}, {340, 150}, {14, -12}, {0, 1});
    stats.AddComponent<Image>(nullptr, ShadeColor).RaycastTarget = false;
    hud.HpBar = &BuildHpBar(stats);
    hud.Stats = &stats.AddComponent<PlayerStatsUI>(PlayerStatsUI::Settings{hud.HpBar, nullptr, nullptr});
    hud.Money = &NumberRow<MoneyPanel>(stats, "MoneyPanel", "loot_coin", -60);
    hud.Bullets = &NumberRow<BulletsPanel>(stats, "BulletsPanel", "loot_ammo", -104);

    if (settings.ShowEnemiesLeft) hud.EnemiesLeft = &BuildEnemiesLeft(safe);
    if (settings.Boss) hud.BossBar = &BuildBossBar(safe, settings.Boss);
    hud.CreditsPanel = &AddCreditsFloatingPanel(safe);
    hud.Inventory = &AddInventoryPanel(safe, settings.PickaxeShown);
    hud.Ability = &BuildAbilityButton(safe);
    hud.Interact = &AddInteractButton(safe);
    hud.OpenItem = &AddOpenItemPanel(safe);
    hud.Pause = &BuildPausePanel(canvas, settings.Switcher);
    hud.PauseButton = &BuildPauseButton(safe, *hud.Pause);
    // Last, over everything else.
    hud.Death = &BuildDeathPanel(canvas, settings.Switcher);
    return hud;
}

BossUI& AddBossBar(LevelHudObjects& hud, BaseBoss& boss) {
    hud.BossBar = &BuildBossBar(*hud.SafeArea, &boss);
    return *hud.BossBar;
}

EnemyHealthbar& AddEnemyHealthbar(GameObject& enemy) {
    // A child of the enemy, so the bar belongs to that object and goes when it is destroyed.
    GameObject& canvas = enemy.CreateChild("HealthbarCanvas");
    canvas.AddComponent<eng::Canvas>(EnemyBarsSortingOrder);
    GameObject& sliderObject = Widget(canvas, "HpSlider", {0, 0}, {64, 9}, {0, 0});
    auto& slider = sliderObject.AddComponent<eng::Slider>();
    sliderObject.AddComponent<Image>(nullptr, ShadeColor).RaycastTarget = false;
    GameObject& fillArea = sliderObject.CreateChild("FillArea");
    RectTransform::AddStretched(fillArea, 1, 1, 1, 1);
    GameObject& fillObject = fillArea.CreateChild("Fill");
    auto& fillRect = fillObject.AddComponent<RectTransform>();
    fillObject.AddComponent<Image>(nullptr, HpColor).RaycastTarget = false;
    // The fill has no anchors or size of its own here; it is handed to the slider first, and the
    // full value is set after that, so that the value meets a slider that already has its fill.
    slider.SetFillRect(&fillRect);
    slider.SetValue(1);
    // Only the slider is switched off. EnemyHealthbar sits on the canvas object above it, which
    // stays active, so it can still run and show the slider later.
    sliderObject.SetActive(false);

    EnemyHealthbar::Settings bar;
    bar.HpSlider = &slider;
    // The keys run in rising order over the share of health left: red at 0, yellow at a half and
    // green at 1.
    bar.HpGradient.Keys = {{0, {0.85f, 0.15f, 0.15f, 1}}, {0.5f, {0.95f, 0.8f, 0.2f, 1}}, {1, {0.3f, 0.85f, 0.3f, 1}}};
    bar.HealthBarOffset = {0, 1.1f, 0};
    return canvas.AddComponent<EnemyHealthbar>(std::move(bar));
}

}  // namespace game
