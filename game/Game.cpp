#include "game/Game.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/SafePrefs.h"
#include "game/player/PlayerData.h"
#include "game/scenes/Scenes.h"

namespace game {

void RegisterGame() { RegisterScenes(); }

void ValidateData() {
    LevelsConfig::Default();
    eng::Assets::Get<PlayerData>("characters/RunData");
    SafePrefs::Salt();
}

void DumpCurrentMap(const std::string& path) {
    eng::Log::Error("no cave is loaded; nothing written to " + path);
}

}  // namespace game
