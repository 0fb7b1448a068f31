#include "game/scenes/LevelSceneParts.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/frame/LevelSoundLoader.h"

#include "game/frame/LevelsConfig.h"
#include "game/scenes/StartOptions.h"

namespace game {

namespace {
constexpr float MusicVolume = 0.6f;
}

void MatchLevelToScene(LevelsConfig& levels, int buildIndex) {
    if (StartOptions::Current().StartScene != buildIndex) return;
    if (auto* current = levels.TryCurrentLevelSettings(); current && current->LevelBuildId() == buildIndex) return;
    for (size_t i = 0; i < levels.Levels().size(); ++i)
        if (levels.Levels()[i]->LevelBuildId() == buildIndex) {
            levels.CurrentLevel = static_cast<int>(i);
            return;
        }
}

LevelSoundLoader& AddLevelMusic(eng::Scene& scene, LevelsConfig& levels) {
    auto& music = scene.CreateObject("LevelMusic");
    eng::AudioSource::Settings musicSource;
    musicSource.Loop = true;
    musicSource.Volume = MusicVolume;
    music.AddComponent<eng::AudioSource>(musicSource);
    return music.AddComponent<LevelSoundLoader>(&levels);
}

}  // namespace game
