/*
 * Shares the act of leaving among the exits: it claims the use, starts the spin and shrink, shuts
 * off the player's controls and pays the bonus. Subclasses hand over the services first, then call
 * Leave and time the scene change themselves.
 */
#include "game/level/SpinningExit.h"

#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/player/Player.h"

namespace game {

namespace {
constexpr float SpinTurnSeconds = 0.5f;
constexpr float ShrinkSeconds = 0.75f;
}  // namespace

void SpinningExit::KeepPlayerServices(PlayerMovement* movement, PlayersMoney* playersMoney,
                                      PlayerInteractionZone* interactionZone, FollowCamera* followCamera) {
    // Each of these may be null; Leave skips what is missing.
    _movement = movement;
    _playersMoney = playersMoney;
    _playerInteractionZone = interactionZone;
    _followCamera = followCamera;
}

Player* SpinningExit::Leave(PlayerInteractionZone& interactionZone, int extraMoney) {
    // A refused use returns before anything is changed or paid.
    Player* player = BeginUse(interactionZone);
    if (!player) return nullptr;
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    // An endless clockwise spin while the player shrinks to nothing.
    eng::Transform& body = player->GetTransform();
    // Beyond360 keeps the full turn, which would otherwise end at the angle it began. The -1
    // repeats it without end.
    eng::Tweens::RotateLocal(body, -360, SpinTurnSeconds, eng::RotateMode::Beyond360).SetLoops(-1, eng::LoopType::Restart);
    eng::Tweens::Scale(body, 0, ShrinkSeconds);
    if (_movement) _movement->SetEnabled(false);
    if (_playerInteractionZone) _playerInteractionZone->SetEnabled(false);
    if (_followCamera) _followCamera->ZoomOnPlayer();
    if (_playersMoney) _playersMoney->AddMoneyOnLevelEnd(extraMoney);
    return player;
}

}  // namespace game
