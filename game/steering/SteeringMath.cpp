/*
 * Turns offsets into weights per direction and folds the two finished maps back into one
 * direction. Offsets are reduced to unit length first, so distance matters only through the weight
 * passed in.
 */
#include "game/steering/SteeringMath.h"

#include <cmath>

namespace game::SteeringMath {

namespace {
eng::Vector2 UnitOrZero(eng::Vector2 v) {
    float length = v.Magnitude();
    return length > MinLength ? v / length : eng::Vector2{};
}
}  // namespace

eng::Vector2 Solve(ContextMap& interest, const ContextMap& danger) {
    eng::Vector2 sum{};
    for (int i = 0; i < Directions::Count; ++i) {
        // Danger can cancel a direction but not reverse it: interest 0.7 less danger 0.9 gives 0,
        // not -0.2.
        interest[i] = eng::Mathf::Clamp(interest[i] - danger[i], 0.0f, 1.0f);
        sum += Directions::eightDirections[i] * interest[i];
    }
    return UnitOrZero(sum);
}

void RaiseInterest(ContextMap& interest, eng::Vector2 offset) {
    eng::Vector2 u = UnitOrZero(offset);
    for (int i = 0; i < Directions::Count; ++i) {
        float p = eng::Vector2::Dot(u, Directions::eightDirections[i]);
        // Keeps the larger value, not the sum. An offset of (3, 0) on an empty map gives 1 to the
        // right and about 0.71 to both right-hand diagonals.
        if (p > 0 && p > interest[i]) interest[i] = p;
    }
}

float ObstacleWeight(float distance, float agentColliderSize, float radius) {
    if (distance <= agentColliderSize) return 1;
    // With size 0.6 and radius 2, a distance of 0.6 gives 1, 1 gives 0.5 and 3 gives -0.5.
    return (radius - distance) / radius;
}

void RaiseDanger(ContextMap& danger, eng::Vector2 offset, float weight) {
    eng::Vector2 u = UnitOrZero(offset);
    for (int i = 0; i < Directions::Count; ++i) {
        // A negative weight flips the sign, so the slots facing away from the obstacle are the
        // ones raised.
        float r = weight * eng::Vector2::Dot(u, Directions::eightDirections[i]);
        if (r > danger[i]) danger[i] = r;
    }
}

int NearestIndex(std::span<const eng::Vector2> positions, eng::Vector2 from) {
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < static_cast<int>(positions.size()); ++i) {
        float d = eng::Vector2::Distance(positions[i], from);
        // The strict comparison keeps the earlier of two equal distances.
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

eng::Vector2 OrbitOffset(eng::Vector2 center, float radius, float angle, eng::Vector2 position) {
    // Sine goes with x and cosine with y, so a quarter turn lies to the right of the centre.
    return {center.x + radius * std::sin(angle) - position.x, center.y + radius * std::cos(angle) - position.y};
}

}  // namespace game::SteeringMath
