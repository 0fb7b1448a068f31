/*
 * Builds a tween over a body's x and y and adds it to the tween system of the body's scene.
 */
#include "engine/tween/BodyTweens.h"

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

Tween& BodyTweens::Move(Rigidbody2D& body, Vector2 to, float duration) {
    Tween::Property p;
    p.Count = 2;
    p.Get = [&body] {
        Vector2 v = body.Position();
        return Tween::Values{v.x, v.y, 0, 0};
    };
    p.Set = [&body](const Tween::Values& v) { body.MovePosition({v[0], v[1]}); };
    // The callbacks hold the body by reference, so the life token must stop them once it is
    // destroyed.
    auto tween = std::make_unique<Tween>(std::move(p), Tween::Values{to.x, to.y, 0, 0}, duration, body.LifeToken());
    tween->SetFixedStep();
    return body.GetScene().System<TweenSystem>().Add(std::move(tween));
}

}  // namespace eng
