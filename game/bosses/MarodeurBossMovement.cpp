#include "game/bosses/MarodeurBossMovement.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bosses/MarodeurAbilities.h"
#include "game/bosses/MarodeurBossAnimator.h"
#include "game/steering/AIData.h"
#include "game/steering/EnemyRotation.h"

namespace game {

MarodeurBossMovement::MarodeurBossMovement(Settings settings, Links links)
    : _settings(settings), _abilities(links.Abilities) {
    SetPlayer(links.Player);
}

void MarodeurBossMovement::SetPlayer(eng::Transform* player) {
    _player = player ? TransformRef(*player) : eng::Ref<eng::Transform>{};
}

void MarodeurBossMovement::Start() {
    _animator = GetComponent<MarodeurBossAnimator>();
    _enemyRotation = GetComponent<EnemyRotation>();
    _bossRigidbody = GetComponent<eng::Rigidbody2D>();
}

eng::Vector2 MarodeurBossMovement::TrackingVelocity(const Settings& settings, float bossY, float playerY,
                                                    bool isStay) {
    if (isStay || std::fabs(bossY - playerY) < settings.StoppingDistance) return {};
    return {0, playerY > bossY ? settings.MoveSpeed : -settings.MoveSpeed};
}

void MarodeurBossMovement::Update() {
    if (auto* player = _player.Get())
        if (auto* rotation = _enemyRotation.Get()) rotation->Rotate(player->Position());
}

void MarodeurBossMovement::FixedUpdate() {
    auto* body = _bossRigidbody.Get();
    if (!body) body = (_bossRigidbody = GetComponent<eng::Rigidbody2D>()).Get();
    auto* player = _player.Get();
    if (!body || !player) return;
    const auto* abilities = _abilities.Get();
    const eng::Vector2 velocity =
        TrackingVelocity(_settings, GetTransform().Position().y, player->Position().y, abilities && abilities->IsStay());
    body->SetVelocity(velocity);
    if (!_animator) _animator = GetComponent<MarodeurBossAnimator>();
    if (auto* animator = _animator.Get()) animator->Run(velocity.SqrMagnitude() >= StillSpeedSquared);
}

void MarodeurBossMovement::OnDisable() {
    if (auto* body = _bossRigidbody.Get()) body->SetVelocity({0, 0});
}

}  // namespace game
