#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/enemies/EnemyPrefabs.h"
#include "game/enemies/Enemy.h"
#include "game/frame/EffectsPool.h"
#include "game/frame/SceneSwitcher.h"
#include "game/frame/LevelSettings.h"
#include "game/level/Arena.h"
#include "game/level/LevelTemplates.h"
#include "game/level/LootDropper.h"
#include "game/loot/LootTemplates.h"
#include "game/player/InteractibleZone.h"
#include "game/scenes/ArenaLevelScene.h"
#include "game/scenes/Scenes.h"
#include "game/ui/CrystallStone.h"
#include "game/ui/EnemiesCounterPanel.h"
#include "game/ui/GuideDroid.h"
#include "game/ui/KeyedLabel.h"
#include "game/ui/Tutorial.h"
#include "game/ui/TutorialCrystallsCounter.h"
#include "game/ui/TutorialEnemiesCounter.h"
#include "game/ui/TutorialPickaxe.h"
#include "game/ui/TutorialStep.h"
#include "game/ui/WorldPointLabel.h"
#include "game/weapons/WeaponPrefabs.h"

namespace game {

namespace {

using eng::GameObject;
using eng::Vector2;

// The room's look: the first cave's.
constexpr const char* TutorialLook = "levels/Cave1";
// The guide's place and text for each step, by floor cell: the pickaxe, the crystals, the enemies, the
// way out.
struct StepPlace {
    Vector2 Marker;
    const char* Text;
};
const std::vector<StepPlace> Steps = {
    {{3, 4}, "TutorialStep0"},
    {{8, 6}, "TutorialStep1"},
    {{14, 6}, "TutorialStep2"},
    {{19, 6}, "TutorialStep3"},
};
constexpr Vector2 PickaxeCell{5, 3};
const std::vector<Vector2> CrystalCells = {{10, 2}, {11, 4}, {10, 6}};
constexpr const char* EnemyKind = "CaveSlime";
const std::vector<Vector2> EnemyCells = {{17, 2}, {18, 5}, {16, 7}};
constexpr Vector2 ExitCell{21, 4};

constexpr int StoneEffectsCount = 6;
constexpr int BloodEffectsCount = 6;
constexpr int EnemyBulletsCount = 10;  // the tutorial's slimes shoot nothing
constexpr int PickupOrder = LootTemplates::LootOrder;
constexpr int CrystalOrder = 18;
constexpr int DroidOrder = 30;  // over the player, who walks under it
constexpr int SpeechSortingOrder = 8;  // under the level's panels
constexpr float PanelsBand = 170;      // canvas units at the top the level's panels take
constexpr float CrystalSize = 0.8f;
constexpr float PickaxeReach = 0.4f;
constexpr float ExitReach = 0.6f;

void SetLayer(GameObject& object, const char* layer) { object.SetLayer(eng::LayerMask::NameToLayer(layer)); }

// The guide hovers at its step's marker; its words stand above it on a backing of their own.
GuideDroid& AddGuideDroid(eng::Scene& scene, Tutorial& tutorial) {
    GameObject& droid = scene.CreateObject("GuideDroid");
    auto& body = droid.CreateChild("Body");
    body.GetTransform().SetLocalScale({1.6f, 1.6f, 1});
    body.AddComponent<eng::SpriteRenderer>(eng::SpriteLibrary::Find("droid"), DroidOrder);

    GameObject& canvas = droid.CreateChild("StepTextCanvas");
    canvas.AddComponent<eng::Canvas>(SpeechSortingOrder);
    GameObject& bubble = canvas.CreateChild("StepTextBubble");
    auto& rect = eng::RectTransform::AddAnchored(bubble, {0, 0}, {540, 140});
    bubble.AddComponent<eng::Image>(nullptr, eng::Color{0.05f, 0.05f, 0.08f, 0.72f}).RaycastTarget = false;
    GameObject& textObject = bubble.CreateChild("StepText");
    eng::RectTransform::AddStretched(textObject, 14, 8, 14, 8);
    auto& text = textObject.AddComponent<eng::Text>("", 23, eng::TextAnchor::MiddleCenter);
    text.SetColor({0.75f, 0.92f, 1, 1});
    text.RaycastTarget = false;
    canvas.AddComponent<WorldPointLabel>(WorldPointLabel::Settings{&rect, {0, 2.1f}, PanelsBand});
    return droid.AddComponent<GuideDroid>(GuideDroid::Settings{&tutorial, &AddKeyedLabel(text)});
}

CrystallStone& AddCrystal(eng::Scene& scene, GameObject& parent, Vector2 at, EffectsPool& hitEffects, int index) {
    GameObject& crystal = scene.CreateObject("TutorialCrystal" + std::to_string(index), &parent.GetTransform());
    crystal.GetTransform().SetPosition(at);
    // On the walls' layer: the player's stone sensor sees it, the pickaxe swings at it, bullets stop.
    SetLayer(crystal, "Walls");
    crystal.AddComponent<eng::BoxCollider2D>(Vector2{CrystalSize, CrystalSize});
    crystal.AddComponent<eng::SpriteRenderer>(eng::SpriteLibrary::Find("crystal"), CrystalOrder);
    crystal.AddComponent<LootDropper>(LootType::Credits);
    return crystal.AddComponent<CrystallStone>(CrystallStone::Settings{&hitEffects});
}

}  // namespace

// A hand-made room in the first cave's look, played from its left end to its right: the player, with
// no weapon yet, takes the pickaxe lying by the guide, breaks three crystals, fights three slimes that
// come out once the crystals are gone, and steps onto the way out, which opens once they are dead.
void BuildTutorialScene(eng::Scene& scene) {
    ArenaLevelSettings room{TutorialLayout};
    room.IsBossLevel = true;  // the count of enemies opens no exit: the tutorial has its own way out
    room.Level = &eng::Assets::Get<LevelSettings>(TutorialLook);
    room.Armed = false;
    ArenaLevelObjects arena = BuildArenaLevel(scene, room);

    // The step markers stand under the tutorial, which they find by themselves.
    auto& tutorialObject = scene.CreateObject("Tutorial");
    Tutorial::Settings tutorialSettings;
    tutorialSettings.SceneSwitcher = arena.Switcher;
    for (size_t i = 0; i < Steps.size(); ++i) {
        GameObject& marker = scene.CreateObject("TutorialStep" + std::to_string(i), &tutorialObject.GetTransform());
        marker.GetTransform().SetPosition(Arena::WorldPoint(Steps[i].Marker));
        tutorialSettings.Steps.push_back(&marker.AddComponent<TutorialStep>(TutorialStep::Settings{nullptr, Steps[i].Text}));
    }
    const std::vector<TutorialStep*> steps = tutorialSettings.Steps;
    auto& tutorial = tutorialObject.AddComponent<Tutorial>(tutorialSettings);
    AddGuideDroid(scene, tutorial);

    // Step 0: the pickaxe.
    GameObject& pickaxe = scene.CreateObject("TutorialPickaxe");
    pickaxe.GetTransform().SetPosition(Arena::WorldPoint(PickaxeCell));
    SetLayer(pickaxe, "Interactible");
    pickaxe.AddComponent<eng::CircleCollider2D>(PickaxeReach).SetIsTrigger(true);
    pickaxe.AddComponent<eng::SpriteRenderer>(eng::SpriteLibrary::Find("weapon_pickaxe"), PickupOrder);
    pickaxe.AddComponent<TutorialPickaxe>(TutorialPickaxe::Settings{arena.Player.Inventory, steps[0]});

    // Step 1: the crystals.
    auto& pools = scene.CreateObject("TutorialPools");
    auto& stoneEffects = pools.CreateChild("StoneEffectsPool")
                             .AddComponent<EffectsPool>(eng::Prefabs::Get(LevelTemplates::StoneHitEffect), StoneEffectsCount);
    auto& crystals = scene.CreateObject("TutorialCrystals");
    TutorialCrystallsCounter::Settings crystalCount;
    for (size_t i = 0; i < CrystalCells.size(); ++i)
        crystalCount.Stones.push_back(&AddCrystal(scene, crystals, Arena::WorldPoint(CrystalCells[i]), stoneEffects, static_cast<int>(i)));
    auto& crystalsCounter = crystals.AddComponent<TutorialCrystallsCounter>(std::move(crystalCount));
    crystalsCounter.AllCrystallsMined.Add(steps[1], &TutorialStep::End);

    // Step 2: the enemies, asleep until the crystals are gone.
    auto& blood = pools.CreateChild("BloodEffectsPool")
                      .AddComponent<EffectsPool>(eng::Prefabs::Get(EnemyPrefabNames::BloodSplash), BloodEffectsCount);
    auto& enemyBullets = AddEnemyBulletPool(scene, nullptr, EnemyBulletsCount);
    auto& enemies = scene.CreateObject("TutorialEnemies");
    TutorialEnemiesCounter::Settings enemyCount;
    for (Vector2 cell : EnemyCells) {
        GameObject& made = scene.Instantiate(eng::Prefabs::Get(EnemyKind), Arena::WorldPoint(cell), std::nullopt,
                                             &enemies.GetTransform());
        // The container injects it with the rest of the scene (and so counts it); the factory's part here.
        if (auto* enemy = made.GetComponent<Enemy>()) {
            enemy->Initialize(blood, enemyBullets);
            enemyCount.Enemies.push_back(enemy);
        }
    }
    auto& enemiesCounter = scene.CreateObject("TutorialEnemiesCounter").AddComponent<TutorialEnemiesCounter>(std::move(enemyCount));
    enemies.SetActive(false);
    steps[1]->StepDone.Add([group = eng::Ref<GameObject>(enemies)] {
        if (GameObject* g = group.Get()) g->SetActive(true);
    });
    // Nobody is left to fight before the slimes wake: their count shows with them. Hidden, the panel
    // goes on following the counter, so it shows the count of now.
    if (EnemiesCounterPanel* panel = arena.Hud.EnemiesLeft) {
        panel->GetGameObject().SetActive(false);
        steps[1]->StepDone.Add([shown = eng::Ref<GameObject>(panel->GetGameObject())] {
            if (GameObject* p = shown.Get()) p->SetActive(true);
        });
    }
    enemiesCounter.AllEnemiesDead.Add(steps[2], &TutorialStep::End);

    // A player who dies here has not been to the hub yet: the death panel's Restart plays the tutorial
    // again, where a new run would start with no character chosen.
    if (GameObject* restart = scene.Find("RestartButton"))
        if (auto* button = restart->GetComponent<eng::Button>()) {
            button->OnClick.Clear();
            button->OnClick.Add(arena.Switcher, &SceneSwitcher::StartGame);
        }

    // Step 3: the way out, open once the enemies are dead.
    GameObject& exit = scene.CreateObject("TutorialExit");
    exit.GetTransform().SetPosition(Arena::WorldPoint(ExitCell));
    SetLayer(exit, "Interactible");
    exit.AddComponent<eng::CircleCollider2D>(ExitReach).SetIsTrigger(true);
    exit.AddComponent<eng::SpriteRenderer>(eng::SpriteLibrary::Find("exit_caves"), PickupOrder - 1);
    auto& zone = exit.AddComponent<InteractibleZone>();
    zone.OnPlayerEnter.Add(&tutorial, &Tutorial::EndTutorial);
    exit.SetActive(false);
    steps[2]->StepDone.Add([way = eng::Ref<GameObject>(exit)] {
        if (GameObject* w = way.Get()) w->SetActive(true);
    });
}

}  // namespace game
