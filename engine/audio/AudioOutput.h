#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"

namespace eng {

// The backend every AudioSource plays through. Until a device is opened it is a silent recorder, so
// headless runs and tests need no setup.
class AudioOutput {
public:
    static AudioBackend& Backend();
    // Replaces the backend (stopping what the old one played) and gives it the master volume.
    static void Install(std::unique_ptr<AudioBackend> backend);
    // Opens the sound device. When none opens, sound stays silent and one line is logged (once until
    // the next Shutdown, however often this is called); returns whether a device is open.
    static bool OpenDevice();
    // The silent recorder, when that is what is installed.
    static NullAudioBackend* Recorder();
    // Back to a fresh silent recorder; closes the device (call before SDL_Quit).
    static void Shutdown();

private:
    static std::unique_ptr<AudioBackend>& Current();
    static inline bool _failureLogged = false;
};

}  // namespace eng
