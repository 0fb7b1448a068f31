#pragma once

namespace eng {

// The master volume of all sound, 0 (silent) to 1 (full). It scales every voice, playing or not.
class AudioSettings {
public:
    static void SetMasterVolume(float volume);
    static float GetMasterVolume() { return _masterVolume; }

private:
    static inline float _masterVolume = 1;
};

}  // namespace eng
