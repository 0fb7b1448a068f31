#include "game/scenes/CaveLootParts.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/MainRoomPlacer.h"
#include "game/loot/AmmoSpawner.h"
#include "game/player/InteractibleZone.h"
#include "game/player/PlayerData.h"
#include "game/scenes/InterfaceWidgets.h"
#include "game/ui/DialogZone.h"

namespace game {

namespace {
constexpr int SpeechSortingOrder = 8;  // over the enemies' health bars, under the level's panels
constexpr float StartZoneRadius = 2.5f;
constexpr eng::Color SpeechColor{1, 0.97f, 0.85f, 1};
constexpr float SpeechOutline = 2.5f;
}  // namespace

DialogZone& AddCaveStartDialog(eng::Scene& scene, MapGenerator& map) {
    eng::GameObject& safe = AddSafeCanvas(scene, "SpeechCanvas", SpeechSortingOrder);
    auto& bubbleObject = scene.CreateObject("SpeechBubble", &safe.GetTransform());
    // Above the character, whom the camera keeps in the middle of the screen.
    eng::RectTransform::AddAnchored(bubbleObject, {0.5f, 0.5f}, {900, 90}, {0, 130});
    auto& bubble = bubbleObject.AddComponent<eng::Text>("", 34, eng::TextAnchor::MiddleCenter);
    bubble.SetColor(SpeechColor);
    // The floor's palette changes from level to level (pale snow included): a dark rim reads on all.
    bubble.OutlineWidth = SpeechOutline;

    auto& zoneObject = scene.CreateObject("CaveStartDialogZone");
    zoneObject.SetLayer(eng::LayerMask::NameToLayer("Interactible"));
    zoneObject.AddComponent<eng::CircleCollider2D>(StartZoneRadius).SetIsTrigger(true);
    zoneObject.AddComponent<MainRoomPlacer>(MainRoomPlacer::Settings{&map});
    auto& zone = zoneObject.AddComponent<InteractibleZone>();
    DialogZone::Settings speech;
    speech.DialogName = CaveStartDialog;
    speech.DialogText = &bubble;
    speech.RunData = &eng::Assets::Get<PlayerData>("characters/RunData");
    auto& dialog = zoneObject.AddComponent<DialogZone>(speech);
    zone.OnPlayerEnter.Add(&dialog, &DialogZone::StartSpeak);
    zone.OnPlayerExit.Add(&dialog, &DialogZone::ClearDialog);
    return dialog;
}

AmmoSpawner& AddCaveAmmoSpawner(eng::Scene& scene, MapGenerator& map, LootPool& pool) {
    auto& spawnerObject = scene.CreateObject("AmmoSpawner");
    AmmoSpawner::Settings settings;
    settings.Pool = &pool;
    for (int i = 0; i < CaveAmmoPoints; ++i) {
        auto& point = scene.CreateObject("AmmoPoint", &spawnerObject.GetTransform());
        // Each point passes its own index and the total, here 0, 1 and 2 of 3, so the placer can
        // tell the points apart.
        point.AddComponent<MainRoomPlacer>(MainRoomPlacer::Settings{&map, i, CaveAmmoPoints});
        settings.LootPoints.push_back(&point);
    }
    return spawnerObject.AddComponent<AmmoSpawner>(settings);
}

}  // namespace game
