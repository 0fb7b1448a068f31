#pragma once
#include <SDL_mixer.h>

#include <string>

namespace eng {

// The SDL_mixer functions the sound device uses, from the library loaded when a device is first
// opened: runs without sound (headless ones, tests) never load it or the codecs it brings along.
struct MixerLibrary {
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_ReserveChannels) ReserveChannels = nullptr;
    decltype(&::Mix_MasterVolume) MasterVolume = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;

    // Loads the library on the first call; null, with `error` saying why, when it cannot.
    static const MixerLibrary* Load(std::string& error);
    // What the first Load gave: only for code that runs once a device is open.
    static const MixerLibrary& Loaded();
};

}  // namespace eng
