#pragma once
#include "engine/core/Component.h"
#include "engine/di/Container.h"

namespace eng {

// A scene object that registers bindings when its scene loads, before any injection.
class MonoInstaller : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace eng
