/*
 * Works out how many pixels a canvas unit takes, and keeps each canvas in a shared list from
 * construction to destruction.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasSystem.h"

namespace eng {

Canvas::Canvas(int sortingOrder) : _sortingOrder(sortingOrder), _creation(NextCreationIndex()) {
    InstanceList<Canvas>::Add(this);
}

Canvas::~Canvas() { InstanceList<Canvas>::Remove(this); }

// Called for its side effect: it makes sure the scene has the system that draws canvases.
void Canvas::Awake() { GetScene().System<CanvasSystem>(); }

float Canvas::ScaleFactor() const {
    if (Scaling == ScaleMode::ConstantPixelSize) return ScaleFactorOverride > 0 ? ScaleFactorOverride : 1;
    float rw = ReferenceResolution.x > 0 ? ReferenceResolution.x : 1;
    float rh = ReferenceResolution.y > 0 ? ReferenceResolution.y : 1;
    float sx = Screen::Width() / rw, sy = Screen::Height() / rh;
    switch (Match) {
        // A 1920x720 screen against 1280x720 gives ratios 1.5 and 1; Expand takes 1, so the canvas
        // is 1920x720 units.
        case MatchMode::Expand: return std::min(sx, sy);
        case MatchMode::Shrink: return std::max(sx, sy);
        case MatchMode::MatchWidthOrHeight: {
            // Blended in log space, so that half way between doubling and halving is no change.
            float w = Mathf::Clamp01(MatchWeight);
            // Ratios 4 and 1 at weight 0.5 give 2, not the plain average of 2.5.
            return std::exp2(Mathf::Lerp(std::log2(sx), std::log2(sy), w));
        }
    }
    return 1;
}

Vector2 Canvas::Size() const { return Screen::Size() / ScaleFactor(); }

bool Canvas::IsRoot() const {
    for (Transform* p = GetTransform().Parent(); p; p = p->Parent())
        if (p->GetGameObject().GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace eng
