#pragma once
#include <functional>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

// Routes pointers (mouse and touch) to the interface and to world objects. A press goes to the topmost
// raycast-target widget under it, or, over no widget, to the world object whose collider lies under it
// (through the world picker, which physics provides). Handlers (PointerHandlers.h) on that object or
// its nearest parent get down, drag and up; a release over the same handler object is a click.
//
// Screen points here have their origin at the bottom left, y up. Install() takes the window's pointers
// from Input (whose points are top-left, y down) and tells Input which presses the interface claims,
// so the on-screen stick does not start under a button.
class EventSystem {
public:
    static void Install();
    static void Uninstall();

    static void PointerDown(int pointerId, Vector2 screen);
    static void PointerMove(int pointerId, Vector2 screen);
    static void PointerUp(int pointerId, Vector2 screen);
    // Releases at the last known position (Input's release carries none).
    static void PointerUp(int pointerId);

    // The object of the topmost raycast-target widget under the point, or null.
    static GameObject* RaycastUi(Vector2 screen);
    static bool IsPointerOverUi(Vector2 screen) { return RaycastUi(screen) != nullptr; }

    // The world object under a screen point, through the camera's view: by default the object of the
    // collider under it in the active scene's physics (the first of several that handles pointers);
    // a picker set here replaces that (null restores it).
    using WorldPicker = std::function<GameObject*(Vector2 world)>;
    static void SetWorldPicker(WorldPicker picker);
    static GameObject* PickWorld(Vector2 screen);
    static GameObject* PickCollider(Vector2 world);
    // Whether the object or a parent has an enabled pointer handler.
    static bool HasPointerHandler(GameObject& object);

    // Forgets pressed pointers (tests, resets).
    static void Reset();
};

}  // namespace eng
