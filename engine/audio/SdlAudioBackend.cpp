/*
 * Plays clips on mixer channels. Play picks a free channel, gets samples in the device's format
 * from ChunkFor, and records the new voice id in _mix, where Stop, SetVolume and the queries look
 * it up again. A finished sound keeps its slot until the channel is reused or stopped, so a match
 * there does not prove it is audible. The global mixer has to be opened before any other call and
 * closed after all chunks are freed.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioSettings.h"
#include "engine/audio/MixerLibrary.h"

namespace eng {
namespace {
// Set once Open has succeeded and cleared at the end of the destructor, so a new backend can open
// after the old one is gone.
bool mixerOpen = false;

const MixerLibrary& Mixer() { return MixerLibrary::Loaded(); }

// Maps 0..1 to the mixer's whole steps: 0.5 becomes 64 of 128.
int ToMixer(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

// The mixer's chunk points into data without copying it, so data must not move or change size once
// mix is set. The destructor's body runs before the members are destroyed, so mix is freed while
// its samples still exist.
struct SdlAudioBackend::Chunk {
    std::vector<Uint8> data;
    Mix_Chunk* mix = nullptr;
    ~Chunk() {
        if (mix) Mixer().FreeChunk(mix);
    }
};

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (mixerOpen) {
        error = "the mixer is already open";
        return nullptr;
    }
    // Comes before any Mixer() call, which throws until the library is loaded.
    if (!MixerLibrary::Load(error)) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mixer().OpenAudio(AudioClip::SampleRate, MIX_DEFAULT_FORMAT, 2, 1024) < 0) {
        // The message is copied before the subsystem shuts down, which could replace it.
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may have settled on another format than the one requested; ChunkFor converts to
    // what is reported here.
    Mixer().QuerySpec(&rate, &format, &channels);
    Mixer().AllocateChannels(Channels);
    Mixer().ReserveChannels(LoopChannels);
    mixerOpen = true;
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(rate, format, channels));
}

SdlAudioBackend::SdlAudioBackend(int rate, unsigned short format, int channels)
    : _rate(rate), _format(format), _channels(channels), _mix(Channels) {
    // The volume may have been set before this device existed, so it is applied now.
    Mixer().MasterVolume(ToMixer(AudioSettings::GetMasterVolume()));
}

SdlAudioBackend::~SdlAudioBackend() {
    // Silences every channel first, so nothing is playing from the chunks freed next.
    Mixer().HaltChannel(-1);
    _mix.clear();
    _cache.clear();  // chunks go before the device
    Mixer().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerOpen = false;
}

std::shared_ptr<SdlAudioBackend::Chunk> SdlAudioBackend::ChunkFor(const AudioClip& clip, float pitch) {
    // Rounding lets close pitches share a copy: 1.234 becomes 123, and the clip is resampled at
    // 1.23 so the samples match their key.
    const int hundredths = static_cast<int>(std::lround(AudioClip::ClampPitch(pitch) * 100));
    auto key = std::make_pair(clip.Id(), hundredths);
    if (auto it = _cache.find(key); it != _cache.end()) return it->second;

    if (_cache.size() >= 128)  // random pitches make many copies; drop the ones no channel plays
        std::erase_if(_cache, [](const auto& kv) { return kv.second.use_count() == 1; });

    std::vector<float> samples = clip.Resampled(hundredths / 100.0f);
    SDL_AudioCVT cvt{};
    int built = SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, AudioClip::SampleRate, _format,
                                  static_cast<Uint8>(_channels), _rate);
    if (built < 0) return nullptr;
    auto chunk = std::make_shared<Chunk>();
    const size_t bytes = samples.size() * sizeof(float);
    // SDL converts in place and may need more room on the way than the input or the result takes,
    // so the buffer is len_mult times as large.
    chunk->data.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(chunk->data.data(), samples.data(), bytes);
    size_t length = bytes;
    // A result of 0 means the samples already have the device's format and are used as they are.
    if (built == 1) {
        cvt.buf = chunk->data.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) < 0) return nullptr;
        length = static_cast<size_t>(cvt.len_cvt);
    }
    // Cut to the final size before the mixer is given the pointer.
    chunk->data.resize(length);
    chunk->mix = Mixer().QuickLoad_RAW(chunk->data.data(), static_cast<Uint32>(length));
    if (!chunk->mix) return nullptr;
    _cache.emplace(key, chunk);
    return chunk;
}

int SdlAudioBackend::FreeLoopChannel() const {
    for (int i = 0; i < LoopChannels; ++i)
        if (!Mixer().Playing(i)) return i;
    return -1;
}

// Loops try channels 0 to 3 first and then share 4 to 31; one-shots start at 4 and never take the
// first four. A result of 0 means nothing was started: an empty clip, no free channel, or a failed
// conversion or start.
VoiceId SdlAudioBackend::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
    if (clip.SampleCount() == 0) return 0;
    int channel = loop ? FreeLoopChannel() : -1;
    for (int i = LoopChannels; channel < 0 && i < Channels; ++i)
        if (!Mixer().Playing(i)) channel = i;
    if (channel < 0) return 0;  // every channel busy: this sound is skipped
    auto chunk = ChunkFor(clip, pitch);
    if (!chunk) return 0;
    // Volume before starting, so the first buffer is not mixed at the channel's old level.
    Mixer().Volume(channel, ToMixer(volume));
    if (Mixer().PlayChannel(channel, chunk->mix, loop ? -1 : 0) < 0) return 0;
    VoiceId id = NextVoiceId();
    // Replaces the slot's earlier voice, so its old id no longer matches this channel.
    _mix[channel] = Channel{id, std::move(chunk)};
    return id;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    // Unused slots also hold 0, so without this check a voice of 0 would match one of them.
    if (voice == 0) return -1;
    for (int i = 0; i < Channels; ++i)
        if (_mix[i].voice == voice) return i;
    return -1;
}

void SdlAudioBackend::Stop(VoiceId voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mixer().HaltChannel(channel);
    // Clears the id and lets go of the chunk, which the cache may then drop.
    _mix[channel] = Channel{};
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) const {
    int channel = ChannelOf(voice);
    return channel >= 0 && Mixer().Playing(channel);
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mixer().Volume(channel, ToMixer(volume));
}

int SdlAudioBackend::ChannelVolume(VoiceId voice) const {
    int channel = ChannelOf(voice);
    // A volume of -1 asks the mixer for the current value without changing it.
    return channel < 0 ? -1 : Mixer().Volume(channel, -1);
}

void SdlAudioBackend::SetMasterVolume(float volume) { Mixer().MasterVolume(ToMixer(volume)); }

void SdlAudioBackend::StopAll() {
    Mixer().HaltChannel(-1);
    for (auto& c : _mix) c = Channel{};
}

}  // namespace eng
