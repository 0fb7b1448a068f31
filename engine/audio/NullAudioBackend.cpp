/*
 * Simulates playback with the unscaled clock and two records. The log in _played describes each
 * sound as it started, while _voices holds end times and current volumes for the questions asked
 * later. Ended voices are removed only by the next Play, so the queries check the time themselves.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/core/Time.h"

namespace eng {

VoiceId NullAudioBackend::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
    pitch = AudioClip::ClampPitch(pitch);
    VoiceId id = NextVoiceId();
    double now = Time::UnscaledTime();
    _played.push_back(PlayedSound{clip.Name(), volume, pitch, loop, _master, id, now});
    // Drops the oldest entry, while the total goes on counting; PlayedClip and CountOf see only
    // what is left.
    if (_played.size() > MaxRecorded) _played.pop_front();
    ++_total;
    // Forget voices that have ended, so the table stays as small as what is audible.
    std::erase_if(_voices, [now](const auto& kv) { return kv.second.end >= 0 && now >= kv.second.end; });
    // A 2 s clip at pitch 2 ends 1 s from now; a loop stores -1, which no time check ends.
    _voices[id] = Voice{loop ? -1.0 : now + clip.Length() / pitch, volume};
    return id;
}

void NullAudioBackend::Stop(VoiceId voice) { _voices.erase(voice); }

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return false;
    return it->second.end < 0 || Time::UnscaledTime() < it->second.end;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.volume = volume;
}

float NullAudioBackend::VoiceVolume(VoiceId voice) const {
    // This check also guarantees that the lookup with at() below finds the voice.
    if (!IsPlaying(voice)) return -1;
    return _voices.at(voice).volume;
}

size_t NullAudioBackend::PlayingCount() const {
    size_t n = 0;
    // The table's size would be too high, as it can still hold ended voices.
    for (auto& [id, v] : _voices)
        if (IsPlaying(id)) ++n;
    return n;
}

std::vector<PlayedSound> NullAudioBackend::PlayedClip(const std::string& clip) const {
    std::vector<PlayedSound> out;
    for (auto& p : _played)
        if (p.Clip == clip) out.push_back(p);
    return out;
}

size_t NullAudioBackend::CountOf(const std::string& clip) const {
    size_t n = 0;
    for (auto& p : _played)
        if (p.Clip == clip) ++n;
    return n;
}

// Empties the log and its total but leaves the voices playing.
void NullAudioBackend::ClearPlayed() {
    _played.clear();
    _total = 0;
}

}  // namespace eng
