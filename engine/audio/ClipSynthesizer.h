#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SongSettings.h"
#include "engine/audio/ToneSettings.h"

namespace eng {

// Makes clips from a few numbers, so the game has its sounds without recorded files. The same settings
// always give the same samples (noise uses its own seeded generator, not the game's). The clips are
// rendered when first played, not when made: start-up stays quick and a silent run renders none.
class ClipSynthesizer {
public:
    static std::shared_ptr<AudioClip> Tone(const std::string& name, const ToneSettings& settings);
    static std::shared_ptr<AudioClip> Song(const std::string& name, const SongSettings& settings);

    // What Tone and Song render, at once.
    static std::vector<float> RenderToneClip(const std::string& name, const ToneSettings& settings);
    static std::vector<float> RenderSong(const std::string& name, const SongSettings& settings);
    // Their lengths in samples, without rendering.
    static size_t ToneSampleCount(const ToneSettings& settings);
    static size_t SongSampleCount(const SongSettings& settings);

    // Adds one tone into `out` (which must hold Duration seconds of samples).
    static void RenderTone(const ToneSettings& settings, uint64_t seed, std::vector<float>& out, size_t offset);
    static uint64_t SeedFor(const std::string& name);
};

}  // namespace eng
