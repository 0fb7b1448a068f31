#include "game/scenes/LevelHud.h"

#include <string>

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
#include "game/scenes/InterfaceWidgets.h"
#include "game/ui/AbilityButton.h"
#include "game/ui/BossUI.h"
#include "game/ui/BulletsPanel.h"
#include "game/ui/DeathPanel.h"
#include "game/ui/EnemiesCounterPanel.h"
#include "game/ui/EnemyHealthbar.h"
#include "game/ui/FillBar.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/MoneyPanel.h"
#include "game/ui/PlayerStatsUI.h"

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

// Keys of the game's own table for the fixed labels.
constexpr const char* EnemiesLeftKey = "EnemiesLeft";
constexpr const char* BossKey = "Boss";
constexpr const char* YouDiedKey = "YouDied";
constexpr const char* CreditsKey = "Credits";
constexpr const char* RestartKey = "Restart";
constexpr const char* MainMenuKey = "MainMenu";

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
    image.RaycastTarget = false;
    return image;
}

Text& Label(GameObject& object, const std::string& text, float fontSize, TextAnchor alignment = TextAnchor::MiddleLeft) {
    auto& label = object.AddComponent<Text>(text, fontSize, alignment);
    label.SetColor(LabelColor);
    label.WordWrap = false;
    return label;
}

// A fixed label: the game's table translates `key` in the selected language.
Text& FixedLabel(GameObject& object, const char* key, float fontSize, TextAnchor alignment = TextAnchor::MiddleLeft) {
    Text& label = Label(object, key, fontSize, alignment);
    object.AddComponent<LocalizationText>(key);
    return label;
}

// A dark backing with a filled image over it, less a margin.
Image& BarFill(GameObject& bar, Color color) {
    bar.AddComponent<Image>(nullptr, ShadeColor).RaycastTarget = false;
    GameObject& fillObject = bar.CreateChild("Fill");
    RectTransform::AddStretched(fillObject, 3, 3, 3, 3);
    auto& fill = fillObject.AddComponent<Image>(nullptr, color);
    fill.SetFilled(eng::FillMethod::Horizontal, eng::FillOrigin::Left);
    fill.RaycastTarget = false;
    return fill;
}

eng::Button& ButtonWithLabel(GameObject& parent, const std::string& name, const char* key, Vector2 anchor, Vector2 size,
                             Vector2 position) {
    GameObject& object = Widget(parent, name, anchor, size, position);
    object.AddComponent<Image>(nullptr, ButtonColor);
    auto& button = object.AddComponent<eng::Button>();
    GameObject& caption = object.CreateChild("Label");
    RectTransform::AddStretched(caption);
    FixedLabel(caption, key, 30, TextAnchor::MiddleCenter).SetColor({0.12f, 0.08f, 0.04f, 1});
    return button;
}

// Hit points: a heart and a bar with "hp/max".
FillBar& BuildHpBar(GameObject& stats) {
    Icon(stats, "HpIcon", "loot_heal", {0, 1}, {40, 40}, {10, -8}, {0, 1});
    GameObject& bar = Widget(stats, "HpBar", {0, 1}, {260, 34}, {62, -11}, {0, 1});
    Image& fill = BarFill(bar, HpColor);
    GameObject& textObject = bar.CreateChild("Text");
    RectTransform::AddStretched(textObject);
    Text& text = Label(textObject, "", 24, TextAnchor::MiddleCenter);
    return bar.AddComponent<FillBar>(FillBar::Settings{&text, &fill});
}

// An icon with a number beside it, one row of the stats column; the row carries the panel.
template <class Panel>
Panel& NumberRow(GameObject& stats, const std::string& name, const char* sprite, float top) {
    GameObject& row = Widget(stats, name, {0, 1}, {260, 36}, {10, top}, {0, 1});
    Icon(row, "Icon", sprite, {0, 0.5f}, {34, 34}, {3, 0}, {0, 0.5f});
    Text& number = Label(Widget(row, "Text", {0, 0.5f}, {200, 36}, {52, 0}, {0, 0.5f}), "", 30);
    return row.AddComponent<Panel>(typename Panel::Settings{&number});
}

EnemiesCounterPanel& BuildEnemiesLeft(GameObject& canvas) {
    GameObject& panel = Widget(canvas, "EnemiesCounterPanel", {0.5f, 1}, {320, 76}, {0, -14}, {0.5f, 1});
    panel.AddComponent<Image>(nullptr, ShadeColor).RaycastTarget = false;
    FixedLabel(Widget(panel, "EnemiesLeftTitle", {0.5f, 1}, {300, 30}, {0, -4}, {0.5f, 1}), EnemiesLeftKey, 22,
               TextAnchor::MiddleCenter);
    // The count grows to the right of the skull, from "0/0" to "99/99".
    Icon(panel, "Icon", "ui_skull", {0.5f, 0}, {30, 30}, {-50, 8}, {0.5f, 0});
    GameObject& countObject = Widget(panel, "Count", {0.5f, 0}, {140, 38}, {-26, 4}, {0, 0});
    Text& count = Label(countObject, "0/0", 32);  // a cave without enemies never counts
    return panel.AddComponent<EnemiesCounterPanel>(EnemiesCounterPanel::Settings{&count});
}

BossUI& BuildBossBar(GameObject& canvas, BossDamageSource* boss) {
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

    hud.Joystick = &AddMovementJoystick(safe);
    GameObject& stats = Widget(safe, "PlayerStats", {0, 1}, {340, 150}, {14, -12}, {0, 1});
    stats.AddComponent<Image>(nullptr, ShadeColor).RaycastTarget = false;
    hud.HpBar = &BuildHpBar(stats);
    hud.Stats = &stats.AddComponent<PlayerStatsUI>(PlayerStatsUI::Settings{hud.HpBar, nullptr, nullptr});
    hud.Money = &NumberRow<MoneyPanel>(stats, "MoneyPanel", "loot_coin", -60);
    hud.Bullets = &NumberRow<BulletsPanel>(stats, "BulletsPanel", "loot_ammo", -104);

    hud.EnemiesLeft = &BuildEnemiesLeft(safe);
    if (settings.Boss) hud.BossBar = &BuildBossBar(safe, settings.Boss);
    hud.CreditsPanel = &AddCreditsFloatingPanel(safe);
    hud.Inventory = &AddInventoryPanel(safe);
    hud.Ability = &BuildAbilityButton(safe);
    hud.Interact = &AddInteractButton(safe);
    hud.OpenItem = &AddOpenItemPanel(safe);
    // Last, over everything else.
    hud.Death = &BuildDeathPanel(canvas, settings.Switcher);
    return hud;
}

EnemyHealthbar& AddEnemyHealthbar(GameObject& enemy) {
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
    slider.SetFillRect(&fillRect);
    slider.SetValue(1);
    sliderObject.SetActive(false);

    EnemyHealthbar::Settings bar;
    bar.HpSlider = &slider;
    bar.HpGradient.Keys = {{0, {0.85f, 0.15f, 0.15f, 1}}, {0.5f, {0.95f, 0.8f, 0.2f, 1}}, {1, {0.3f, 0.85f, 0.3f, 1}}};
    bar.HealthBarOffset = {0, 1.1f, 0};
    return canvas.AddComponent<EnemyHealthbar>(std::move(bar));
}

}  // namespace game
