#include "engine/render/ViewProjection.h"

namespace eng {

ViewProjection::ViewProjection(const CameraView& view, Vector2 screenSize)
    : _eye(view.Position + view.ShakeOffset), _screenSize(screenSize), _screenCentre(screenSize * 0.5f) {
    // A zero or negative size would divide by zero below; such a camera shows a tiny patch instead.
    float size = view.OrthographicSize > 1e-4f ? view.OrthographicSize : 1e-4f;
    float height = screenSize.y > 1 ? screenSize.y : 1;
    _pixelsPerUnit = height / (2 * size);
}

Rect ViewProjection::WorldBounds() const {
    Vector2 lo = ScreenToWorld({0, 0});
    Vector2 hi = ScreenToWorld(_screenSize);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace eng
