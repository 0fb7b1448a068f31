#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {

class GameObject;
class PathFollower;
class Transform;

// Holds the object a PathFollower on the same object walks to, and hands it the object's position
// every frame. No target (or a destroyed one) clears the follower's destination.
class PathDestination final : public Component {
public:
    // Null when there is none or it was destroyed.
    Transform* Target() const;
    void SetTarget(Transform* target);
    void ClearTarget() { SetTarget(nullptr); }

private:
    void Update() override;
    void Push();

    Ref<GameObject> _target;
    Ref<PathFollower> _follower;  // found once, not looked up among the object's components every frame
    bool _hadTarget = false;
};

}  // namespace eng
