#pragma once
#include "engine/core/Math.h"

namespace eng {

class GameObject;

// One pointer event as a widget or a tapped world object sees it. Positions are screen pixels with
// the origin at the bottom left, y up, like every screen point of the interface.
struct PointerEventData {
    int PointerId = 0;
    Vector2 Position;
    Vector2 PressPosition;
    Vector2 Delta;
    // The world point under the pointer (taps on world objects).
    Vector2 WorldPosition;
    GameObject* PressedObject = nullptr;
};

// Components that react to pointers. The event system calls them on enabled components only, on the
// object under the pointer or its nearest parent that has the handler; world objects are found by the
// collider under the pointer.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// A click: pressed and released over the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// Moves of a pointer that was pressed on this object.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

}  // namespace eng
