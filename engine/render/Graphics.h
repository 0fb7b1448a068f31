#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/camera/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/StaticBatches.h"
#include "engine/render/ViewProjection.h"

namespace eng {

// The frame's drawing. Scene systems add world draws (in world units) and interface draws (in screen
// pixels) during OnDraw; after the last scene, the loop's draw phase sorts them, converts the world
// through the camera's view and hands everything to the backend: world, vignette, interface.
// Without a backend, or with one that takes no draws, nothing is gathered, so tests and headless runs
// pay nothing for drawing.
class Graphics {
public:
    // Installs the backend (null removes it) and ties drawing to the loop's draw phase.
    static void SetBackend(std::unique_ptr<RenderBackend> backend);
    static RenderBackend* Backend() { return _backend.get(); }
    static bool HasBackend() { return _backend != nullptr; }
    // Whether the scenes gather draws this frame: a backend that takes them, or a capture to make.
    static bool Collecting() { return _backend && (_captureRequested || _backend->TakesDraws()); }
    template <class T>
    static T* BackendAs() {
        return dynamic_cast<T*>(_backend.get());
    }

    // The camera's view: the provider's when one is set and has a view, else the active scene's camera
    // rig, else a default view centred on the origin.
    using ViewProvider = std::function<std::optional<CameraView>()>;
    static void SetViewProvider(ViewProvider provider) { _viewProvider = std::move(provider); }
    static CameraView CurrentView();
    static ViewProjection CurrentProjection();
    static Vector2 WorldToScreenPoint(Vector2 world) { return CurrentProjection().WorldToScreen(world); }
    static Vector2 ScreenToWorldPoint(Vector2 screen) { return CurrentProjection().ScreenToWorld(screen); }

    static DrawList& WorldList() { return _world; }
    static DrawList& ScreenList() { return _screen; }
    static void OfferVignette(float intensity, Color color);

    // Through the backend's font, or approximately without one.
    static Vector2 MeasureText(std::string_view text, float pixelSize);

    // Draws what was gathered and presents it. The loop's draw phase calls this.
    static void RenderFrame();

    // The next frame's pixels are kept before presenting, where the backend can read them.
    static void RequestCapture() { _captureRequested = true; }
    static std::optional<PixelImage> TakeCapture();

    // Draw calls of the last frame (each command handed to the backend: a sprite, a tile, a batch of
    // still parts, a line of text, the vignette), for checks and the --draw-stats log.
    static int LastFrameDrawCount() { return _lastDrawCount; }

    // The still parts drawn a square at a time (on unless switched off, for comparisons).
    static void SetStaticBatching(bool on) { _batching = on; }
    static bool StaticBatching() { return _batching; }
    static const StaticBatches& Batches() { return _batches; }

private:
    static inline std::unique_ptr<RenderBackend> _backend;
    static inline ViewProvider _viewProvider;
    static inline DrawList _world;
    static inline DrawList _screen;
    static inline float _vignetteIntensity = 0;
    static inline Color _vignetteColor = Color::Black();
    static inline bool _captureRequested = false;
    static inline std::optional<PixelImage> _capture;
    static inline int _lastDrawCount = 0;
    static inline bool _batching = true;
    static inline StaticBatches _batches;
    static inline bool _hooked = false;
};

}  // namespace eng
