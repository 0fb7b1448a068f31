#pragma once
#include <SDL_ttf.h>

#include <string>

namespace eng {

// The SDL_ttf functions the drawing window uses, from the library loaded when a window first opens:
// headless runs never load it or the font engines it brings along.
struct FontLibrary {
    decltype(&::TTF_Init) Init = nullptr;
    decltype(&::TTF_Quit) Quit = nullptr;
    decltype(&::TTF_OpenFont) OpenFont = nullptr;
    decltype(&::TTF_CloseFont) CloseFont = nullptr;
    decltype(&::TTF_FontHeight) FontHeight = nullptr;
    decltype(&::TTF_SizeUTF8) SizeUTF8 = nullptr;
    decltype(&::TTF_RenderUTF8_Blended) RenderUTF8_Blended = nullptr;

    // Loads the library on the first call; null, with `error` saying why, when it cannot.
    static const FontLibrary* Load(std::string& error);
};

}  // namespace eng
