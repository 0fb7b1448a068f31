/*
 * Builds interface pieces shared by several scenes. The canvas helper returns the inner panel, and
 * the other helpers expect such a panel as the parent of their widgets. The credits counter and
 * the interact button are wired completely and then switched off, so the caller gets a reference
 * to a component on an inactive object.
 */
#include "game/scenes/InterfaceWidgets.h"

#include "engine/core/Scene.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/SafeAreaFilter.h"
#include "game/ui/CreditsFloatingPanel.h"
#include "game/ui/InteractButton.h"
#include "game/ui/LocalizationText.h"

namespace game {

using namespace eng;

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

InteractButton& AddInteractButton(GameObject& safePanel) {
    Scene& scene = safePanel.GetScene();
    // Centred 150 from the right and 200 from the bottom, the button keeps 20 units from the right
    // edge and covers heights from 155 to 245.
    auto& object = scene.CreateObject("InteractButton", &safePanel.GetTransform());
    // Wide enough for the longest translation on one line ("Использовать").
    RectTransform::AddAnchored(object, {1, 0}, {260, 90}, {-150, 200});
    object.AddComponent<Image>(nullptr, Color{0.15f, 0.12f, 0.1f, 0.85f});
    auto& button = object.AddComponent<Button>();
    auto& interact = object.AddComponent<InteractButton>();
    button.OnClick.Add(&interact, &InteractButton::Interact);
    auto& label = scene.CreateObject("Label", &object.GetTransform());
    RectTransform::AddStretched(label);
    label.AddComponent<Text>("", 32).SetColor({1, 0.85f, 0.45f, 1});
    label.AddComponent<LocalizationText>("Interact");
    object.SetActive(false);
    return interact;
}

}  // namespace game
