#include "game/scenes/SkillsPanelBuilder.h"

#include "game/scenes/InterfaceWidgets.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/loc/LocalizedText.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonRowKeys.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/skills/BonusesDatabase.h"
#include "game/skills/SkillCard.h"
#include "game/skills/SkillsPanel.h"
#include "game/ui/KeyedLabel.h"
#include "game/ui/LocalizationText.h"

namespace game {

namespace {

using namespace eng;

// Above the level's own panels.
constexpr int PanelSortingOrder = 100;
// With the gap of 40, cards repeat every 340 units; three of them take 3 * 300 + 2 * 40 = 980
// units of width.
constexpr Vector2 CardSize{300, 420};
constexpr float CardGap = 40;
const Color TitleColor{1, 0.85f, 0.45f, 1};
const Color NameColor{1, 0.92f, 0.6f, 1};
const Color DescriptionColor{0.88f, 0.88f, 0.94f, 1};
const Color ButtonColor{0.25f, 0.6f, 0.32f, 1};

GameObject& Widget(Scene& scene, GameObject& parent, const std::string& name) {
    return scene.CreateObject(name, &parent.GetTransform());
}

// A fixed label of the game's own table.
Text& FixedLabel(GameObject& object, const std::string& key, float fontSize, Color color) {
    // The key is also the first text, so the label shows the key if no translation replaces it.
    Text& text = object.AddComponent<Text>(key, fontSize);
    text.SetColor(color);
    object.AddComponent<LocalizationText>(key);
    return text;
}

SkillCard& Card(Scene& scene, GameObject& panel, int slot, int slots) {
    GameObject& card = Widget(scene, panel, "SkillCard" + std::to_string(slot));
    // Centres the row on the panel. With 3 slots the factors are -1, 0 and 1, giving x = -340, 0
    // and 340; with 2 slots they are -0.5 and 0.5, giving -170 and 170. The casts come before the
    // division so that the half is not lost.
    float x = (static_cast<float>(slot) - static_cast<float>(slots - 1) / 2) * (CardSize.x + CardGap);
    RectTransform::AddAnchored(card, {0.5f, 0.5f}, CardSize, {x, 10});
    const Sprite* plain = SpriteLibrary::Find("card_frame");
    Image& frame = card.AddComponent<Image>(plain);
    Button& button = card.AddComponent<Button>();
    // The frame is both the button's graphic and the image SkillCard receives as its layout, so a
    // change to it shows on the whole card.
    button.SetTargetGraphic(&frame);

    GameObject& icon = Widget(scene, card, "Icon");
    // The parts are stacked down from the card's top edge: icon 36 to 168, name 180 to 256,
    // description 262 to 402, within a height of 420. A taller part needs the offsets below it
    // moved too.
    RectTransform::AddAnchored(icon, {0.5f, 1}, {132, 132}, {0, -36}, {0.5f, 1});
    Image& iconImage = icon.AddComponent<Image>();
    iconImage.PreserveAspect = true;
    // The icon lies over the card's button, so it must let taps through to it.
    iconImage.RaycastTarget = false;

    GameObject& name = Widget(scene, card, "Name");
    RectTransform::AddAnchored(name, {0.5f, 1}, {236, 76}, {0, -180}, {0.5f, 1});
    Text& nameText = name.AddComponent<Text>("", 28);
    nameText.SetColor(NameColor);

    GameObject& description = Widget(scene, card, "Description");
    RectTransform::AddAnchored(description, {0.5f, 1}, {226, 140}, {0, -262}, {0.5f, 1});
    Text& descriptionText = description.AddComponent<Text>("", 21, TextAnchor::UpperCenter);
    descriptionText.SetColor(DescriptionColor);

    // The pointers refer to components on this card and its children, so they live as long as the
    // card does.
    SkillCard::Settings settings;
    settings.SkillIcon = &iconImage;
    settings.SkillLayout = &frame;
    settings.DefaultSkillLayout = plain;
    settings.SelectedSkillLayout = SpriteLibrary::Find("card_frame_selected");
    settings.SkillNameLocal = &AddKeyedLabel(nameText);
    settings.SkillDescriptionLocal = &AddKeyedLabel(descriptionText);
    settings.Button = &button;
    return card.AddComponent<SkillCard>(settings);
}

}  // namespace

SkillsPanel& BuildSkillsPanel(Scene& scene, const SkillsPanelBuildSettings& settings) {
    GameObject& area = AddSafeCanvas(scene, "SkillsPanel", PanelSortingOrder);
    GameObject& panel = area.GetTransform().Parent()->GetGameObject();

    // Dims the level and keeps taps from reaching what lies under the panel.
    GameObject& dim = Widget(scene, area, "Dim");
    RectTransform::AddStretched(dim);
    dim.AddComponent<Image>(nullptr, Color{0.03f, 0.02f, 0.06f, 0.78f});

    GameObject& title = Widget(scene, area, "Title");
    RectTransform::AddAnchored(title, {0.5f, 1}, {1000, 80}, {0, -34}, {0.5f, 1});
    FixedLabel(title, "ChooseSkill", 52, TitleColor);

    std::vector<SkillCard*> cards;
    for (int i = 0; i < settings.CardSlots; ++i) cards.push_back(&Card(scene, area, i, settings.CardSlots));

    GameObject& next = Widget(scene, area, "NextLevelButton");
    RectTransform::AddAnchored(next, {0.5f, 0}, {360, 84}, {0, 36}, {0.5f, 0});
    Image& nextImage = next.AddComponent<Image>(nullptr, ButtonColor);
    Button& nextButton = next.AddComponent<Button>();
    nextButton.SetTargetGraphic(&nextImage);
    GameObject& label = Widget(scene, next, "Label");
    RectTransform::AddStretched(label);
    FixedLabel(label, "Continue", 36, Color::White());
    next.SetActive(false);

    SkillsPanel::Settings panelSettings;
    panelSettings.BonusesDatabase = settings.Database;
    panelSettings.SkillCards = std::move(cards);
    panelSettings.NextLevelButton = &next;
    // Left and right (or 1, 2, 3) pick a card as a tap would; Enter, Space or the pad's A go on.
    ButtonRowKeys::Settings keys;
    for (SkillCard* card : panelSettings.SkillCards) keys.Buttons.push_back(card->Button());
    keys.PickOnFocus = true;
    keys.ConfirmButton = &nextButton;
    SkillsPanel& skillsPanel = panel.AddComponent<SkillsPanel>(std::move(panelSettings));
    panel.AddComponent<ButtonRowKeys>(std::move(keys));
    panel.SetActive(false);
    return skillsPanel;
}

}  // namespace game
