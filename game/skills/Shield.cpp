#include "game/skills/Shield.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/weapons/EnemyBullet.h"

namespace game {

void Shield::OnTriggerEnter2D(eng::Collider2D& other) {
    // Contacts of one step may still arrive after the last hit it could take.
    if (_hp <= 0) return;
    eng::GameObject& object = other.GetGameObject();
    if (!object.GetComponent<EnemyBullet>()) return;
    object.SetActive(false);
    _hp -= 1;
    eng::Log::Info("shield stops a bullet");
    if (_hp > 0) return;
    OnHide.Raise();
    GetGameObject().SetActive(false);
}

}  // namespace game
