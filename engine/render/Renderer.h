#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/InstanceList.h"

namespace eng {

class DrawList;
class RenderGrid;
class TransformFeed;
struct Rect;

// Base of everything drawn in the world: a sorting order (higher draws later, on top) and the creation
// order that breaks ties. The scene's RenderSystem gathers the active ones near the view each frame.
class Renderer : public Component {
public:
    ~Renderer() override;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    uint64_t CreationIndex() const { return _creation; }

    // Adds this frame's draws in world units; `visible` is the world rectangle on screen.
    virtual void CollectDraws(DrawList& list, const Rect& visible) const = 0;
    // The world rectangle every draw of this renderer stays within, while its transform and its own
    // look stay as they are; false when there is no such rectangle (the renderer is then visited
    // every frame).
    virtual bool WorldBounds(Rect& out) const {
        (void)out;
        return false;
    }

    // Transforms carrying a renderer in some scene, and their parents.
    static TransformFeed& Moves();

protected:
    explicit Renderer(int sortingOrder = 0);
    void Awake() override;
    void OnDestroy() override;
    // Subclasses call this when their bounds change other than by a move of their transform.
    void BoundsChanged();

private:
    friend class RenderGrid;
    friend class RenderSystem;
    void Leave();

    int _sortingOrder;
    uint64_t _creation;
    // Kept by the RenderGrid of the scene that draws this renderer.
    RenderGrid* _grid = nullptr;
    size_t _memberIndex = 0;
    bool _watched = false;
    bool _changed = false;
    size_t _changedIndex = 0;
    bool _filed = false;
    bool _everywhere = false;
    int _cellX0 = 0, _cellY0 = 0, _cellX1 = -1, _cellY1 = -1;
    uint64_t _visit = 0;
};

}  // namespace eng
