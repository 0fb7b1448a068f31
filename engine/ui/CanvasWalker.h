#pragma once
#include <functional>
#include <vector>

#include "engine/core/Transform.h"

namespace eng {

class Canvas;
class GameObject;
class Scene;

// One object of a canvas's active branch, as drawing and pointer tests see it.
struct WidgetVisit {
    GameObject* Object;
    Affine2 ToScreen;  // the object's own space to screen pixels
    Rect LocalRect;    // its rectangle (its parent's, for objects that are not widgets)
    float Alpha;       // of the canvas groups above and on it
    bool BlocksRaycasts;
    bool Interactable;
};

// Walks a canvas's active objects in drawing order: each object before its children, children in
// order. Drawing and pointer hit tests share it, so what is seen is what is tapped.
class CanvasWalker {
public:
    static void Walk(const Canvas& canvas, const std::function<void(const WidgetVisit&)>& visit);
    // The active root canvases (of one scene, or of all), in drawing order.
    static std::vector<Canvas*> DrawnCanvases(const Scene* scene = nullptr);
};

}  // namespace eng
