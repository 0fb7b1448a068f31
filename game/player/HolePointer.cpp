/*
 * Each update measures the distance to the exit; beyond the threshold the graphic shows and this
 * object turns, otherwise the graphic hides and the rotation stays.
 */
#include "game/player/HolePointer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/level/LevelTransition.h"

namespace game {

HolePointer::HolePointer(Settings settings)
    : _useHolePointer(settings.UseHolePointer),
      _showHoleThreshold(settings.ShowHoleThreshold),
      _holePointerGFX(settings.HolePointerGFX) {}

void HolePointer::Construct(LevelTransition* hole) {
    if (_useHolePointer && hole) _hole = &hole->GetGameObject();
}

void HolePointer::Update() {
    if (!_hole) {
        if (_holePointerGFX) _holePointerGFX->SetActive(false);
        return;
    }
    eng::Vector2 from = GetTransform().Position();
    eng::Vector2 to = _hole->GetTransform().Position();
    bool far = eng::Vector2::Distance(from, to) > _showHoleThreshold;
    if (_holePointerGFX) _holePointerGFX->SetActive(far);
    if (!far) return;
    // The arrow's up direction points at the exit.
    float angle = std::atan2(to.y - from.y, to.x - from.x) * eng::Rad2Deg - 90.0f;
    // The graphic points up at angle 0, hence the 90 taken off: an exit straight above gives 90 -
    // 90 = 0, one to the right 0 - 90 = -90.
    GetTransform().SetLocalEulerAngles({0, 0, angle});
}

}  // namespace game
