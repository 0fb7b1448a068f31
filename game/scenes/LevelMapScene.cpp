/*
 * Lays out the map shown between levels: the floor of the current location, one marker per step
 * with dots between them, the character, a still camera and the location's title. The current
 * level's index is split into a step and the first level of its location, and the markers are
 * matched to levels from there. Everything LevelsPath needs is collected in one Settings while the
 * objects are made, so that component is added only after the markers and the character exist.
 */
#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/ui/Text.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/LevelsMap.h"
#include "game/frame/LevelsPath.h"
#include "game/frame/SceneSwitcher.h"
#include "game/level/LevelTemplates.h"
#include "game/player/TransitionCharacter.h"
#include "game/scenes/InterfaceParts.h"
#include "game/scenes/InterfaceWidgets.h"
#include "game/scenes/Scenes.h"
#include "game/ui/LocalizationManager.h"

namespace game {

namespace {

constexpr float ViewSize = 4.5f;
constexpr int StepOrder = 2;
constexpr int CharacterOrder = 10;
constexpr int PathDotsBetweenSteps = 3;
constexpr float PathDotScale = 0.18f;
const eng::Color PassedStep{0.55f, 0.55f, 0.55f, 1};
const eng::Color PathColor{1, 0.95f, 0.8f, 0.55f};

// The picture of a location: its floor tiles round the steps.
void AddLocationPicture(eng::Scene& scene, const LevelPalette& palette, eng::Rect area) {
    // Set before the check for tiles below, so a palette without floor tiles still gives the map
    // its colour.
    scene.System<eng::CameraRig>().SetBackground(palette.WallsColor());
    auto& floor = scene.CreateObject("Location");
    // Cells are one unit wide and start at their corner; the half unit moves their middles onto
    // whole coordinates. An area from -9 with width 19 thus covers -9.5 to 9.5.
    floor.GetTransform().SetPosition({area.x - 0.5f, area.y - 0.5f});
    auto& tiles = floor.AddComponent<eng::Tilemap>(LevelTemplates::FloorOrder);
    const auto& names = palette._mainFloorTiles;
    if (names.empty()) return;
    // Each cell picks its tile at random, so the floor differs from one visit to the next.
    for (int x = 0; x < static_cast<int>(area.width); ++x)
        for (int y = 0; y < static_cast<int>(area.height); ++y)
            tiles.SetTile(x, y, eng::SpriteLibrary::Find(names[eng::Random::Range(0, static_cast<int>(names.size()))]));
}

const char* StepSprite(const LevelSettings* level) {
    // A missing level gives an empty kind, which equals neither Shop nor Boss, so it falls through
    // to the plain step.
    auto kind = level ? LevelSceneKindOf(level->LevelBuildId()) : std::nullopt;
    if (kind == LevelSceneKind::Shop) return "map_shop";
    if (kind == LevelSceneKind::Boss) return "map_boss";
    return "map_step";
}

}  // namespace

void BuildLevelMapScene(eng::Scene& scene) {
    LevelsConfig& levels = LevelsConfig::Default();
    const LevelsMap& map = LevelsMap::Default();
    scene.CreateObject("LocalizationManager").AddComponent<LocalizationManager>();
    auto& switcher = scene.CreateObject("SceneSwitcher").AddComponent<SceneSwitcher>(&levels);

    // The location of the level about to be played, step by step.
    const int steps = map.LevelsOnLocation;
    const int step = LevelsPath::StepIndex(levels.CurrentLevel, steps).value_or(0);
    // With CurrentLevel 7 at step 2, the location starts at level 5, and marker i stands for level
    // 5 + i. Without a step index the current level counts as the first step.
    const int firstLevel = levels.CurrentLevel - step;
    // May be null; then the map has neither a floor picture nor a title, but the steps are still
    // built.
    LevelSettings* current = levels.TryCurrentLevelSettings();

    eng::Rect area{-9, -6, 19, 12};
    if (current && current->Palette) AddLocationPicture(scene, *current->Palette, area);

    auto& path = scene.CreateObject("LevelsPath");
    LevelsPath::Settings settings;
    settings.Levels = &levels;
    settings.SceneSwitcher = &switcher;
    settings.TransitionDuration = map.TransitionDuration;
    settings.LevelsOnLocation = steps;
    for (int i = 0; i < static_cast<int>(map.LevelsSteps.size()); ++i) {
        auto& marker = scene.CreateObject("Step" + std::to_string(i), &path.GetTransform());
        marker.GetTransform().SetPosition(map.LevelsSteps[i]);
        const int levelIndex = firstLevel + i;
        LevelSettings* level = levelIndex >= 0 && levelIndex < static_cast<int>(levels.Levels().size())
                                   ? levels.Levels()[levelIndex]
                                   : nullptr;
        auto& sprite = marker.AddComponent<eng::SpriteRenderer>(eng::SpriteLibrary::Find(StepSprite(level)), StepOrder);
        // Steps before the current one are greyed; the current and later ones keep their own
        // colours.
        if (i < step) sprite.SetColor(PassedStep);
        if (!level) marker.SetActive(false);  // past the end of the chain
        // Hidden markers are listed too, so that a position in this list stays equal to the step's
        // number.
        settings.LevelsSteps.push_back(&marker);
        if (i == 0) continue;
        // Dots from the step before.
        for (int d = 1; d <= PathDotsBetweenSteps; ++d) {
            // Three dots divide the way into four parts: t is 0.25, 0.5 and 0.75, so no dot falls
            // on a marker.
            float t = static_cast<float>(d) / (PathDotsBetweenSteps + 1);
            auto& dot = scene.CreateObject("PathDot", &path.GetTransform());
            dot.GetTransform().SetPosition(eng::Vector2::Lerp(map.LevelsSteps[i - 1], map.LevelsSteps[i], t));
            dot.GetTransform().SetLocalScale({PathDotScale, PathDotScale, 1});
            dot.AddComponent<eng::SpriteRenderer>(eng::SpriteLibrary::Find("circle"), StepOrder - 1).SetColor(PathColor);
        }
    }

    auto& character = scene.CreateObject("Character");
    auto& figure = character.AddComponent<eng::SpriteRenderer>(eng::SpriteLibrary::Find("Miner_idle"), CharacterOrder);
    character.AddComponent<TransitionCharacter>(TransitionCharacter::Settings{&figure});
    settings.Character = &character;
    path.AddComponent<LevelsPath>(std::move(settings));

    eng::VirtualCamera::Settings view;
    view.OrthographicSize = ViewSize;
    auto& camera = scene.CreateObject("MapCamera");
    // The middle of the tiles, with the same half unit taken off: {0, -0.5} for this area.
    camera.GetTransform().SetPosition({area.x + area.width / 2 - 0.5f, area.y + area.height / 2 - 0.5f});
    camera.AddComponent<eng::VirtualCamera>(view);

    auto& safe = AddSafeCanvas(scene, "MapCanvas");
    if (current) AddTranslatedLabel(safe, "Location", ToString(current->LevelType), {{0.5f, 1}, {800, 80}, {0, -70}}, 56);
}

}  // namespace game
