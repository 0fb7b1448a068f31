/*
 * Fills a table of SDL_mixer functions at run time and shares it through one pointer. Load has to
 * succeed before Loaded is called, which otherwise throws. Once a table is published, later Load
 * calls return it without opening the library again.
 */
#include "engine/audio/MixerLibrary.h"

#include <stdexcept>

#include "engine/core/SharedLibrary.h"

namespace eng {
namespace {
// Null until a Load has bound every function. A failed attempt leaves it null, so the next call
// tries afresh.
const MixerLibrary* loaded = nullptr;
}

const MixerLibrary* MixerLibrary::Load(std::string& error) {
    if (loaded) return loaded;
    void* library = SharedLibrary::Open({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}, error);
    if (!library) return nullptr;
    static MixerLibrary mixer;
    // Binding fills a local copy, so the shared table never holds a partial set.
    MixerLibrary m;
    // The chain stops at the first function that cannot be bound, so no later bind touches the
    // error.
    bool ok = SharedLibrary::Bind(library, "Mix_OpenAudio", m.OpenAudio, error) &&
              SharedLibrary::Bind(library, "Mix_QuerySpec", m.QuerySpec, error) &&
              SharedLibrary::Bind(library, "Mix_AllocateChannels", m.AllocateChannels, error) &&
              SharedLibrary::Bind(library, "Mix_ReserveChannels", m.ReserveChannels, error) &&
              SharedLibrary::Bind(library, "Mix_MasterVolume", m.MasterVolume, error) &&
              SharedLibrary::Bind(library, "Mix_Volume", m.Volume, error) &&
              SharedLibrary::Bind(library, "Mix_QuickLoad_RAW", m.QuickLoad_RAW, error) &&
              SharedLibrary::Bind(library, "Mix_FreeChunk", m.FreeChunk, error) &&
              SharedLibrary::Bind(library, "Mix_PlayChannel", m.PlayChannel, error) &&
              SharedLibrary::Bind(library, "Mix_Playing", m.Playing, error) &&
              SharedLibrary::Bind(library, "Mix_HaltChannel", m.HaltChannel, error) &&
              SharedLibrary::Bind(library, "Mix_CloseAudio", m.CloseAudio, error);
    if (!ok) return nullptr;
    mixer = m;
    loaded = &mixer;
    return loaded;
}

const MixerLibrary& MixerLibrary::Loaded() {
    if (!loaded) throw std::logic_error("SDL_mixer is used before a sound device was opened");
    return *loaded;
}

}  // namespace eng
