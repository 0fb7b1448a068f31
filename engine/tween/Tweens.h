/*
 * Forwards each shortcut to the TweenSystem of the scene its target lives in. Of does the lookup
 * anew on every call, and nothing is stored here. The Tween reference that comes back is the
 * system's own, so setters chain on it just as they do on a direct call.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

class GameObject;

// Shortcuts that find the tween system of the target's own scene:
//   Tweens::RotateLocal(player, -360, 0.5f, RotateMode::Beyond360).SetLoops(-1);
class Tweens {
public:
    // The way to calls that have no shortcut here, such as Vector, ColorTo or KillAll.
    static TweenSystem& Of(const GameObject& object);
    static TweenSystem& Of(const Component& component);

    static Tween& Move(Transform& t, Vector2 to, float duration) { return Of(t).Move(t, to, duration); }
    static Tween& MoveX(Transform& t, float x, float duration) { return Of(t).MoveX(t, x, duration); }
    static Tween& MoveY(Transform& t, float y, float duration) { return Of(t).MoveY(t, y, duration); }
    static Tween& MoveLocal(Transform& t, Vector2 to, float duration) { return Of(t).MoveLocal(t, to, duration); }
    static Tween& MoveLocalX(Transform& t, float x, float duration) { return Of(t).MoveLocalX(t, x, duration); }
    static Tween& MoveLocalY(Transform& t, float y, float duration) { return Of(t).MoveLocalY(t, y, duration); }
    static Tween& RotateLocal(Transform& t, float z, float duration, RotateMode mode = RotateMode::Shortest) {
        return Of(t).RotateLocal(t, z, duration, mode);
    }
    static Tween& Scale(Transform& t, Vector3 to, float duration) { return Of(t).Scale(t, to, duration); }
    static Tween& Scale(Transform& t, float uniform, float duration) { return Of(t).Scale(t, uniform, duration); }
    // Generic property of a component (see TweenSystem::Float).
    static Tween& Float(const Component& owner, std::function<float()> get, std::function<void(float)> set,
                        float to, float duration) {
        // The owner serves twice: its scene gives the system, and its life token ends the tween.
        return Of(owner).Float(owner, std::move(get), std::move(set), to, duration);
    }

private:
    static TweenSystem& Of(const Transform& t);
};

}  // namespace eng
