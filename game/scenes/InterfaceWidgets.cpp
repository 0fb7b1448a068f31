#include "game/scenes/InterfaceWidgets.h"

#include "engine/core/Scene.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonRowKeys.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/JoystickView.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/SafeAreaFilter.h"
#include "game/ui/CreditsFloatingPanel.h"
#include "game/ui/InteractButton.h"
#include "game/ui/InventoryKeys.h"
#include "game/ui/InventoryPanel.h"
#include "game/ui/InventorySlot.h"
#include "game/ui/KeyedLabel.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/OpenItemPanel.h"
#include "game/weapons/WeaponPrefabs.h"

namespace game {

using namespace eng;

namespace {

constexpr int InventorySlots = 3;
constexpr float SlotSize = 96;
constexpr float SlotGap = 10;
constexpr Color SlotColor{0.05f, 0.05f, 0.07f, 0.7f};
constexpr Color SlotLabelColor{0.96f, 0.94f, 0.88f, 1};
constexpr Color KeyHintColor{0.96f, 0.94f, 0.88f, 0.55f};
constexpr float JoystickRadius = 90;
constexpr Color JoystickBaseColor{0.96f, 0.94f, 0.88f, 0.22f};
constexpr Color JoystickKnobColor{0.96f, 0.94f, 0.88f, 0.75f};

GameObject& Widget(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                   Vector2 pivot = {0.5f, 0.5f}) {
    GameObject& widget = parent.GetScene().CreateObject(name, &parent.GetTransform());
    RectTransform::AddAnchored(widget, anchor, size, position, pivot);
    return widget;
}

}  // namespace

Text& AddKeyHint(GameObject& button, const std::string& key) {
    auto& hint = Widget(button, "Key", {0, 1}, {30, 24}, {4, -2}, {0, 1}).AddComponent<Text>(key, 18, TextAnchor::UpperLeft);
    hint.SetColor(KeyHintColor);
    hint.RaycastTarget = false;
    return hint;
}

namespace {

// One slot: a dark square button with the weapon's icon, the number key that selects it in a corner
// and, on the gun slots, the bullets under the icon.
InventorySlot& AddInventorySlot(GameObject& row, int index, bool pickaxeShown) {
    const float x = -(InventorySlots - 1 - index) * (SlotSize + SlotGap);
    GameObject& slot = Widget(row, "InventorySlot" + std::to_string(index), {1, 1}, {SlotSize, SlotSize}, {x, 0}, {1, 1});
    slot.AddComponent<Image>(nullptr, SlotColor);
    InventorySlot::Settings settings;
    settings.Button = &slot.AddComponent<Button>();

    GameObject& iconObject = Widget(slot, "Icon", {0.5f, 0.5f}, {SlotSize - 24, SlotSize - 24}, {0, 6});
    settings.ItemIcon = &iconObject.AddComponent<Image>();
    settings.ItemIcon->PreserveAspect = true;
    settings.ItemIcon->RaycastTarget = false;
    // The pickaxe stands in slot 0 from the start (no weapon update tells of it) unless the player has
    // yet to take it; the others wait for their weapons.
    settings.ItemIcon->SetSprite(index == 0 && pickaxeShown ? WeaponTemplateIcon(WeaponPrefabNames::Pickaxe) : nullptr);
    iconObject.SetActive(settings.ItemIcon->GetSprite() != nullptr);

    AddKeyHint(slot, std::to_string(index + 1));
    if (index > 0) {
        auto& bullets = Widget(slot, "Bullets", {0.5f, 0}, {SlotSize, 26}, {0, 2}, {0.5f, 0})
                            .AddComponent<Text>("", 20, TextAnchor::MiddleCenter);
        bullets.SetColor(SlotLabelColor);
        bullets.RaycastTarget = false;
        settings.ShotCostText = &bullets;
    }
    return slot.AddComponent<InventorySlot>(settings);
}

}  // namespace

GameObject& AddSafeCanvas(Scene& scene, const char* name, int sortingOrder) {
    auto& canvas = scene.CreateObject(name);
    canvas.AddComponent<Canvas>(sortingOrder);
    // Widgets must go on this child and not on the canvas itself, or the safe area filter has no
    // effect on them.
    auto& safe = scene.CreateObject("SafeArea", &canvas.GetTransform());
    RectTransform::AddStretched(safe);
    safe.AddComponent<SafeAreaFilter>();
    return safe;
}

CreditsFloatingPanel& AddCreditsFloatingPanel(GameObject& safePanel) {
    Scene& scene = safePanel.GetScene();
    auto& panel = scene.CreateObject("CreditsFloatingPanel", &safePanel.GetTransform());
    // The pivot is at the top middle, so the offset of 110 is measured to the panel's upper edge:
    // it covers 110 to 170 units below the top.
    RectTransform::AddAnchored(panel, {0.5f, 1}, {200, 60}, {0, -110}, {0.5f, 1});
    auto& iconObject = scene.CreateObject("Icon", &panel.GetTransform());
    RectTransform::AddAnchored(iconObject, {0, 0.5f}, {48, 48}, {30, 0});
    auto& icon = iconObject.AddComponent<Image>(SpriteLibrary::Find("loot_credit"));
    // Icon and text both start fully transparent, so activating the panel alone shows neither
    // until their alpha is raised.
    icon.SetAlpha(0);
    auto& textObject = scene.CreateObject("Text", &panel.GetTransform());
    RectTransform::AddAnchored(textObject, {1, 0.5f}, {130, 60}, {-65, 0});
    auto& text = textObject.AddComponent<Text>("0", 44, TextAnchor::MiddleLeft);
    text.SetColor({0.75f, 0.92f, 1, 0});
    auto& floating = panel.AddComponent<CreditsFloatingPanel>(CreditsFloatingPanel::Settings{&icon, &text});
    panel.SetActive(false);
    return floating;
}

OnScreenJoystick& AddMovementJoystick(GameObject& safePanel) {
    Scene& scene = safePanel.GetScene();
    OnScreenJoystick::Settings settings;
    settings.Radius = JoystickRadius;
    auto& stick = scene.CreateObject("MovementJoystick", &safePanel.GetTransform()).AddComponent<OnScreenJoystick>(settings);
    auto& view = scene.CreateObject("MovementJoystickView", &safePanel.GetTransform());
    RectTransform::AddStretched(view);
    // Neither part takes presses: the stick needs every press the buttons leave.
    auto& base = scene.CreateObject("JoystickBase", &view.GetTransform());
    auto& baseRect = RectTransform::AddAnchored(base, {0, 0}, {2 * JoystickRadius, 2 * JoystickRadius});
    base.AddComponent<Image>(SpriteLibrary::Find("circle"), JoystickBaseColor).RaycastTarget = false;
    auto& knob = scene.CreateObject("JoystickKnob", &base.GetTransform());
    auto& knobRect = RectTransform::AddAnchored(knob, {0.5f, 0.5f}, {JoystickRadius, JoystickRadius});
    knob.AddComponent<Image>(SpriteLibrary::Find("circle"), JoystickKnobColor).RaycastTarget = false;
    view.AddComponent<JoystickView>(stick, baseRect, knobRect);
    base.SetActive(false);
    return stick;
}

InteractButton& AddInteractButton(GameObject& safePanel) {
    Scene& scene = safePanel.GetScene();
    auto& object = scene.CreateObject("InteractButton", &safePanel.GetTransform());
    // Wide enough for the longest translation on one line ("Использовать").
    RectTransform::AddAnchored(object, {1, 0}, {260, 90}, {-150, 200});
    object.AddComponent<Image>(nullptr, Color{0.15f, 0.12f, 0.1f, 0.85f});
    auto& button = object.AddComponent<Button>();
    auto& interact = object.AddComponent<InteractButton>();
    button.OnClick.Add(&interact, &InteractButton::Interact);
    // E, or the pad's A: heard only while the button shows, so with something in reach.
    object.AddComponent<ButtonShortcut>(ButtonShortcut::Settings{Action::Interact});
    auto& label = scene.CreateObject("Label", &object.GetTransform());
    RectTransform::AddStretched(label);
    label.AddComponent<Text>("", 32).SetColor({1, 0.85f, 0.45f, 1});
    label.AddComponent<LocalizationText>("Interact");
    AddKeyHint(object, "E");
    object.SetActive(false);
    return interact;
}

InventoryPanel& AddInventoryPanel(GameObject& safePanel, bool pickaxeShown) {
    GameObject& row = Widget(safePanel, "InventoryPanel", {1, 1},
                             {InventorySlots * SlotSize + (InventorySlots - 1) * SlotGap, SlotSize}, {-14, -12}, {1, 1});
    InventoryPanel::Settings panel;
    InventoryKeys::Settings keys;
    for (int i = 0; i < InventorySlots; ++i) {
        InventorySlot& slot = AddInventorySlot(row, i, pickaxeShown);
        panel.Slots.push_back(&slot);
        keys.SlotButtons.push_back(slot.ItemButton());
    }
    auto& inventoryPanel = row.AddComponent<InventoryPanel>(std::move(panel));
    for (int i = 0; i < InventorySlots; ++i)
        inventoryPanel.Slots()[i]->ItemButton()->OnClick.Add([&inventoryPanel, i] { inventoryPanel.SelectItem(i); });
    keys.Panel = &inventoryPanel;
    row.AddComponent<InventoryKeys>(std::move(keys));
    return inventoryPanel;
}

OpenItemPanel& AddOpenItemPanel(GameObject& safePanel) {
    GameObject& panel = Widget(safePanel, "OpenItemPanel", {0.5f, 0}, {520, 110}, {0, 130}, {0.5f, 0});
    panel.AddComponent<Image>(nullptr, Color{0.08f, 0.06f, 0.1f, 0.9f}).RaycastTarget = false;
    auto& icon = Widget(panel, "Icon", {0, 0.5f}, {84, 84}, {16, 0}, {0, 0.5f}).AddComponent<Image>();
    icon.PreserveAspect = true;
    icon.RaycastTarget = false;
    auto& title = Widget(panel, "Title", {0, 1}, {380, 40}, {120, -8}, {0, 1}).AddComponent<Text>("NewItem", 26,
                                                                                                 TextAnchor::MiddleLeft);
    title.SetColor({1, 0.85f, 0.45f, 1});
    title.GetGameObject().AddComponent<LocalizationText>("NewItem");
    auto& name = Widget(panel, "Name", {0, 0}, {380, 52}, {120, 10}, {0, 0}).AddComponent<Text>("", 34,
                                                                                               TextAnchor::MiddleLeft);
    name.SetColor(SlotLabelColor);
    auto& item = panel.AddComponent<OpenItemPanel>(OpenItemPanel::Settings{&icon, &AddKeyedLabel(name)});
    panel.SetActive(false);
    return item;
}

}  // namespace game
