#include "engine/render/RenderSystem.h"

#include <vector>

#include "engine/core/FastPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TransformFeed.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatches.h"
#include "engine/render/Vignette.h"

namespace eng {

RenderSystem::RenderSystem(Scene& scene) : _scene(scene), _seenRootMoves(Scene::RootMoves()) {}

// A parent's move carries its children along, so the walk goes down, but only into children the
// feed covers.
void RenderSystem::MarkBelow(Transform& t) {
    for (auto& component : t.GetGameObject().Components()) {
        if (!component->WatchesFeed(Renderer::Moves())) continue;
        auto* r = static_cast<Renderer*>(component.get());  // only renderers watch this feed
        if (r->_grid) r->_grid->MarkChanged(*r);
    }
    for (Transform* child : t.Children())
        if (Renderer::Moves().Covers(*child)) MarkBelow(*child);
}

void RenderSystem::FileMoved() {
    TransformFeed& moves = Renderer::Moves();
    if (!moves.AnyMoved()) return;
    for (Transform* t : moves.TakeMoved()) MarkBelow(*t);
}

void RenderSystem::HandOverStrays() {
    // Gathered first, because Add on the other grid removes the renderer from this one and
    // reorders Members().
    std::vector<Renderer*> strays;
    for (Renderer* r : _grid.Members())
        if (&r->GetScene() != &_scene) strays.push_back(r);
    for (Renderer* r : strays) r->GetScene().System<RenderSystem>().Grid().Add(*r);
}

// Strays must leave before this grid is destroyed, or no grid would draw them.
void RenderSystem::OnSceneClosing() { HandOverStrays(); }

void RenderSystem::OnDraw() {
    if (_seenRootMoves != Scene::RootMoves()) {
        _seenRootMoves = Scene::RootMoves();
        HandOverStrays();
    }
    // Drained even when nothing is drawn, so the moves never pile up.
    FileMoved();
    if (!Graphics::Collecting()) return;
    Rect visible = Graphics::CurrentProjection().WorldBounds();
    // Static renderers draw for the whole squares around the view, so that what a square holds does
    // not depend on where the view cuts it; the others for the view alone.
    Rect cover = StaticBatches::Cover(visible);
    DrawList& list = Graphics::WorldList();
    auto collect = [&](Renderer& r) {
        if (r.IsActiveAndEnabled()) r.CollectDraws(list, r.Static() ? cover : visible);
    };
    if (FastPaths::On()) {
        _grid.ForEachNear(visible, [&](Renderer& r) {
            if (!r.Static()) collect(r);
        });
        _grid.ForEachNear(cover, [&](Renderer& r) {
            if (r.Static()) collect(r);
        });
    } else {
        for (Renderer* r : std::vector<Renderer*>(_grid.Members())) collect(*r);
    }
    for (Vignette* v : InstanceList<Vignette>::All()) {
        if (&v->GetScene() != &_scene || !v->IsActiveAndEnabled()) continue;
        Graphics::OfferVignette(v->Intensity(), v->GetColor());
    }
}

}  // namespace eng
