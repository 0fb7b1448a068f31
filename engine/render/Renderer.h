#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/InstanceList.h"

namespace eng {

class DrawList;
struct Rect;

// Base of everything drawn in the world: a sorting order (higher draws later, on top) and the creation
// order that breaks ties. The scene's RenderSystem gathers the active ones each frame.
class Renderer : public Component, public InstanceListSlot {
public:
    ~Renderer() override;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    uint64_t CreationIndex() const { return _creation; }

    // Adds this frame's draws in world units; `visible` is the world rectangle on screen.
    virtual void CollectDraws(DrawList& list, const Rect& visible) const = 0;

protected:
    explicit Renderer(int sortingOrder = 0);
    void Awake() override;

private:
    int _sortingOrder;
    uint64_t _creation;
};

}  // namespace eng
