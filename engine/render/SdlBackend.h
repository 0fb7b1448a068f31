#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng {

struct FontLibrary;

// Draws with SDL2's renderer, in a window or, off screen, into a surface with the software renderer
// (screenshots without a display). Sprites are uploaded to textures on their first draw and scaled
// with nearest-neighbour filtering; text goes through SDL2_ttf.
class SdlBackend final : public RenderBackend {
public:
    struct Options {
        std::string Title = "Cavebound";
        int Width = 1280;
        int Height = 720;
        bool Offscreen = false;
        bool Resizable = true;
        bool VSync = false;
        // Empty: $CAVEBOUND_FONT, else DejaVu Sans.
        std::string FontPath;
    };
    static constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Null, with the reason in `error`, when SDL cannot give a window or a renderer.
    static std::unique_ptr<SdlBackend> Create(const Options& options, std::string& error);
    ~SdlBackend() override;

    int Width() const override;
    int Height() const override;
    void BeginFrame(Color clear) override;
    void Draw(const DrawCommand& command, std::span<const Vertex> screenVertices) override;
    void EndFrame() override;
    Vector2 MeasureText(std::string_view text, float pixelSize) override;
    bool HasFont() const override { return _fontOk; }
    bool ReadPixels(PixelImage& out) override;

    SDL_Window* Window() const { return _window; }
    bool IsOffscreen() const { return _surface != nullptr; }

private:
    SdlBackend() = default;
    struct SpriteTextures;
    struct TextEntry {
        SDL_Texture* Texture = nullptr;
        int W = 0, H = 0;
        long LastUsed = 0;
    };
    SpriteTextures* TexturesFor(const Sprite& sprite);
    SDL_Texture* SolidTexture(SpriteTextures& textures, const Sprite& sprite);
    TTF_Font* FontAt(int pixelSize);
    bool DrawAsCopy(SDL_Texture* texture, std::span<const Vertex> vertices, float height, bool opaque);
    void DrawText(const DrawCommand& command);
    void DrawVignette(float intensity, Color color);
    void EvictText();

    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _vignette = nullptr;
    uint32_t _opaqueFormat = 0;  // the pixel format of opaque pictures, chosen in Create
    bool _videoInit = false;
    const FontLibrary* _ttf = nullptr;  // loaded with the first window
    bool _ttfInit = false;
    bool _fontOk = false;
    bool _fontWarned = false;
    std::string _fontPath;
    std::map<int, TTF_Font*> _fonts;
    std::unordered_map<std::string, TextEntry> _text;  // key: size, then the text
    long _frame = 0;
    uint64_t _id = 0;
    // Expires when the renderer goes, so sprite textures freed later do not touch it.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace eng
