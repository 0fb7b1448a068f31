#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "game/level/Arena.h"
#include "game/level/ArenaLayout.h"
#include "game/loot/MerchantStock.h"
#include "game/scenes/ArenaLevelScene.h"
#include "game/scenes/LevelExitObjects.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/ShopMerchant.h"

namespace game {

void BuildShopLevelScene(eng::Scene& scene) {
    ArenaLevelObjects arena = BuildArenaLevel(scene, {ShopLayout, false, false});
    AddShopTransition(scene, {arena.Levels, arena.Switcher}, Arena::WorldPoint(arena.Layout->ExitPoints.front()));
    AddMerchant(scene, eng::Assets::Get<MerchantStock>(MerchantStock::DefaultAsset));
}

}  // namespace game
