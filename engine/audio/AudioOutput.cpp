/*
 * Owns the one backend that sounds play through and swaps it between the silent recorder and an
 * SDL device. Each swap goes through Install, so there is always a backend and callers never
 * handle null.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioSettings.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"

namespace eng {

std::unique_ptr<AudioBackend>& AudioOutput::Current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    return backend;
}

AudioBackend& AudioOutput::Backend() { return *Current(); }

void AudioOutput::Install(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    // Voices are stopped while their backend still exists; the new one then gets the master
    // volume, which it can't take over from the old.
    Current()->StopAll();
    Current() = std::move(backend);  // the old device closes before anything new plays
    Current()->SetMasterVolume(AudioSettings::GetMasterVolume());
}

bool AudioOutput::OpenDevice() {
    // Makes repeated calls harmless: an open device is kept and its sounds play on.
    if (dynamic_cast<SdlAudioBackend*>(Current().get())) return true;
    std::string error;
    auto device = SdlAudioBackend::Open(error);
    if (!device) {
        if (!_failureLogged) Log::Warning("Sound is off: no audio device could be opened (" + error + ")");
        _failureLogged = true;
        return false;
    }
    Install(std::move(device));
    return true;
}

NullAudioBackend* AudioOutput::Recorder() { return dynamic_cast<NullAudioBackend*>(Current().get()); }

void AudioOutput::Shutdown() {
    Install(nullptr);
    // Lets a failure after the next OpenDevice be logged again.
    _failureLogged = false;
}

}  // namespace eng
