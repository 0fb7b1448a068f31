#include "engine/render/Graphics.h"

#include <algorithm>

#include "engine/camera/CameraRig.h"
#include "engine/core/GameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

namespace eng {

void Graphics::SetBackend(std::unique_ptr<RenderBackend> backend) {
    _backend = std::move(backend);
    _world.Clear();
    _screen.Clear();
    _batches.Clear();
    _vignetteIntensity = 0;
    if (_backend) Screen::SetSize(_backend->Width(), _backend->Height());
    if (!_hooked) {
        // Held for the program's life: the loop's draw phase is static too.
        static Connection connection = GameLoop::DrawPhase().Add([] { RenderFrame(); });
        _hooked = true;
    }
}

CameraView Graphics::CurrentView() {
    // A provider may return no value, which falls through to the rig.
    if (_viewProvider)
        if (auto view = _viewProvider()) return *view;
    // The active scene's camera rig, once it has run.
    if (Scene* scene = SceneManager::Instance().ActiveScene())
        if (auto* rig = scene->TryGetSystem<CameraRig>()) return rig->View();
    return CameraView{};
}

ViewProjection Graphics::CurrentProjection() { return ViewProjection(CurrentView(), Screen::Size()); }

void Graphics::OfferVignette(float intensity, Color color) {
    // The strongest offer of the frame wins, with its own colour: 0.3, 0.6, then 0.5 leaves 0.6.
    // On a tie the first stays, and offers of zero or less have no effect.
    if (intensity > _vignetteIntensity) {
        _vignetteIntensity = intensity;
        _vignetteColor = color;
    }
}

Vector2 Graphics::MeasureText(std::string_view text, float pixelSize) {
    if (_backend) return _backend->MeasureText(text, pixelSize);
    return RenderBackend::ApproximateTextSize(text, pixelSize);
}

std::optional<PixelImage> Graphics::TakeCapture() {
    auto c = std::move(_capture);
    // A moved-from optional still counts as holding a value, so without the reset a second call
    // would return an emptied image.
    _capture.reset();
    return c;
}

void Graphics::RenderFrame() {
    if (!_backend) {
        _world.Clear();
        _screen.Clear();
        return;
    }
    RenderBackend& b = *_backend;
    Screen::SetSize(b.Width(), b.Height());
    if (Scene* scene = SceneManager::Instance().ActiveScene())
        if (auto* rig = scene->TryGetSystem<CameraRig>(); rig && b.Height() > 0)
            rig->SetAspect(static_cast<float>(b.Width()) / static_cast<float>(b.Height()));
    if (!Collecting()) {
        b.BeginFrame(CurrentView().Background);
        b.EndFrame();
        _lastDrawCount = 0;
        _world.Clear();
        _screen.Clear();
        _vignetteIntensity = 0;
        return;
    }
    CameraView view = CurrentView();
    ViewProjection proj(view, Screen::Size());
    const float w = static_cast<float>(b.Width()), h = static_cast<float>(b.Height());
    int draws = 0;

    b.BeginFrame(view.Background);
    _world.Sort();
    if (_batching) _batches.Apply(_world, StaticBatches::Cover(proj.WorldBounds()));
    std::vector<Vertex> screen;
    for (const DrawCommand& c : _world.Commands()) {
        auto verts = _world.VerticesOf(c);
        screen.assign(verts.begin(), verts.end());
        float lx = w, hx = 0, ly = h, hy = 0;
        for (auto& v : screen) {
            v.Position = proj.WorldToScreen(v.Position);
            lx = std::min(lx, v.Position.x);
            hx = std::max(hx, v.Position.x);
            ly = std::min(ly, v.Position.y);
            hy = std::max(hy, v.Position.y);
        }
        if (hx < 0 || lx > w || hy < 0 || ly > h) continue;
        b.Draw(c, screen);
        ++draws;
    }
    if (_vignetteIntensity > 0) {
        DrawCommand v;
        v.Kind = DrawKind::Vignette;
        v.Intensity = _vignetteIntensity;
        v.VignetteColor = _vignetteColor;
        b.Draw(v, {});
        ++draws;
    }
    _screen.Sort();
    for (const DrawCommand& c : _screen.Commands()) {
        b.Draw(c, _screen.VerticesOf(c));
        ++draws;
    }
    if (_captureRequested) {
        _captureRequested = false;
        PixelImage image;
        if (b.ReadPixels(image)) {
            _capture = std::move(image);
        } else {
            Log::Warning("screenshot: this drawing backend keeps no pixels");
        }
    }
    b.EndFrame();
    _lastDrawCount = draws;
    _world.Clear();
    _screen.Clear();
    _vignetteIntensity = 0;
}

}  // namespace eng
