/*
 * Assembles the hub: a scene switcher, the title, the wallet with its installer, and one canvas
 * with the widgets. The wallet is created first and passed to PlayerInstaller through its links,
 * before the interface is built. Each widget helper takes the safe panel as its parent and finds
 * the scene through it. The switcher made at the start is used at the end, by the button that
 * starts a run.
 */
#include "engine/core/Scene.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/PlayerInstaller.h"
#include "game/frame/SceneSwitcher.h"
#include "game/hub/ChangeSoundStateButton.h"
#include "game/hub/CreditsPanel.h"
#include "game/loot/OpenedWeaponsTextInfo.h"
#include "game/player/PlayersMoney.h"
#include "game/scenes/InterfaceWidgets.h"
#include "game/scenes/RunStartStandIns.h"
#include "game/scenes/SceneTitle.h"
#include "game/scenes/Scenes.h"

namespace game {

namespace {

using namespace eng;

// The panel is 240 units wide. The icon, 52 wide and centred 32 from the left edge, covers 6 to
// 58; the text, 160 wide and centred 80 from the right edge, covers 80 to 240. A wider icon or
// text eats into the gap of 22 between them.
void AddCreditsLabel(GameObject& safe) {
    Scene& scene = safe.GetScene();
    auto& panel = scene.CreateObject("CreditsPanel", &safe.GetTransform());
    RectTransform::AddAnchored(panel, {1, 1}, {240, 70}, {-140, -50});
    auto& icon = scene.CreateObject("Icon", &panel.GetTransform());
    RectTransform::AddAnchored(icon, {0, 0.5f}, {52, 52}, {32, 0});
    icon.AddComponent<Image>(SpriteLibrary::Find("loot_credit"));
    auto& textObject = scene.CreateObject("Text", &panel.GetTransform());
    RectTransform::AddAnchored(textObject, {1, 0.5f}, {160, 70}, {-80, 0});
    auto& text = textObject.AddComponent<Text>("0", 48, TextAnchor::MiddleLeft);
    text.SetColor({0.75f, 0.92f, 1, 1});
    panel.AddComponent<CreditsPanel>(CreditsPanel::Settings{&text});
}

void AddSoundSwitch(GameObject& safe) {
    Scene& scene = safe.GetScene();
    auto& object = scene.CreateObject("SoundButton", &safe.GetTransform());
    RectTransform::AddAnchored(object, {0, 1}, {90, 90}, {70, -60});
    // With no sprite the image is a plain coloured box, and it also serves as the graphic the
    // button acts on.
    auto& background = object.AddComponent<Image>(nullptr, Color{0.15f, 0.12f, 0.1f, 0.85f});
    auto& button = object.AddComponent<Button>();
    button.SetTargetGraphic(&background);
    auto& iconObject = scene.CreateObject("Icon", &object.GetTransform());
    // Insets of 12 on each side leave the icon 66 by 66 units inside the 90 by 90 button.
    RectTransform::AddStretched(iconObject, 12, 12, 12, 12);
    auto& icon = iconObject.AddComponent<Image>(nullptr);
    icon.PreserveAspect = true;
    ChangeSoundStateButton::Settings settings;
    settings.EnableSound = SpriteLibrary::Find("sound_on");
    settings.DisableSound = SpriteLibrary::Find("sound_off");
    settings.SoundIcon = &icon;
    auto& sound = object.AddComponent<ChangeSoundStateButton>(settings);
    // A click reaches the switch only through this link; the component holds the icon and both
    // sprites it chooses from.
    button.OnClick.Add(&sound, &ChangeSoundStateButton::ChangeSoundState);
}

// A small note of the unlocked weapons in the corner, for testers.
void AddOpenedWeaponsNote(GameObject& safe) {
    // The note is 300 by 200 with its centre at 160 and 110 from the bottom left corner, which
    // leaves a margin of 10 on both sides.
    auto& note = safe.GetScene().CreateObject("OpenedWeapons", &safe.GetTransform());
    RectTransform::AddAnchored(note, {0, 0}, {300, 200}, {160, 110});
    note.AddComponent<Text>("", 18, TextAnchor::LowerLeft).SetColor({1, 1, 1, 0.35f});
    note.AddComponent<OpenedWeaponsTextInfo>();
}

}  // namespace

void BuildHubScene(Scene& scene) {
    auto& switcher = scene.CreateObject("SceneSwitcher").AddComponent<SceneSwitcher>(&LevelsConfig::Default());
    AddSceneTitle(scene, "Hub");

    // The hub's wallet: the credits balance that the label follows and purchases pay from.
    auto& money = scene.CreateObject("PlayersMoney").AddComponent<PlayersMoney>();
    PlayerInstaller::Links links;
    // The installer receives a pointer, so the wallet object has to live as long as the installer
    // uses it.
    links._playersMoney = &money;
    scene.CreateObject("Installers").AddComponent<PlayerInstaller>(links);

    GameObject& safe = AddSafeCanvas(scene, "HubCanvas");
    AddCreditsLabel(safe);
    AddSoundSwitch(safe);
    AddOpenedWeaponsNote(safe);
    AddStartRunButton(safe, switcher);
}

}  // namespace game
