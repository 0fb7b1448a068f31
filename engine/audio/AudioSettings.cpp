/*
 * Replaces NaN before the clamp, which would let it through, then stores the volume and tells the
 * backend.
 */
#include "engine/audio/AudioSettings.h"

#include <algorithm>

#include "engine/audio/AudioOutput.h"

namespace eng {

void AudioSettings::SetMasterVolume(float volume) {
    if (!(volume == volume)) volume = 0;  // NaN
    _masterVolume = std::clamp(volume, 0.0f, 1.0f);
    AudioOutput::Backend().SetMasterVolume(_masterVolume);
}

}  // namespace eng
