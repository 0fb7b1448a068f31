/*
 * At start, logs the boss's name and switches on its exit's object, if one was linked.
 */
#include "game/scenes/BossStandIn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/level/BossTransition.h"

namespace game {

void BossStandIn::Start() {
    eng::Log::Info("the " + _settings.Boss + " is not built yet: the boss exit opens at once");
    if (_settings.Exit) _settings.Exit->GetGameObject().SetActive(true);
}

}  // namespace game
