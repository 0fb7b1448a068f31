/*
 * Passes the target's current position to the PathFollower on the same object, at once from
 * SetTarget and again on each Update.
 */
#include "engine/nav/PathDestination.h"

#include "engine/core/GameObject.h"
#include "engine/nav/PathFollower.h"

namespace eng {

Transform* PathDestination::Target() const {
    GameObject* o = _target.Get();
    return o && !o->IsDestroyed() ? &o->GetTransform() : nullptr;
}

void PathDestination::SetTarget(Transform* target) {
    _target = target ? Ref<GameObject>(&target->GetGameObject()) : Ref<GameObject>();
    Push();
}

void PathDestination::Update() { Push(); }

void PathDestination::Push() {
    if (!_follower) _follower = GetComponent<PathFollower>();
    PathFollower* follower = _follower.Get();
    if (!follower) return;
    if (Transform* t = Target()) {
        follower->SetDestination(t->Position());
        _hadTarget = true;
    } else if (_hadTarget) {
        // Cleared only when a target has just gone, so a destination that other code gives the
        // follower survives while this component has no target.
        follower->ClearDestination();
        _hadTarget = false;
    }
}

}  // namespace eng
