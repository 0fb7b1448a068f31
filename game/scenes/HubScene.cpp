#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonRowKeys.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/frame/EntityAudio.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/SceneSwitcher.h"
#include "game/hub/ChangeSoundStateButton.h"
#include "game/hub/CharacterKeys.h"
#include "game/hub/CharacterSelectPanel.h"
#include "game/hub/CharacterSelecter.h"
#include "game/hub/CharactersDatabase.h"
#include "game/hub/ContrabandItem.h"
#include "game/hub/ContrabandShop.h"
#include "game/hub/CreditsPanel.h"
#include "game/hub/Finger.h"
#include "game/hub/HubLayout.h"
#include "game/hub/HubMessage.h"
#include "game/hub/MenuCharacter.h"
#include "game/hub/RunEntrance.h"
#include "game/hub/SaveManager.h"
#include "game/hub/WeaponsLoader.h"
#include "game/level/Arena.h"
#include "game/level/ArenaLayout.h"
#include "game/level/LevelTemplates.h"
#include "game/level/MapGenerator.h"
#include "game/loot/LootTemplates.h"
#include "game/loot/OpenedWeaponsTextInfo.h"
#include "game/player/BodyPartsManager.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerInteractionZone.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayersMoney.h"
#include "game/scenes/ArenaLevelScene.h"
#include "game/scenes/InterfaceParts.h"
#include "game/scenes/InterfaceWidgets.h"
#include "game/scenes/SceneTitle.h"
#include "game/scenes/Scenes.h"
#include "game/ui/InteractButton.h"
#include "game/ui/KeyedLabel.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/OpenItemPanel.h"
#include "game/ui/WorldPointLabel.h"
#include "game/wiring/PlayerInstaller.h"
#include "game/wiring/UIInstaller.h"

namespace game {

namespace {

using namespace eng;

constexpr int FigureOrder = 20;  // as the player
constexpr int PriceOrder = 5;
constexpr float HubViewSize = 5.2f;
constexpr float ZoomViewSize = 2.6f;
constexpr int HubCameraPriority = 50;  // between the zoomed-out 0 and the zoom's 100
const Vector2 ChestHeight{0, 0.4f};
const Color PanelColor{0.08f, 0.07f, 0.1f, 0.88f};

const char* ContrabandItemTemplate = "ContrabandItem";

void SetLayer(GameObject& object, const char* layer) { object.SetLayer(LayerMask::NameToLayer(layer)); }

const AudioClip* Clip(const std::string& name) { return name.empty() ? nullptr : ClipLibrary::Shared().Find(name); }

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

HubMessage& AddMessage(GameObject& safe) {
    Scene& scene = safe.GetScene();
    auto& holder = scene.CreateObject("HubMessage", &safe.GetTransform());
    RectTransform::AddAnchored(holder, {0.5f, 0.5f}, {1000, 80}, {0, 120});
    auto& label = scene.CreateObject("Text", &holder.GetTransform());
    RectTransform::AddStretched(label);
    label.AddComponent<Image>(nullptr, Color{0.45f, 0.05f, 0.05f, 0.9f});
    auto& text = label.AddComponent<Text>("", 30);
    text.SetColor({1, 0.9f, 0.85f, 1});
    label.SetActive(false);
    return holder.AddComponent<HubMessage>(HubMessage::Settings{&text});
}

// A translated label standing in the world above a point.
void AddWorldSign(GameObject& parent, const std::string& key, Vector2 offset) {
    auto& canvas = parent.CreateChild("Sign");
    canvas.AddComponent<Canvas>(PriceOrder);
    auto& label = canvas.CreateChild("Text");
    auto& rect = RectTransform::AddAnchored(label, {0, 0}, {320, 40});
    auto& text = label.AddComponent<Text>("", 28);
    text.SetColor({1, 0.95f, 0.8f, 0.9f});
    text.RaycastTarget = false;
    label.AddComponent<LocalizationText>(key);
    canvas.AddComponent<WorldPointLabel>(WorldPointLabel::Settings{&rect, offset});
}

// The panel of the tapped character along the bottom of the screen, so that the figures beside the
// zoomed one stay in sight and can be tapped.
struct PanelParts {
    GameObject* Root = nullptr;
    CharacterSelectPanel* Panel = nullptr;
};

PanelParts AddCharacterPanel(GameObject& safe, CharacterSelecter& selecter, SaveManager& saves, HubMessage& message,
                             GameObject& resetButton) {
    Scene& scene = safe.GetScene();
    PanelParts parts;
    auto& panel = scene.CreateObject("CharacterPanel", &safe.GetTransform());
    RectTransform::AddAnchored(panel, {0.5f, 0}, {1180, 230}, {0, 130});
    panel.AddComponent<Image>(nullptr, PanelColor);
    parts.Root = &panel;

    auto& nameObject = scene.CreateObject("CharacterName", &panel.GetTransform());
    RectTransform::AddAnchored(nameObject, {0, 1}, {560, 60}, {300, -40});
    auto& name = nameObject.AddComponent<Text>("", 44, TextAnchor::MiddleLeft);
    name.SetColor({1, 0.85f, 0.45f, 1});
    auto& descriptionObject = scene.CreateObject("CharacterDescription", &panel.GetTransform());
    RectTransform::AddAnchored(descriptionObject, {0, 0}, {760, 140}, {400, 80});
    auto& description = descriptionObject.AddComponent<Text>("", 26, TextAnchor::UpperLeft);
    description.SetColor({0.92f, 0.92f, 0.95f, 1});

    auto& priceObject = scene.CreateObject("CharacterPrice", &panel.GetTransform());
    RectTransform::AddAnchored(priceObject, {1, 1}, {200, 60}, {-190, -40});
    auto& priceIcon = scene.CreateObject("Icon", &priceObject.GetTransform());
    RectTransform::AddAnchored(priceIcon, {0, 0.5f}, {44, 44}, {26, 0});
    priceIcon.AddComponent<Image>(SpriteLibrary::Find("loot_credit"));
    auto& price = priceObject.AddComponent<Text>("", 40, TextAnchor::MiddleRight);
    price.SetColor({0.75f, 0.92f, 1, 1});

    auto& select = AddTranslatedButton(panel, "SelectButton", "Select", {{1, 0}, {300, 76}, {-190, 70}});
    auto& buy = AddTranslatedButton(panel, "BuyButton", "Buy", {{1, 0}, {300, 76}, {-190, 70}});
    auto& back = AddTranslatedButton(panel, "BackButton", "Back", {{1, 0}, {220, 60}, {-490, 60}});

    CharacterSelectPanel::Settings settings;
    settings.Selecter = &selecter;
    settings.ResetCharacterButton = &resetButton;
    settings.SelectCharacterButton = &select.GetGameObject();
    settings.BuyCharacterButton = &buy.GetGameObject();
    settings.CharacterNameLocal = &AddKeyedLabel(name);
    settings.CharacterDescriptionLocal = &AddKeyedLabel(description);
    settings.CharacterCostText = &price;
    settings.SaveManager = &saves;
    settings.Message = &message;
    // Keys and pad: Left and Right between Back and the select or buy button, Confirm clicks
    // (the pad's B goes back through the figures' keys).
    eng::ButtonRowKeys::Settings keys;
    keys.Buttons = {&back, &select, &buy};
    keys.FirstFocus = 1;
    settings.Keys = &panel.AddComponent<eng::ButtonRowKeys>(keys);
    parts.Panel = &panel.AddComponent<CharacterSelectPanel>(settings);
    select.OnClick.Add(parts.Panel, &CharacterSelectPanel::SelectCharacter);
    buy.OnClick.Add(parts.Panel, &CharacterSelectPanel::BuyCharacter);
    back.OnClick.Add(parts.Panel, &CharacterSelectPanel::Back);
    panel.SetActive(false);
    return parts;
}

// The hub's player: it walks and uses what is in reach, nothing more; dressed by its body parts.
struct HubPlayer {
    GameObject* Root = nullptr;
    BodyPartsManager* BodyParts = nullptr;
    PlayerInteractionZone* Zone = nullptr;
};

HubPlayer AddHubPlayer(Scene& scene, PlayerData& runData) {
    HubPlayer p;
    auto& root = scene.CreateObject("Player");
    p.Root = &root;
    SetLayer(root, "Player");
    root.AddComponent<Rigidbody2D>().SetFreezeRotation(true);
    root.AddComponent<CircleCollider2D>(0.3f, Vector2{0, 0.2f});
    root.AddComponent<AudioSource>();
    EntityAudio::Settings sounds;
    sounds.StepSounds = {Clip("step"), Clip("step_2")};
    root.AddComponent<EntityAudio>(std::move(sounds));

    auto& body = root.CreateChild("Body");
    body.AddComponent<SpriteRenderer>(SpriteLibrary::Find("Miner_idle"), FigureOrder);
    body.AddComponent<Animator>(&Assets::Get<AnimatorController>("animations/Player"));
    body.AddComponent<PlayerAnimator>();
    p.BodyParts = &body.AddComponent<BodyPartsManager>(BodyPartsManager::Settings{{"idle", "run", "death"}, &runData});

    auto& zone = root.CreateChild("InteractionZone");
    zone.GetTransform().SetLocalPosition(ChestHeight);
    SetLayer(zone, "PlayerZone");
    zone.AddComponent<CircleCollider2D>(0.6f).SetIsTrigger(true);
    p.Zone = &zone.AddComponent<PlayerInteractionZone>();

    auto& input = root.AddComponent<PlayerInput>();
    PlayerMovement::Settings movement;
    movement.Input = &input;
    movement.Body = &body;
    root.AddComponent<PlayerMovement>(movement);
    root.SetActive(false);
    return p;
}

MenuCharacter& AddFigure(Scene& scene, CharacterSelecter& selecter, PlayerData& character, Vector2 at, Color closed) {
    auto& figure = scene.CreateObject("Figure" + character.SkinName);
    figure.GetTransform().SetPosition(at);
    figure.AddComponent<SpriteRenderer>(SpriteLibrary::Find(character.SkinName + "_idle"), FigureOrder);
    figure.AddComponent<Animator>(&Assets::Get<AnimatorController>("animations/HubFigure"));
    // Taps find the figure by its collider; the player walks round it.
    SetLayer(figure, "Obstacle");
    figure.AddComponent<BoxCollider2D>(Vector2{0.8f, 1.0f}, Vector2{0, 0.5f});
    auto& menu = figure.AddComponent<MenuCharacter>(MenuCharacter::Settings{&selecter, &character, closed});
    selecter.AddCharacter(menu);
    return menu;
}

void BuildContrabandItem(GameObject& root) {
    SetLayer(root, "Interactible");
    auto& icon = root.AddComponent<SpriteRenderer>(nullptr, LootTemplates::LootOrder + 1);
    root.AddComponent<BoxCollider2D>(Vector2{0.9f, 0.9f}).SetIsTrigger(true);
    auto& stand = root.CreateChild("Stand");
    stand.GetTransform().SetLocalPosition({0, -0.3f});
    stand.AddComponent<SpriteRenderer>(&SpriteLibrary::Get("store_stand"), LootTemplates::LootOrder);
    auto& canvas = root.CreateChild("PriceCanvas");
    canvas.AddComponent<Canvas>(PriceOrder);
    auto& price = canvas.CreateChild("Price");
    auto& rect = RectTransform::AddAnchored(price, {0, 0}, {120, 44});
    auto& priceIcon = price.CreateChild("Icon");
    RectTransform::AddAnchored(priceIcon, {0, 0.5f}, {36, 36}, {18, 0});
    priceIcon.AddComponent<Image>(SpriteLibrary::Find("loot_credit")).RaycastTarget = false;
    auto& text = price.AddComponent<Text>("", 32, TextAnchor::MiddleRight);
    text.SetColor({0.75f, 0.92f, 1, 1});
    text.RaycastTarget = false;
    canvas.AddComponent<WorldPointLabel>(WorldPointLabel::Settings{&rect});
    price.SetActive(false);
    root.AddComponent<ContrabandItem>(ContrabandItem::Settings{&price, &text, &icon});
}

}  // namespace

void RegisterHubTemplates() { Prefabs::Register(ContrabandItemTemplate, BuildContrabandItem); }

void BuildHubScene(Scene& scene) {
    const HubLayout& hub = HubLayout::Default();
    const ArenaLayout& room = *hub.Room;
    CharactersDatabase& characters = CharactersDatabase::Default();
    PlayerData& runData = Assets::Get<PlayerData>("characters/RunData");

    scene.CreateObject("LocalizationManager").AddComponent<LocalizationManager>();
    auto& switcher = scene.CreateObject("SceneSwitcher").AddComponent<SceneSwitcher>(&LevelsConfig::Default());
    AddArenaRoom(scene, room, hub.Palette);

    // The hub camera shows the whole room; the zoom camera wins over it while a figure is zoomed.
    const Vector2 middle = Arena::WorldPoint({(room.Width - 1) / 2.0f, (room.Height - 1) / 2.0f});
    auto& hubCamera = scene.CreateObject("HubCamera");
    hubCamera.GetTransform().SetPosition(middle + Vector2{0, 0.3f});
    hubCamera.AddComponent<VirtualCamera>(VirtualCamera::Settings{HubCameraPriority, HubViewSize});
    auto& zoomCamera = scene.CreateObject("ZoomCamera").AddComponent<VirtualCamera>(
        VirtualCamera::Settings{CharacterSelecter::ZoomedOutPriority, ZoomViewSize, 0.2f, {0, -0.35f}, 0.35f});

    // The save manager loads the characters' file as it starts; the weapons loader the weapons'.
    auto& savesObject = scene.CreateObject("SaveManager");
    auto& saves = savesObject.AddComponent<SaveManager>();
    savesObject.AddComponent<WeaponsLoader>();

    // The hub's wallet: the credits balance that the label follows and purchases pay from.
    auto& money = scene.CreateObject("PlayersMoney").AddComponent<PlayersMoney>();

    GameObject& safe = AddSafeCanvas(scene, "HubCanvas");
    // The stick shows once a character walks the hub.
    auto& joystick = AddMovementJoystick(safe);
    joystick.GetGameObject().SetActive(false);
    AddCreditsLabel(safe);
    AddSoundSwitch(safe);
    AddOpenedWeaponsNote(safe);
    HubMessage& message = AddMessage(safe);
    auto& interactButton = AddInteractButton(safe);
    auto& openItem = AddOpenItemPanel(safe);
    // After a selection: back to a fresh hub to choose again.
    auto& reset = AddTranslatedButton(safe, "ChangeCharacterButton", "ChangeCharacter", {{0, 1}, {330, 70}, {310, -60}});
    reset.OnClick.Add(&switcher, &SceneSwitcher::ToMainMenu);
    reset.GetGameObject().SetActive(false);

    HubPlayer player = AddHubPlayer(scene, runData);

    auto& selecterObject = scene.CreateObject("CharacterSelecter");
    auto& fingerObject = scene.CreateObject("Finger");
    CharacterSelecter::Settings selection;
    selection.Finger = &fingerObject;
    selection.MovementJoystick = &joystick.GetGameObject();
    selection.ZoomCamera = &zoomCamera;
    selection.Player = player.Root;
    selection.BodyPartsManager = player.BodyParts;
    selection.SaveManager = &saves;
    auto& selecter = selecterObject.AddComponent<CharacterSelecter>(selection);
    PanelParts panel = AddCharacterPanel(safe, selecter, saves, message, reset.GetGameObject());
    selecter.SetPanel(*panel.Root);
    const auto& list = characters.Characters();
    for (size_t i = 0; i < list.size() && i < hub.FigurePoints.size(); ++i)
        AddFigure(scene, selecter, *list[i], Arena::WorldPoint(hub.FigurePoints[i]), hub.ClosedCharacterColor);
    selecterObject.AddComponent<CharacterKeys>(CharacterKeys::Settings{&selecter, panel.Panel});

    // The finger bobs over the first figure.
    const Vector2 fingerAt = Arena::WorldPoint(hub.FigurePoints.front()) + Vector2{0, 1.3f};
    fingerObject.GetTransform().SetPosition(fingerAt);
    fingerObject.AddComponent<SpriteRenderer>(SpriteLibrary::Find("hub_finger"), FigureOrder + 5);
    fingerObject.AddComponent<Finger>(Finger::Settings{fingerAt.y + 0.35f, 0.6f});
    AddWorldSign(fingerObject, "ChooseCharacter", {0, 1.3f});

    // The contraband shop, on its item points.
    auto& shopObject = scene.CreateObject("ContrabandShop");
    shopObject.GetTransform().SetPosition(Arena::WorldPoint(hub.ItemsPoints.front()));
    shopObject.AddComponent<AudioSource>();
    ContrabandShop::Settings shop;
    shop.SaveManager = &saves;
    for (Vector2 cell : hub.ItemsPoints) shop.ItemsPoints.push_back(Arena::WorldPoint(cell));
    shop.ItemPrefab = Prefabs::Get(ContrabandItemTemplate);
    shop.BuySound = Clip(hub.BuySound);
    shop.Message = &message;
    shopObject.AddComponent<ContrabandShop>(std::move(shop));
    AddWorldSign(shopObject, "Contraband", {1, 1.8f});

    // The way into a run.
    auto& entrance = scene.CreateObject("RunEntrance");
    SetLayer(entrance, "Interactible");
    entrance.GetTransform().SetPosition(Arena::WorldPoint(hub.Entrance()));
    entrance.AddComponent<SpriteRenderer>(SpriteLibrary::Find("exit_caves"), LevelTemplates::FloorOrder + 1);
    entrance.AddComponent<BoxCollider2D>(Vector2{0.9f, 0.9f}).SetIsTrigger(true);
    entrance.AddComponent<RunEntrance>(RunEntrance::Settings{&switcher});
    AddWorldSign(entrance, "ToTheCaves", {0, 0.8f});

    auto& installers = scene.CreateObject("Installers");
    PlayerInstaller::Links links;
    links._playersMoney = &money;
    links._resourcesInventory = player.Zone;
    installers.AddComponent<PlayerInstaller>(links);
    UIInstaller::Links interfaceLinks;
    interfaceLinks._interactButton = &interactButton;
    interfaceLinks._openItemPanel = &openItem;
    installers.AddComponent<UIInstaller>(interfaceLinks);
}

}  // namespace game
