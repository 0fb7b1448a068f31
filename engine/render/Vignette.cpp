/*
 * Lists every vignette in a shared instance list for its lifetime and requests the render system
 * on waking.
 */
#include "engine/render/Vignette.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace eng {

Vignette::Vignette() { InstanceList<Vignette>::Add(this); }
Vignette::~Vignette() { InstanceList<Vignette>::Remove(this); }

void Vignette::Awake() { GetScene().System<RenderSystem>(); }

}  // namespace eng
