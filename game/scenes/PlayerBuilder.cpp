#include "game/scenes/PlayerBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/camera/CameraImpulseSource.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Vignette.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/frame/EntityAudio.h"
#include "game/frame/FollowCamera.h"
#include "game/level/LevelTransition.h"
#include "game/level/MapGenerator.h"
#include "game/loot/LootTemplates.h"
#include "game/player/BodyPartsManager.h"
#include "game/player/HolePointer.h"
#include "game/player/Inventory.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDeath.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerInteractionZone.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerWeaponHolder.h"
#include "game/player/PlayersMoney.h"
#include "game/scenes/AbilityObjects.h"
#include "game/skills/ActiveAbilities.h"
#include "game/skills/DroidGuard.h"
#include "game/skills/MysteriousStranger.h"
#include "game/skills/OrbsField.h"
#include "game/skills/PlayerSkills.h"
#include "game/ui/DeathPanel.h"
#include "game/ui/InteractButton.h"
#include "game/weapons/BulletModifiers.h"
#include "game/weapons/Crosshair.h"
#include "game/weapons/DamageAnimation.h"
#include "game/weapons/GunFieldOfView.h"
#include "game/weapons/Weapon.h"
#include "game/wiring/PlayerInstaller.h"

namespace game {

namespace {

constexpr int PlayerSortingOrder = 20;
constexpr int PointerSortingOrder = 40;
constexpr eng::Vector2 ChestHeight{0, 0.4f};  // where the character's middle is, above its feet

// A missing clip is logged by name and comes back as null, so the build goes on and the null ends
// up in the settings that asked for it.
const eng::AudioClip* Clip(const std::string& name) {
    const eng::AudioClip* clip = eng::ClipLibrary::Shared().Find(name);
    if (!clip) eng::Log::Error("no sound clip named \"" + name + "\" for the player");
    return clip;
}

eng::GameObject& Child(eng::GameObject& parent, const std::string& name, eng::Vector2 local = {}) {
    eng::GameObject& child = parent.CreateChild(name);
    child.GetTransform().SetLocalPosition(local);
    return child;
}

void SetLayer(eng::GameObject& object, const char* layer) { object.SetLayer(eng::LayerMask::NameToLayer(layer)); }

// Where the character's feet may stand in the view (fractions from the bottom left): below the top
// panels with room for its head, above the buttons, off the sides.
constexpr eng::Rect PlayerViewFrame{0.1f, 0.22f, 0.8f, 0.42f};

}  // namespace

eng::Rigidbody2D& AddPlayerBody(eng::GameObject& root) {
    using namespace eng;
    auto& body2d = root.AddComponent<Rigidbody2D>();
    body2d.SetFreezeRotation(true);
    // Round and without friction: pushed against a wall the body keeps the part of its velocity along
    // the wall, so it slides along walls and round the corners of stones and crystals instead of
    // sticking to them; in the open nothing changes.
    root.AddComponent<CircleCollider2D>(PlayerBodyRadius, Vector2{0, 0.2f}).SetFriction(0);
    return body2d;
}

PlayerObjects BuildPlayer(eng::Scene& scene, const PlayerBuildSettings& settings) {
    using namespace eng;
    PlayerObjects p;

    // The cameras: the follow camera carries the director and the hit shake.
    auto& lookPoint = scene.CreateObject("CameraLookPoint");
    auto& followObject = scene.CreateObject("FollowCamera");
    auto& followCamera = followObject.AddComponent<VirtualCamera>(VirtualCamera::Settings{10, 5.5f, 0.15f});
    auto& impulse = followObject.AddComponent<CameraImpulseSource>(CameraImpulseSource::Settings{0.15f, 0.25f, 20, {0.6f, -0.8f}});
    auto& targetCamera = scene.CreateObject("TargetFollowCamera")
                             .AddComponent<VirtualCamera>(VirtualCamera::Settings{5, 6.5f, 0.3f, {}, 0.6f});
    auto& deathCamera = scene.CreateObject("DeathCamera")
                            .AddComponent<VirtualCamera>(VirtualCamera::Settings{0, 2.5f, 0.2f, {}, 1.0f});
    auto& volume = scene.CreateObject("Volume").AddComponent<Vignette>();
    volume.SetColor({0.55f, 0.02f, 0.02f, 1});
    p.Volume = &volume;

    // The character.
    auto& root = settings.Root ? *settings.Root : scene.CreateObject("Player");
    p.Root = &root;
    SetLayer(root, "Player");
    AddPlayerBody(root);
    root.AddComponent<AudioSource>();
    EntityAudio::Settings sounds;
    sounds.HitClips = {Clip("player_hit"), Clip("player_hit_2")};
    sounds.DeathSounds = {Clip("player_death")};
    sounds.StepSounds = {Clip("step"), Clip("step_2")};
    root.AddComponent<EntityAudio>(std::move(sounds));
    followCamera.SetFollow(&root.GetTransform());
    // Whichever camera shows, the character stays clear of the panels along the top and the buttons
    // at the bottom.
    scene.System<CameraRig>().SetKeepInView(&root.GetTransform(), PlayerViewFrame);
    followCamera.SetFollowOffset(ChestHeight);

    auto& body = Child(root, "Body");
    auto& bodySprite = body.AddComponent<SpriteRenderer>(SpriteLibrary::Find("Miner_idle"), PlayerSortingOrder);
    body.AddComponent<Animator>(&Assets::Get<AnimatorController>("animations/Player"));
    body.AddComponent<PlayerAnimator>();
    PlayerData* runData = settings.RunData ? settings.RunData : &Assets::Get<PlayerData>("characters/RunData");
    // Every state of the player's controller takes the run's character's own clip where it has one.
    body.AddComponent<BodyPartsManager>(BodyPartsManager::Settings{{"idle", "run", "death"}, runData});

    auto& smoke = Child(root, "MovementSmoke", {-0.15f, -0.05f});
    smoke.AddComponent<SpriteRenderer>(SpriteLibrary::Find("movement_smoke"), PlayerSortingOrder - 1)
        .SetColor({1, 1, 1, 0.6f});
    smoke.SetActive(false);

    // The sensors see all round from the character's middle.
    auto& enemySensorObject = Child(root, "EnemySensor", ChestHeight);
    GunFieldOfView::Settings enemySensor;
    enemySensor.VisionRadius = 5;
    enemySensor.TargetMask = LayerMask::GetMask({"Enemy"});
    enemySensor.ObstacleMask = LayerMask::GetMask({"Walls"});
    enemySensor.TrackCamera = true;
    enemySensor.UseCrosshair = true;
    enemySensor.CheckEnemies = true;
    enemySensor.PointToLookAt = &lookPoint;
    p.EnemySensor = &enemySensorObject.AddComponent<GunFieldOfView>(enemySensor);
    auto& stonesSensorObject = Child(root, "StonesSensor", ChestHeight);
    GunFieldOfView::Settings stonesSensor;
    stonesSensor.VisionRadius = 1.1f;
    stonesSensor.TargetMask = LayerMask::GetMask({"Walls"});
    p.StonesSensor = &stonesSensorObject.AddComponent<GunFieldOfView>(stonesSensor);

    auto& crosshair = scene.CreateObject("Crosshair");
    crosshair.AddComponent<SpriteRenderer>(SpriteLibrary::Find("circle"), PointerSortingOrder)
        .SetColor({1, 0.25f, 0.2f, 0.45f});
    crosshair.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    p.Crosshair = &crosshair.AddComponent<Crosshair>();
    crosshair.SetActive(false);

    // The weapons turn with the body; the holder aims them.
    auto& holder = Child(body, "WeaponHolder", {0.1f, 0.35f});
    holder.AddComponent<AudioSource>();
    auto& spawnPoint = Child(holder, "SpawnPistrolPoint", {0.3f, 0});
    Weapon* pickaxe = nullptr;
    if (Prefabs::Has(settings.PickaxePrefab)) {
        GameObject& made = scene.Instantiate(Prefabs::Get(settings.PickaxePrefab), std::nullopt, std::nullopt,
                                             &holder.GetTransform());
        made.GetTransform().SetLocalPosition(spawnPoint.GetTransform().LocalPosition());
        pickaxe = made.GetComponent<Weapon>();
        if (!pickaxe) eng::Log::Error("template \"" + settings.PickaxePrefab + "\" has no Weapon");
    } else {
        eng::Log::Error("no pickaxe template \"" + settings.PickaxePrefab + "\"; the player starts without one");
    }
    Inventory::Settings inventory;
    inventory.Pickaxe = pickaxe;
    if (pickaxe && settings.PickaxeInSlot) inventory.Weapons = {pickaxe};
    if (pickaxe && !settings.PickaxeInSlot) pickaxe->GetGameObject().SetActive(false);
    inventory.ArrowsPool = settings.ArrowsPool;
    inventory.SpawnPistrolPoint = &spawnPoint.GetTransform();
    inventory.FieldOfView = p.EnemySensor;
    inventory.DropWeaponSound = Clip("drop_weapon");
    inventory.TakeWeaponSound = Clip("take_weapon");
    inventory.DropWeaponItem = [&scene](WeaponLoot& loot, int bullets, Vector2 from, float distance) {
        DropWeaponPickup(scene, loot, bullets, from, distance);
    };
    p.Inventory = &holder.AddComponent<Inventory>(std::move(inventory));
    p.WeaponHolder = &holder.AddComponent<PlayerWeaponHolder>(
        WeaponHolder::Settings{}, PlayerWeaponHolder::Links{p.EnemySensor, p.StonesSensor});

    auto& zone = Child(root, "InteractionZone", ChestHeight);
    SetLayer(zone, "PlayerZone");
    zone.AddComponent<CircleCollider2D>(0.6f).SetIsTrigger(true);
    PlayerInteractionZone::Settings pickups;
    pickups.TakeAmmoSound = Clip("ammo");
    pickups.HealSound = Clip("heal");
    pickups.TakeCreditsSound = Clip("credits");
    pickups.TakeMoneyAudio = {Clip("coin"), Clip("coin_2")};
    auto& interactionZone = zone.AddComponent<PlayerInteractionZone>(std::move(pickups));

    // The arrow to the exit swings round the character once the exit is shown.
    auto& pointer = Child(root, "HolePointer", ChestHeight);
    auto& arrow = Child(pointer, "Arrow", {0, 1.1f});
    arrow.AddComponent<SpriteRenderer>(SpriteLibrary::Find("hole_pointer"), PointerSortingOrder)
        .SetColor({1, 0.9f, 0.4f, 0.9f});
    p.HolePointer = &pointer.AddComponent<HolePointer>(HolePointer::Settings{true, 4, &arrow});
    pointer.SetActive(false);

    p.Input = &root.AddComponent<PlayerInput>();
    PlayerMovement::Settings movement;
    movement.Input = p.Input;
    movement.FieldOfView = p.EnemySensor;
    movement.Body = &body;
    movement.MovementSmoke = &smoke;
    p.Movement = &root.AddComponent<PlayerMovement>(std::move(movement));
    p.Companions = BuildCompanions(scene, root);
    DamageAnimation::Settings flash;
    flash.BodyParts = {&bodySprite};
    PlayerHealth::Settings health{false, 10, 1, &volume};
    health.ColorAnimation = &root.AddComponent<DamageAnimation>(std::move(flash));
    health.MysteriousStranger = &p.Companions.Stranger->GetGameObject();
    p.Health = &root.AddComponent<PlayerHealth>(health);
    root.AddComponent<PlayerDeath>();
    PlayersMoney::Settings money;
    money.FloatingPanel = settings.FloatingCredits;
    p.Money = &root.AddComponent<PlayersMoney>(money);
    auto& skills = root.AddComponent<PlayerSkills>(PlayerSkills::Settings{&p.Companions.Droid->GetGameObject(),
                                                                          &p.Companions.KnifesField->GetGameObject(),
                                                                          &p.Companions.ShieldsField->GetGameObject()});
    BulletModifiers::Settings perks;
    perks.ExplosionsPool = settings.ExplosionsPool;
    auto& modifiers = root.AddComponent<BulletModifiers>(perks);
    p.Player = &root.AddComponent<Player>(Player::Settings{settings.LoadWeapons, runData, p.HolePointer});
    // The abilities turn with the body: the dynamite flies, and the whip lashes, the way it faces.
    auto& abilityObject = Child(body, "Abilities", ChestHeight);
    AbilityObjects abilityParts = BuildAbilityObjects(abilityObject);
    auto& abilities = abilityObject.AddComponent<ActiveAbilities>(
        ActiveAbilities::Settings{p.Player, nullptr, abilityParts.Dynamit, abilityParts.Whip});
    p.Abilities = &abilities;

    p.FollowCamera = &followObject.AddComponent<FollowCamera>(
        FollowCamera::Settings{&root.GetTransform(), &impulse, &targetCamera, &deathCamera});

    PlayerInstaller::Links links;
    links._player = p.Health;
    links._resourcesInventory = &interactionZone;
    links._weaponHolder = p.WeaponHolder;
    links._playerMovement = p.Movement;
    links._playerSkills = &skills;
    links._inventory = p.Inventory;
    links._playersMoney = p.Money;
    links._bulletModifiers = &modifiers;
    links._followCamera = p.FollowCamera;
    links._crosshair = p.Crosshair;
    links._activeAbilities = &abilities;
    p.Installer = &scene.CreateObject("PlayerInstaller").AddComponent<PlayerInstaller>(links);
    return p;
}

}  // namespace game
