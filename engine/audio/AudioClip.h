#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {

// A clip that could not be read; the message names the file.
class AudioClipError : public std::runtime_error {
public:
    AudioClipError(const std::string& file, const std::string& problem)
        : std::runtime_error("cannot load sound file " + file + ": " + problem), File(file) {}
    std::string File;
};

// A sound as mono float samples (-1..1) at one fixed rate; backends convert it to the device's format.
// A clip may be made on first use: its length is known at once, its samples are rendered the first
// time someone reads them (once, then kept), so sounds that are never played cost nothing.
class AudioClip {
public:
    static constexpr int SampleRate = 44100;
    // The longest clip a clips file may give, in seconds: every clip is held in memory whole (three
    // minutes take 32 MB).
    static constexpr float MaxLength = 180;
    // Pitch is kept in this range so a resampled copy never becomes huge or empty.
    static constexpr float MinPitch = 0.05f;
    static constexpr float MaxPitch = 8.0f;

    using Renderer = std::function<std::vector<float>()>;

    AudioClip(std::string name, std::vector<float> samples);
    // `render` must make exactly `sampleCount` samples (a different count is cut or padded with silence).
    AudioClip(std::string name, size_t sampleCount, Renderer render);

    const std::string& Name() const { return _name; }
    const std::vector<float>& Samples() const;
    size_t SampleCount() const { return _count; }
    bool IsRendered() const { return !_render; }
    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(_count) / SampleRate; }
    float Peak() const;
    // Unique for the program's run, so caches can key on it without keeping the clip alive.
    uint64_t Id() const { return _id; }

    // The samples played at `pitch`: faster and higher above 1, by linear interpolation.
    std::vector<float> Resampled(float pitch) const;
    static float ClampPitch(float pitch);

    // Any WAV that SDL reads (PCM, float, ADPCM; any rate and channel count), mixed down to mono.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& path, std::string name);

private:
    std::string _name;
    size_t _count;
    mutable std::vector<float> _samples;
    mutable Renderer _render;  // empty once the samples are there
    mutable std::once_flag _rendered;
    uint64_t _id;
};

}  // namespace eng
