#include "engine/render/Vignette.h"

namespace eng {

Vignette::Vignette() { InstanceList<Vignette>::Add(this); }
Vignette::~Vignette() { InstanceList<Vignette>::Remove(this); }

}  // namespace eng
