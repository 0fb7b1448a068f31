#include "engine/render/RenderSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Vignette.h"

namespace eng {

void RenderSystem::OnDraw() {
    if (!Graphics::HasBackend()) return;
    Rect visible = Graphics::CurrentProjection().WorldBounds();
    DrawList& list = Graphics::WorldList();
    for (Renderer* r : InstanceList<Renderer>::All()) {
        if (&r->GetScene() != &_scene || !r->IsActiveAndEnabled()) continue;
        r->CollectDraws(list, visible);
    }
    for (Vignette* v : InstanceList<Vignette>::All()) {
        if (&v->GetScene() != &_scene || !v->IsActiveAndEnabled()) continue;
        Graphics::OfferVignette(v->Intensity(), v->GetColor());
    }
}

}  // namespace eng
