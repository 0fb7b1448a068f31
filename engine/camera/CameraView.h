#pragma once
#include "engine/core/Math.h"

namespace eng {

// What the camera rig shows this frame; the renderer draws from it.
struct CameraView {
    Vector2 Position{};           // centre of the view, without shake
    float OrthographicSize = 5;   // half the view's height in world units
    Color Background = Color::Black();
    Vector2 ShakeOffset{};        // added to the centre by running impulses

    Vector2 Center() const { return Position + ShakeOffset; }
    // World point to the view's unit square: (0, 0) bottom left, (1, 1) top right; aspect = width / height.
    Vector2 WorldToViewport(Vector2 world, float aspect) const {
        Vector2 d = world - Center();
        float halfW = OrthographicSize * aspect;
        return {0.5f + d.x / (2 * halfW), 0.5f + d.y / (2 * OrthographicSize)};
    }
    Vector2 ViewportToWorld(Vector2 viewport, float aspect) const {
        float halfW = OrthographicSize * aspect;
        return Center() + Vector2{(viewport.x - 0.5f) * 2 * halfW, (viewport.y - 0.5f) * 2 * OrthographicSize};
    }
};

}  // namespace eng
