/*
 * Puts a looping audio source and the LevelSoundLoader on one object, source first; the loader
 * gets the levels so that it can find the current level's theme.
 */
#include "game/scenes/LevelSceneParts.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/frame/LevelSoundLoader.h"

namespace game {

namespace {
constexpr float MusicVolume = 0.6f;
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
