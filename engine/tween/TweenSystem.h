#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneSystem.h"
#include "engine/tween/Tween.h"

namespace eng {

class Scene;
class Transform;

// The tweens of one scene. Frame tweens advance after routines and before LateUpdate, on scaled time
// unless made unscaled; a tween counts time from the frame after the one that made it and reads its start
// value when it is made (a delayed one: when its delay is over). Several tweens may drive one property:
// each writes in turn and the last made wins that frame.
// Reach it through scene.System<TweenSystem>() or the Tweens shortcuts.
class TweenSystem : public SceneSystem {
public:
    explicit TweenSystem(Scene&) {}
    ~TweenSystem() override;

    // World position (a child's local position follows so that its world position is the target).
    Tween& Move(Transform& transform, Vector2 to, float duration);
    Tween& MoveX(Transform& transform, float x, float duration);
    Tween& MoveY(Transform& transform, float y, float duration);
    Tween& MoveLocal(Transform& transform, Vector2 to, float duration);
    Tween& MoveLocalX(Transform& transform, float x, float duration);
    Tween& MoveLocalY(Transform& transform, float y, float duration);
    // Local rotation about z to an absolute angle in degrees; x and y angles stay as they are.
    Tween& RotateLocal(Transform& transform, float z, float duration, RotateMode mode = RotateMode::Shortest);
    // Local scale.
    Tween& Scale(Transform& transform, Vector3 to, float duration);
    Tween& Scale(Transform& transform, float uniform, float duration) {
        return Scale(transform, Vector3{uniform, uniform, uniform}, duration);
    }

    // Any property, by getter and setter: alpha of a sprite or a UI element, a fill amount, a volume...
    // The tween ends silently when `owner` is destroyed, so the setter may use it freely.
    Tween& Float(const Object& owner, std::function<float()> get, std::function<void(float)> set, float to,
                 float duration);
    Tween& Vector(const Object& owner, std::function<Vector2()> get, std::function<void(Vector2)> set,
                  Vector2 to, float duration);
    Tween& ColorTo(const Object& owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
                   float duration);

    // Adds a tween built elsewhere (BodyTweens, or a property of another module).
    Tween& Add(std::unique_ptr<Tween> tween);

    // Tweens not yet over (killed ones go at the next pass).
    int ActiveCount() const;
    // Stops every tween of the scene, without completing them.
    void KillAll();

    void OnTweens() override;
    // Body tweens, right before the physics step.
    void OnBeforeFixedStep() override;
    void OnSceneClosing() override;

private:
    // A move of one coordinate (0 = x, 1 = y) of the world or local position.
    Tween& MoveAxis(Transform& transform, int axis, bool local, float to, float duration);

    struct Entry {
        std::unique_ptr<Tween> tween;
        long createdFrame;
        long createdStep;
    };
    void Run(bool fixedStep);

    std::vector<Entry> _tweens;
    long _fixedSteps = 0;
    bool _closing = false;
};

}  // namespace eng
