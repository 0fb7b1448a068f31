/*
 * Finds the tween system of the scene that holds an object; components and transforms go through
 * their game object.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

TweenSystem& Tweens::Of(const GameObject& object) { return object.GetScene().System<TweenSystem>(); }

TweenSystem& Tweens::Of(const Component& component) { return Of(component.GetGameObject()); }

TweenSystem& Tweens::Of(const Transform& t) { return Of(t.GetGameObject()); }

}  // namespace eng
