#include "game/skills/CompanionBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/IDamagable.h"
#include "game/weapons/Bullet.h"

namespace game {

void CompanionBullet::Mark(Bullet& bullet, std::string shooter) {
    if (auto* part = bullet.GetComponent<CompanionBullet>()) part->_shooter = std::move(shooter);
}

void CompanionBullet::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // Enabling the part clears the name, so a bullet must be marked after it is enabled, and an
    // unmarked one logs nothing.
    if (_shooter.empty() || !collision.Other) return;
    if (collision.Other->GetComponent<IDamagable>()) eng::Log::Info(_shooter + " bullet hits " + collision.Other->Name);
}

}  // namespace game
