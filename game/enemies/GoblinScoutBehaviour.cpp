#include "game/enemies/GoblinScoutBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/PathFollower.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/steering/EnemyAnimator.h"
#include "game/steering/ObstacleDetector.h"

namespace game {

namespace {
constexpr float StandingStill = 0.00001f;
}

GoblinScoutBehaviour::GoblinScoutBehaviour(Settings settings, Links links)
    : _settings(settings), _detector(links.Detector), _enemyAnimator(links.Animator) {}

void GoblinScoutBehaviour::Start() {
    if (!_enemyAnimator) _enemyAnimator = GetComponent<EnemyAnimator>();
    _follower = GetComponent<eng::PathFollower>();
    _body = GetComponent<eng::Rigidbody2D>();
}

void GoblinScoutBehaviour::Update() {
    if (_timer > _settings.SkillTimer) {
        // The timer holds until something is near, so the test repeats every frame until then.
        auto* detector = _detector.Get();
        if (detector && detector->Detect()) {
            _roll = StartRoutine(ChangeLayer());
            _timer = 0;
        }
        return;
    }
    _timer += eng::Time::DeltaTime();
}

eng::Routine GoblinScoutBehaviour::ChangeLayer() {
    if (auto* wrapper = _enemyAnimator.Get())
        if (auto* animator = wrapper->Aniamator()) animator->SetTrigger(RollKey);
    eng::PathFollower* follower = _follower.Get();
    // Read before the follower goes off: switching it off forgets the velocity it wanted.
    eng::Vector2 along{};
    if (follower) {
        const eng::Vector2 wanted = follower->DesiredVelocity();
        if (wanted.Magnitude() > StandingStill) along = wanted.Normalized();
        follower->SetEnabled(false);
    }
    if (auto* body = _body.Get()) body->AddForce(along * _settings.RollForce, eng::ForceMode2D::Impulse);
    eng::GameObject& self = GetGameObject();
    const int walkingLayer = self.Layer();
    self.SetLayer(eng::LayerMask::NameToLayer(RollLayer));
    co_await eng::WaitForSeconds(RollTime);
    if (auto* back = _follower.Get()) back->SetEnabled(true);
    self.SetLayer(walkingLayer);
}

void GoblinScoutBehaviour::OnDisable() {
    // Switched off mid-roll (the scout died): the roll ends here, so the follower stays off and the
    // roll's push is taken back; nothing has a dead body slide on.
    if (!IsRunning(_roll)) return;
    StopRoutine(_roll);
    if (auto* body = _body.Get()) body->SetVelocity({});
}

}  // namespace game
