#include "game/steering/SeekBehavior.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "game/steering/AIData.h"
#include "game/steering/SteeringMath.h"

namespace game {

namespace {
// The nearest live entry of the list, the earlier among equals; none when no entry lives.
eng::Ref<eng::Transform> NearestTarget(const TargetList& targets, eng::Vector2 from) {
    std::vector<eng::Vector2> positions;
    std::vector<const eng::Ref<eng::Transform>*> live;
    for (const auto& target : targets) {
        if (!target) continue;
        positions.push_back(target->Position());
        live.push_back(&target);
    }
    int nearest = SteeringMath::NearestIndex(positions, from);
    return nearest < 0 ? eng::Ref<eng::Transform>{} : *live[nearest];
}
}  // namespace

void SeekBehavior::GetSteering(ContextMap& danger, ContextMap& interest, AIData& aiData) {
    (void)danger;
    eng::Vector2 position = GetTransform().Position();
    if (_reachedLastTarget) {
        aiData.currentTarget = aiData.targets ? NearestTarget(*aiData.targets, position) : eng::Ref<eng::Transform>{};
        if (!aiData.currentTarget) return;
        _reachedLastTarget = false;
    }

    // While the detectors still see the chased target, follow it; otherwise head for where it was.
    if (aiData.currentTarget && aiData.targets &&
        std::find(aiData.targets->begin(), aiData.targets->end(), aiData.currentTarget) != aiData.targets->end())
        _targetPositionCached = aiData.currentTarget->Position();

    eng::Vector2 toTarget = _targetPositionCached - position;
    if (toTarget.Magnitude() < _settings.TargetRechedThreshold) {
        _reachedLastTarget = true;
        aiData.currentTarget.Reset();
        return;
    }
    SteeringMath::RaiseInterest(interest, toTarget);
    _interestsTemp = interest;
}

}  // namespace game
