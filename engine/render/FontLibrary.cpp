/*
 * Binds SDL_ttf's functions at run time and shares one filled table among callers, so nothing here
 * needs the library at link time.
 */
#include "engine/render/FontLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace eng {

const FontLibrary* FontLibrary::Load(std::string& error) {
    static const FontLibrary* loaded = nullptr;
    if (loaded) return loaded;
    void* library = SharedLibrary::Open({"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so"}, error);
    if (!library) return nullptr;
    static FontLibrary fonts;
    // Bound into a local table first, so a missing function leaves the shared one untouched;
    // loaded then stays null and the next call tries again.
    FontLibrary f;
    bool ok = SharedLibrary::Bind(library, "TTF_Init", f.Init, error) &&
              SharedLibrary::Bind(library, "TTF_Quit", f.Quit, error) &&
              SharedLibrary::Bind(library, "TTF_OpenFont", f.OpenFont, error) &&
              SharedLibrary::Bind(library, "TTF_CloseFont", f.CloseFont, error) &&
              SharedLibrary::Bind(library, "TTF_FontHeight", f.FontHeight, error) &&
              SharedLibrary::Bind(library, "TTF_SizeUTF8", f.SizeUTF8, error) &&
              SharedLibrary::Bind(library, "TTF_RenderUTF8_Blended", f.RenderUTF8_Blended, error);
    if (!ok) return nullptr;
    fonts = f;
    loaded = &fonts;
    return loaded;
}

}  // namespace eng
