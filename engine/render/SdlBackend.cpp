#include "engine/render/SdlBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Sprite.h"

namespace eng {

namespace {

// Ids start at 1, so the default Owner of 0 matches no backend.
uint64_t NextBackendId() {
    static uint64_t next = 0;
    return ++next;
}

void SoftwareFramebuffer() { SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT); }

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Texture* MakeTexture(SDL_Renderer* r, int w, int h, const std::vector<uint32_t>& pixels,
                         Uint32 format = SDL_PIXELFORMAT_RGBA8888) {
    SDL_Texture* t = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    if (format == SDL_PIXELFORMAT_RGBA8888) {
        // 0xRRGGBBAA words are SDL's packed RGBA8888.
        SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
    } else {
        std::vector<uint32_t> converted(pixels.size());
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA8888, pixels.data(), w * 4, format, converted.data(), w * 4);
        SDL_UpdateTexture(t, nullptr, converted.data(), w * 4);
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

}  // namespace

// The sprite holds this through BackendTexture, so it can outlive the backend that made it. Alive
// and Owner tell whether the handles are still valid and whose they are.
struct SdlBackend::SpriteTextures {
    SDL_Texture* Normal = nullptr;
    SDL_Texture* Solid = nullptr;  // white where the sprite shows, for the flash material
    std::weak_ptr<int> Alive;
    uint64_t Owner = 0;
    ~SpriteTextures() {
        if (Alive.expired()) return;  // the renderer took its textures with it
        if (Normal) SDL_DestroyTexture(Normal);
        if (Solid) SDL_DestroyTexture(Solid);
    }
};

std::unique_ptr<SdlBackend> SdlBackend::Create(const Options& options, std::string& error) {
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->_id = NextBackendId();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    if (options.Offscreen) {
        b->_surface = SDL_CreateRGBSurfaceWithFormat(0, options.Width, options.Height, 32, SDL_PIXELFORMAT_ABGR8888);
        if (!b->_surface) {
            error = std::string("cannot make an off-screen surface: ") + SDL_GetError();
            return nullptr;
        }
        b->_renderer = SDL_CreateSoftwareRenderer(b->_surface);
        if (!b->_renderer) {
            error = std::string("cannot make a software renderer: ") + SDL_GetError();
            return nullptr;
        }
    } else {
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        bool chosen = asked && *asked;
        const char* x = std::getenv("DISPLAY");
        const char* wl = std::getenv("WAYLAND_DISPLAY");
        // With nothing to show a window on, SDL would fall back to its invisible drivers (after noisy
        // probes); ask only for X then, which fails quietly.
        if (!chosen && !(x && *x) && !(wl && *wl)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no display: ") + SDL_GetError();
            return nullptr;
        }
        b->_videoInit = true;
        std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (!chosen && (driver == "offscreen" || driver == "dummy")) {
            error = "no display (only SDL's " + driver + " video driver is available)";
            return nullptr;
        }
        Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | (options.Resizable ? SDL_WINDOW_RESIZABLE : 0);
        b->_window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.Width, options.Height, flags);
        if (!b->_window) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return nullptr;
        }
        Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.VSync ? SDL_RENDERER_PRESENTVSYNC : 0);
        // SDL's software renderer draws into the window's surface, which SDL would otherwise hand to
        // the window through an OpenGL texture each frame; without a graphics card (Xvfb, llvmpipe)
        // that costs more than the drawing itself. The window system takes the pixels directly instead.
        // SDL_FRAMEBUFFER_ACCELERATION in the environment still decides.
        const char* renderDriver = std::getenv("SDL_RENDER_DRIVER");
        if (renderDriver && SDL_strcasecmp(renderDriver, "software") == 0) SoftwareFramebuffer();
        b->_renderer = SDL_CreateRenderer(b->_window, -1, rflags);
        if (!b->_renderer) {
            SoftwareFramebuffer();
            b->_renderer = SDL_CreateRenderer(b->_window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!b->_renderer) {
            error = std::string("cannot make a renderer: ") + SDL_GetError();
            return nullptr;
        }
    }
    SDL_SetRenderDrawBlendMode(b->_renderer, SDL_BLENDMODE_BLEND);
    // The software renderer draws into a surface: opaque pictures take its format.
    SDL_RendererInfo info{};
    b->_opaqueFormat = SDL_PIXELFORMAT_RGBA8888;
    if (b->_surface) {
        b->_opaqueFormat = b->_surface->format->format;
    } else if (SDL_GetRendererInfo(b->_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        if (SDL_Surface* target = SDL_GetWindowSurface(b->_window)) b->_opaqueFormat = target->format->format;
    }

    b->_fontPath = options.FontPath;
    if (b->_fontPath.empty()) {
        const char* env = std::getenv("CAVEBOUND_FONT");
        b->_fontPath = env && *env ? env : DefaultFontPath;
    }
    std::string fontError;
    b->_ttf = FontLibrary::Load(fontError);
    if (b->_ttf && b->_ttf->Init() == 0) {
        b->_ttfInit = true;
        if (TTF_Font* probe = b->_ttf->OpenFont(b->_fontPath.c_str(), 16)) {
            b->_fontOk = true;
            b->_fonts[16] = probe;
        } else {
            Log::Warning("no font at " + b->_fontPath + "; text is not drawn (" + TTF_GetError() + ")");
        }
    } else {
        Log::Warning("SDL_ttf did not start; text is not drawn: " + (b->_ttf ? std::string(TTF_GetError()) : fontError));
    }

    // The vignette: clear in the middle, darkening smoothly towards the corners.
    const int n = 128;
    std::vector<uint32_t> px(n * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0f);
            float t = std::clamp((r - 0.35f) / 0.65f, 0.0f, 1.0f);
            float a = t * t * (3 - 2 * t);
            px[y * n + x] = 0xFFFFFF00u | ToByte(a);
        }
    b->_vignette = MakeTexture(b->_renderer, n, n, px);
    if (b->_vignette) SDL_SetTextureScaleMode(b->_vignette, SDL_ScaleModeLinear);
    return b;
}

// The order matters. Text textures go before the renderer, and fonts before SDL_ttf quits.
// Resetting _alive tells sprites that outlive the backend not to destroy textures the renderer
// frees itself. The surface and window go after the renderer that draws on them.
SdlBackend::~SdlBackend() {
    for (auto& [key, e] : _text)
        if (e.Texture) SDL_DestroyTexture(e.Texture);
    _text.clear();
    for (auto& [size, font] : _fonts) _ttf->CloseFont(font);
    _fonts.clear();
    if (_ttfInit) _ttf->Quit();
    _alive.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    if (_window) SDL_DestroyWindow(_window);
    if (_videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlBackend::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    // Also gives 1 when the query fails and leaves w at 0.
    return std::max(1, w);
}

int SdlBackend::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return std::max(1, h);
}

void SdlBackend::BeginFrame(Color clear) {
    // This count is the clock by which EvictText judges age.
    ++_frame;
    SDL_SetRenderDrawColor(_renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255);
    SDL_RenderClear(_renderer);
}

SdlBackend::SpriteTextures* SdlBackend::TexturesFor(const Sprite& sprite) {
    if (auto* t = static_cast<SpriteTextures*>(sprite.BackendTexture.get()); t && t->Owner == _id && !t->Alive.expired())
        return t;
    if (sprite.Width <= 0 || sprite.Height <= 0 ||
        sprite.Pixels.size() != static_cast<size_t>(sprite.Width) * sprite.Height)
        return nullptr;
    auto t = std::make_shared<SpriteTextures>();
    t->Alive = _alive;
    t->Owner = _id;
    // Nothing shows through a wholly opaque picture, so it is copied without blending, and in the
    // drawing surface's own pixel format: the software renderer then copies it without converting.
    t->Normal = MakeTexture(_renderer, sprite.Width, sprite.Height, sprite.Pixels,
                            sprite.Opaque ? _opaqueFormat : static_cast<uint32_t>(SDL_PIXELFORMAT_RGBA8888));
    if (!t->Normal) {
        Log::Error("cannot upload sprite '" + sprite.Name + "': " + SDL_GetError());
        return nullptr;
    }
    if (sprite.Opaque) SDL_SetTextureBlendMode(t->Normal, SDL_BLENDMODE_NONE);
    sprite.BackendTexture = t;
    return t.get();
}

SDL_Texture* SdlBackend::SolidTexture(SpriteTextures& t, const Sprite& sprite) {
    // Made on the first flash: most sprites never flash.
    if (!t.Solid) {
        std::vector<uint32_t> solid(sprite.Pixels.size());
        for (size_t i = 0; i < solid.size(); ++i) solid[i] = 0xFFFFFF00u | (sprite.Pixels[i] & 0xFF);
        t.Solid = MakeTexture(_renderer, sprite.Width, sprite.Height, solid);
    }
    return t.Solid;
}

void SdlBackend::Draw(const DrawCommand& command, std::span<const Vertex> verts) {
    if (command.Kind == DrawKind::Text) {
        DrawText(command);
        return;
    }
    if (command.Kind == DrawKind::Vignette) {
        DrawVignette(command.Intensity, command.VignetteColor);
        return;
    }
    if (verts.empty()) return;
    SDL_Texture* texture = nullptr;
    if (command.SpriteRef) {
        SpriteTextures* t = TexturesFor(*command.SpriteRef);
        if (!t) return;
        SDL_Texture* solid = command.Solid ? SolidTexture(*t, *command.SpriteRef) : nullptr;
        texture = solid ? solid : t->Normal;
    }
    const float h = static_cast<float>(Height());
    const bool opaque = command.SpriteRef && command.SpriteRef->Opaque && !command.Solid;
    if (texture && DrawAsCopy(texture, verts, h, opaque)) return;
    static thread_local std::vector<SDL_Vertex> sv;
    sv.resize(verts.size());
    for (size_t i = 0; i < verts.size(); ++i) {
        const Vertex& v = verts[i];
        sv[i].position = {v.Position.x, h - v.Position.y};
        sv[i].color = {ToByte(v.Tint.r), ToByte(v.Tint.g), ToByte(v.Tint.b), ToByte(v.Tint.a)};
        sv[i].tex_coord = {v.Uv.x, v.Uv.y};
    }
    SDL_RenderGeometry(_renderer, texture, sv.data(), static_cast<int>(sv.size()), nullptr, 0);
}

bool SdlBackend::DrawAsCopy(SDL_Texture* texture, std::span<const Vertex> v, float h, bool opaque) {
    // A whole sprite on an upright rectangle (most sprites and tiles) is a plain copy. The software
    // renderer (screenshots without a display) maps such triangles a texel short, so this path also
    // keeps its pictures exact.
    if (v.size() != 6) return false;
    auto same = [](Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; };
    auto near = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    const Vertex &bl = v[0], &br = v[1], &tr = v[2], &tl = v[5];
    if (!same(v[3].Position, bl.Position) || !same(v[4].Position, tr.Position)) return false;
    if (!near(bl.Position.y, br.Position.y) || !near(tl.Position.y, tr.Position.y) ||
        !near(bl.Position.x, tl.Position.x) || !near(br.Position.x, tr.Position.x))
        return false;
    for (const Vertex& x : v)
        if (!(x.Tint == bl.Tint) || (x.Uv.x != 0 && x.Uv.x != 1) || (x.Uv.y != 0 && x.Uv.y != 1)) return false;
    // The texture's corners on the quad's corners, in some mirroring.
    if (bl.Uv.x != tl.Uv.x || br.Uv.x != tr.Uv.x || bl.Uv.y != br.Uv.y || tl.Uv.y != tr.Uv.y ||
        bl.Uv.x == br.Uv.x || bl.Uv.y == tl.Uv.y)
        return false;
    float left = std::min(bl.Position.x, br.Position.x), right = std::max(bl.Position.x, br.Position.x);
    float bottom = std::min(bl.Position.y, tl.Position.y), top = std::max(bl.Position.y, tl.Position.y);
    if (right - left < 1e-3f || top - bottom < 1e-3f) return true;  // nothing to see
    // Which texture edge lands on the left and on the top decides the flips.
    float uLeft = bl.Position.x <= br.Position.x ? bl.Uv.x : br.Uv.x;
    float vTop = tl.Position.y >= bl.Position.y ? tl.Uv.y : bl.Uv.y;
    int flip = (uLeft == 1 ? SDL_FLIP_HORIZONTAL : 0) | (vTop == 1 ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, ToByte(bl.Tint.r), ToByte(bl.Tint.g), ToByte(bl.Tint.b));
    SDL_SetTextureAlphaMod(texture, ToByte(bl.Tint.a));
    SDL_FRect dst{left, h - top, right - left, top - bottom};
    if (opaque && flip == 0) {
        // The plain copy: the software renderer stretches it straight into the frame, clipped to it,
        // where the turning copy would first scale the whole picture into a surface of its own.
        SDL_RenderCopyF(_renderer, texture, nullptr, &dst);
        return true;
    }
    SDL_RenderCopyExF(_renderer, texture, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

// Each size is opened once and kept until the backend goes. Sizes are held within 4 to 512, so a
// request for 2 gets the font of size 4.
TTF_Font* SdlBackend::FontAt(int pixelSize) {
    if (!_fontOk) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 512);
    if (auto it = _fonts.find(pixelSize); it != _fonts.end()) return it->second;
    TTF_Font* f = _ttf->OpenFont(_fontPath.c_str(), pixelSize);
    if (!f) {
        // Warns once for all sizes, since text may ask again every frame.
        if (!_fontWarned) Log::Warning("cannot open " + _fontPath + " at size " + std::to_string(pixelSize));
        _fontWarned = true;
        return nullptr;
    }
    _fonts[pixelSize] = f;
    return f;
}

Vector2 SdlBackend::MeasureText(std::string_view text, float pixelSize) {
    TTF_Font* f = FontAt(static_cast<int>(std::lround(pixelSize)));
    if (!f) return ApproximateTextSize(text, pixelSize);
    int w = 0, h = 0;
    // SDL_ttf needs a terminating zero, which a string_view does not promise.
    std::string s(text);
    // Empty or unmeasurable text has no width but keeps the full line height.
    if (s.empty() || _ttf->SizeUTF8(f, s.c_str(), &w, &h) != 0) h = _ttf->FontHeight(f), w = 0;
    return {static_cast<float>(w), static_cast<float>(_ttf->FontHeight(f))};
}

// Each pair of size and string is rendered once in white and tinted when drawn, so a label that
// only changes color reuses its texture.
void SdlBackend::DrawText(const DrawCommand& c) {
    if (c.Text.empty()) return;
    int size = static_cast<int>(std::lround(c.TextPixelSize));
    TTF_Font* f = FontAt(size);
    if (!f) return;
    // The line break ends the number, so size 16 with text "5" cannot be mistaken for size 165
    // with no text.
    std::string key = std::to_string(size) + '\n' + c.Text;
    auto it = _text.find(key);
    if (it == _text.end()) {
        SDL_Surface* s = _ttf->RenderUTF8_Blended(f, c.Text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) return;
        TextEntry e;
        e.Texture = SDL_CreateTextureFromSurface(_renderer, s);
        e.W = s->w;
        e.H = s->h;
        SDL_FreeSurface(s);
        if (!e.Texture) return;
        SDL_SetTextureBlendMode(e.Texture, SDL_BLENDMODE_BLEND);
        it = _text.emplace(std::move(key), e).first;
    }
    TextEntry& e = it->second;
    e.LastUsed = _frame;
    SDL_SetTextureColorMod(e.Texture, ToByte(c.TextColor.r), ToByte(c.TextColor.g), ToByte(c.TextColor.b));
    SDL_SetTextureAlphaMod(e.Texture, ToByte(c.TextColor.a));
    float h = static_cast<float>(Height());
    // TextOrigin is the lower left corner: at y = 100 in a height of 720, text 20 high starts at
    // 600. Rounding puts its texels on whole pixels.
    SDL_FRect dst{std::round(c.TextOrigin.x), std::round(h - c.TextOrigin.y - e.H), static_cast<float>(e.W),
                  static_cast<float>(e.H)};
    SDL_RenderCopyF(_renderer, e.Texture, nullptr, &dst);
}

void SdlBackend::DrawVignette(float intensity, Color color) {
    if (!_vignette) return;
    SDL_SetTextureColorMod(_vignette, ToByte(color.r), ToByte(color.g), ToByte(color.b));
    // The strength is doubled and capped: 0.25 gives half the color's alpha, 0.5 and above all of
    // it.
    SDL_SetTextureAlphaMod(_vignette, ToByte(std::min(1.0f, intensity * 2.0f) * color.a));
    SDL_RenderCopy(_renderer, _vignette, nullptr, nullptr);
}

void SdlBackend::EvictText() {
    // Labels that change every frame (timers, counters) would otherwise pile up textures.
    for (auto it = _text.begin(); it != _text.end();) {
        // Text last drawn in frame 10 passes the check in frame 120, at age 110, and goes in frame
        // 180, at age 170.
        if (_frame - it->second.LastUsed > 120) {
            SDL_DestroyTexture(it->second.Texture);
            // erase returns the next entry, as the old iterator is no longer valid.
            it = _text.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlBackend::EndFrame() {
    SDL_RenderPresent(_renderer);
    // Once in 60 frames is enough, and spares the others a walk over the cache.
    if (_frame % 60 == 0) EvictText();
}

// Call it before EndFrame: SDL does not promise what the drawing buffer holds once it has been
// presented. On failure `out` has the right size but only zero bytes.
bool SdlBackend::ReadPixels(PixelImage& out) {
    int w = Width(), h = Height();
    out.Width = w;
    out.Height = h;
    out.Rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    // ABGR8888 words are the bytes R, G, B, A in memory on little-endian machines; RGBA32 names that.
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.Rgba.data(), w * 4) != 0) {
        Log::Error(std::string("cannot read the frame's pixels: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace eng
