#pragma once
#include "engine/di/Container.h"

namespace game {

// Binds a designer-linked scene object as the single instance of its type; an empty link binds nothing,
// so a scene that lacks the object fails clearly when something asks for it.
template <class T>
void BindIfLinked(eng::Container& container, T* instance) {
    if (instance) container.BindInstance<T>(*instance);
}

}  // namespace game
