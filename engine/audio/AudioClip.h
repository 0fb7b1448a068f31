#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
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
class AudioClip {
public:
    static constexpr int SampleRate = 44100;
    // Pitch is kept in this range so a resampled copy never becomes huge or empty.
    static constexpr float MinPitch = 0.05f;
    static constexpr float MaxPitch = 8.0f;

    AudioClip(std::string name, std::vector<float> samples);

    const std::string& Name() const { return _name; }
    const std::vector<float>& Samples() const { return _samples; }
    size_t SampleCount() const { return _samples.size(); }
    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(_samples.size()) / SampleRate; }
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
    std::vector<float> _samples;
    uint64_t _id;
};

}  // namespace eng
