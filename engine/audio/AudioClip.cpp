/*
 * Holds sounds as mono float samples, given directly, rendered on first use or loaded from a WAV
 * through SDL. Peak and Resampled both read through Samples, so either one triggers the rendering
 * of a lazy clip.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace eng {
namespace {
std::atomic<uint64_t> nextClipId{1};
}

// The size is read before the vector is moved from, which holds only because _count is declared
// before _samples in the class.
AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : _name(std::move(name)), _count(samples.size()), _samples(std::move(samples)), _id(nextClipId++) {}

AudioClip::AudioClip(std::string name, size_t sampleCount, Renderer render)
    : _name(std::move(name)), _count(sampleCount), _render(std::move(render)), _id(nextClipId++) {}

const std::vector<float>& AudioClip::Samples() const {
    // Concurrent first readers wait here until one has rendered. If the renderer throws, the flag
    // stays unset and the next call tries again. Clips built from samples have no renderer and
    // return at once.
    std::call_once(_rendered, [this] {
        if (!_render) return;
        _samples = _render();
        _samples.resize(_count, 0.0f);
        // Frees whatever the renderer captured and makes IsRendered true.
        _render = nullptr;
    });
    return _samples;
}

float AudioClip::Peak() const {
    float peak = 0;
    for (float s : Samples()) peak = std::max(peak, std::fabs(s));
    return peak;
}

float AudioClip::ClampPitch(float pitch) {
    // NaN compares false with everything, so std::clamp would hand it straight back.
    if (!(pitch == pitch)) return 1.0f;  // NaN
    return std::clamp(pitch, MinPitch, MaxPitch);
}

std::vector<float> AudioClip::Resampled(float pitch) const {
    pitch = ClampPitch(pitch);
    const std::vector<float>& samples = Samples();
    if (pitch == 1.0f || samples.empty()) return samples;
    // Five samples at pitch 2 give floor(2.5) = 2 outputs, read from positions 0 and 2. One sample
    // at pitch 8 would give 0, so the size below is raised to 1.
    size_t count = static_cast<size_t>(std::floor(static_cast<double>(samples.size()) / pitch));
    std::vector<float> out(std::max<size_t>(count, 1));
    const size_t last = samples.size() - 1;
    for (size_t i = 0; i < out.size(); ++i) {
        double pos = static_cast<double>(i) * pitch;
        size_t a = std::min(static_cast<size_t>(pos), last);
        // Past the last sample both indices meet and its value is held: two samples at pitch 0.5
        // are read at 0, 0.5, 1 and 1.5, and the last reads sample 1 twice.
        size_t b = std::min(a + 1, last);
        float t = static_cast<float>(pos - static_cast<double>(a));
        out[i] = samples[a] + (samples[b] - samples[a]) * t;
    }
    return out;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& path, std::string name) {
    const std::string file = path.string();
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) throw AudioClipError(file, "the file cannot be opened");
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close rw, on failure too.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) throw AudioClipError(file, SDL_GetError());

    SDL_AudioCVT cvt{};
    int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, SampleRate);
    if (built < 0) {
        // Copy the message before another SDL call can replace it.
        std::string reason = SDL_GetError();
        SDL_FreeWAV(buffer);
        throw AudioClipError(file, "unsupported sample format: " + reason);
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len_mult
    // times the input.
    std::vector<Uint8> work(static_cast<size_t>(length) * std::max(cvt.len_mult, 1));
    if (length) std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    size_t bytes = length;
    // 1 means a conversion is needed; 0 means the data already has the target format and is used
    // as loaded.
    if (built == 1) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) < 0) throw AudioClipError(file, SDL_GetError());
        bytes = static_cast<size_t>(cvt.len_cvt);
    }
    std::vector<float> samples(bytes / sizeof(float));
    if (!samples.empty()) std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    if (samples.empty()) throw AudioClipError(file, "the file holds no samples");
    return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

}  // namespace eng
