#include "game/frame/LevelSoundLoader.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/frame/LevelsConfig.h"

namespace game {

// Played once the scene is up (the source is switched on by then); looping and volume are the
// source's own settings.
void LevelSoundLoader::Start() {
    auto* source = GetComponent<eng::AudioSource>();
    LevelSettings* level = _levels ? _levels->TryCurrentLevelSettings() : nullptr;
    if (!source || !level) {
        eng::Log::Error(!source ? "the level music has no audio source" : "no current level: no level music");
        return;
    }
    const eng::AudioClip* theme = eng::ClipLibrary::Shared().Find(level->Theme);
    if (!theme) {
        eng::Log::Error("the level music \"" + level->Theme + "\" is not among the clips");
        return;
    }
    source->SetClip(theme);
    source->Play();
}

}  // namespace game
