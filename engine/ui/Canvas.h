#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/InstanceList.h"

namespace eng {

// The root of an interface drawn over the world. Its widgets are laid out in canvas units; the canvas
// scales them to the screen from a reference resolution, uniformly, so the interface keeps its aspect
// when the window changes shape. Canvases draw by sorting order, then creation; widgets in hierarchy
// order, parents under their children. A canvas below another canvas is an ordinary part of it.
class Canvas : public Component, public InstanceListSlot {
public:
    enum class ScaleMode {
        ConstantPixelSize,    // one canvas unit is one pixel (times ScaleFactorOverride)
        ScaleWithScreenSize,  // scaled from ReferenceResolution
    };
    enum class MatchMode {
        Expand,              // the whole reference area fits on screen (the smaller of the two ratios)
        Shrink,              // the reference area covers the screen (the larger)
        MatchWidthOrHeight,  // between width (0) and height (1) by MatchWeight
    };

    explicit Canvas(int sortingOrder = 0);
    ~Canvas() override;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    uint64_t CreationIndex() const { return _creation; }

    ScaleMode Scaling = ScaleMode::ScaleWithScreenSize;
    MatchMode Match = MatchMode::Expand;
    float MatchWeight = 0.5f;
    Vector2 ReferenceResolution{1280, 720};
    float ScaleFactorOverride = 1;

    // Screen pixels per canvas unit, for the current screen size.
    float ScaleFactor() const;
    // The canvas in canvas units: the screen divided by the scale factor.
    Vector2 Size() const;
    Vector2 ScreenToCanvas(Vector2 screen) const { return screen / ScaleFactor(); }
    Vector2 CanvasToScreen(Vector2 canvas) const { return canvas * ScaleFactor(); }
    // No canvas above it: it draws and takes pointers itself.
    bool IsRoot() const;

private:
    void Awake() override;
    int _sortingOrder;
    uint64_t _creation;
};

}  // namespace eng
