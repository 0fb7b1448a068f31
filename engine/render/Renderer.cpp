#include "engine/render/Renderer.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace eng {

Renderer::Renderer(int sortingOrder) : _sortingOrder(sortingOrder), _creation(NextCreationIndex()) {
    InstanceList<Renderer>::Add(this);
}

Renderer::~Renderer() { InstanceList<Renderer>::Remove(this); }

void Renderer::Awake() {
    // The scene draws through its RenderSystem; the first renderer makes it.
    GetScene().System<RenderSystem>();
}

}  // namespace eng
