#include "engine/render/Renderer.h"

#include "engine/core/Scene.h"
#include "engine/core/TransformFeed.h"
#include "engine/render/RenderGrid.h"
#include "engine/render/RenderSystem.h"

namespace eng {

Renderer::Renderer(int sortingOrder) : _sortingOrder(sortingOrder), _creation(NextCreationIndex()) {}

Renderer::~Renderer() { Leave(); }

TransformFeed& Renderer::Moves() {
    // Never destroyed: transforms still alive at exit leave it as they go.
    static auto* feed = new TransformFeed();
    return *feed;
}

void Renderer::Awake() {
    // The scene draws through its RenderSystem; the first renderer makes it.
    GetScene().System<RenderSystem>().Grid().Add(*this);
    Moves().Watch(GetTransform());
    _watched = true;
    SetWatchesFeed(Moves(), true);
}

void Renderer::OnDestroy() {
    // While the object still hangs under its parents, so their watch ends too.
    Leave();
}

void Renderer::Leave() {
    if (_watched) Moves().Unwatch(GetTransform());
    _watched = false;
    SetWatchesFeed(Moves(), false);
    if (_grid) _grid->Remove(*this);
}

void Renderer::BoundsChanged() {
    if (_grid) _grid->MarkChanged(*this);
}

}  // namespace eng
