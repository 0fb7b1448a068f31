#include "engine/core/Scene.h"
#include "game/level/Arena.h"
#include "game/level/ArenaLayout.h"
#include "game/scenes/ArenaLevelScene.h"
#include "game/scenes/BossObjects.h"
#include "game/scenes/LevelExitObjects.h"
#include "game/scenes/LevelHud.h"
#include "game/scenes/Scenes.h"

namespace game {

void BuildBossLevelScene(eng::Scene& scene, const BossLevel& level) {
    ArenaLevelObjects arena = BuildArenaLevel(scene, {BossArenaLayout, true});
    BossTransition::Settings exit;
    exit.Levels = arena.Levels;
    exit.SceneSwitcher = arena.Switcher;
    exit.SwitchToEndScreen = level.LastExit;
    BossTransition& transition = AddBossTransition(scene, exit, Arena::WorldPoint(arena.Layout->ExitPoints.front()));
    BaseBoss& boss = level.Boss == BossKind::DrillBoss ? BuildDrillBoss(scene, arena, transition)
                                                       : BuildMaraudersKing(scene, arena, transition);
    AddBossBar(arena.Hud, boss);
}

}  // namespace game
