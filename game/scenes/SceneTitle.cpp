/*
 * Builds a small picture in the world, a floor patch with up to two sprites on it, and over it a
 * canvas with title, subtitle and a thin band. Nothing is returned or updated later; the scene
 * owns all the objects.
 */
#include "game/scenes/SceneTitle.h"

#include "engine/core/Scene.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/LocalizationText.h"

namespace game {

void AddSceneTitle(eng::Scene& scene, const std::string& subtitleKey) {
    using namespace eng;
    const Sprite* square = SpriteLibrary::Find("square");
    auto& floor = scene.CreateObject("TitleFloor");
    floor.GetTransform().SetPosition({-0.5f, -0.5f});
    auto& map = floor.AddComponent<Tilemap>(-10);
    for (int y = -3; y <= 1; ++y)
        for (int x = -5; x <= 5; ++x) {
            map.SetTile(x, y, square);
            // The lowest bit of x + y makes a checkerboard, also for negative cells: (-5, -3) sums
            // to -8, even, and gets 0.2; (-5, -2) sums to -7, odd, and gets 0.24.
            float shade = ((x + y) & 1) ? 0.24f : 0.2f;
            map.SetTileColor(x, y, {shade, shade * 0.9f, shade * 0.8f, 1});
        }
    // A sprite the library does not find leaves out its whole object, so no empty renderer is
    // made.
    if (const Sprite* miner = SpriteLibrary::Find("player_idle"))
        scene.CreateObject("TitleMiner").AddComponent<SpriteRenderer>(miner, 1).GetTransform().SetPosition({0, -1});
    if (const Sprite* crystal = SpriteLibrary::Find("crystal"))
        scene.CreateObject("TitleCrystal").AddComponent<SpriteRenderer>(crystal, 1).GetTransform().SetPosition({2, -1});

    auto& canvas = scene.CreateObject("TitleCanvas");
    canvas.AddComponent<Canvas>();
    auto& title = scene.CreateObject("Title", &canvas.GetTransform());
    // Anchor and pivot are both the top centre, so offsets run down from the canvas top: the title
    // covers 40 to 160, the subtitle starts at 160, and the band lies at 150 to 154.
    RectTransform::AddAnchored(title, {0.5f, 1}, {1000, 120}, {0, -40}, {0.5f, 1});
    title.AddComponent<Text>("Cavebound", 88).SetColor({1, 0.85f, 0.45f, 1});
    auto& sub = scene.CreateObject("Subtitle", &canvas.GetTransform());
    RectTransform::AddAnchored(sub, {0.5f, 1}, {1000, 50}, {0, -160}, {0.5f, 1});
    sub.AddComponent<Text>("", 32).SetColor({0.85f, 0.85f, 0.9f, 1});
    sub.AddComponent<LocalizationText>(subtitleKey);
    auto& band = scene.CreateObject("Band", &canvas.GetTransform());
    RectTransform::AddAnchored(band, {0.5f, 1}, {520, 4}, {0, -150}, {0.5f, 1});
    band.AddComponent<Image>(nullptr, Color{1, 0.85f, 0.45f, 0.6f});
}

}  // namespace game
