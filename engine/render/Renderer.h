#pragma once
#include <cstdint>
#include <optional>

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

    // A static renderer is one of the world's still parts (a cave's floor, walls and their shadows):
    // it draws for whole squares of the world around the view, and its quads may be painted into one
    // picture per square, painted again whenever any of them changes (see StaticBatches). Still parts
    // that lie on one another may share a picture: each names the sorting order of the picture it goes
    // into (its own by default), and is painted into it in the usual order. The picture is drawn at
    // that order, so a part painted into a lower order's picture is drawn below what lies between.
    bool Static() const { return _static; }
    int BatchOrder() const { return _batchOrder ? *_batchOrder : _sortingOrder; }
    void SetStatic(bool on) { _static = on; }
    void SetStatic(bool on, int batchOrder) {
        _static = on;
        _batchOrder = batchOrder;
    }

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
    bool _static = false;
    std::optional<int> _batchOrder;
    int _cellX0 = 0, _cellY0 = 0, _cellX1 = -1, _cellY1 = -1;
    uint64_t _visit = 0;
};

}  // namespace eng
