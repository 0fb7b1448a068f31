#include "engine/core/Scene.h"
#include "game/level/Arena.h"
#include "game/level/ArenaLayout.h"
#include "game/scenes/ArenaLevelScene.h"
#include "game/scenes/BossStandIn.h"
#include "game/scenes/LevelExitObjects.h"
#include "game/scenes/Scenes.h"

namespace game {

void BuildBossLevelScene(eng::Scene& scene, const BossLevel& boss) {
    ArenaLevelObjects arena = BuildArenaLevel(scene, {BossArenaLayout, true});
    BossTransition::Settings exit;
    exit.Levels = arena.Levels;
    exit.SceneSwitcher = arena.Switcher;
    exit.SwitchToEndScreen = boss.LastExit;
    BossTransition& transition = AddBossTransition(scene, exit, Arena::WorldPoint(arena.Layout->ExitPoints.front()));
    // Until the boss comes, the arena stands empty and its exit opens at once.
    scene.CreateObject("Boss").AddComponent<BossStandIn>(BossStandIn::Settings{boss.Name, &transition});
}

}  // namespace game
