#pragma once
#include <span>

#include "engine/core/Math.h"
#include "game/steering/Directions.h"

namespace game {

// The arithmetic of context steering on plain values, with no scene behind it: the behaviours and the
// solver are thin wrappers around these, so tests and benchmarks can run them on fixed maps.
namespace SteeringMath {

// Shorter vectors count as no direction at all.
constexpr float MinLength = 1e-5f;

// Subtracts danger from interest, clamps each slot to [0, 1] (interest keeps the clamped values) and
// folds the eight directions weighted by it into a unit vector; zero when they cancel out.
eng::Vector2 Solve(ContextMap& interest, const ContextMap& danger);

// Raises each interest slot to how well its direction points along `offset` (agent to goal), where
// that is positive and more than the slot holds. A zero offset raises nothing.
void RaiseInterest(ContextMap& interest, eng::Vector2 offset);

// How much an obstacle at `distance` counts: fully up to the agent's own size, then falling linearly to
// zero at `radius` and below zero past it (not clamped, so a far obstacle pushes the agent towards it
// less than it pulls away).
float ObstacleWeight(float distance, float agentColliderSize, float radius);

// Raises each danger slot to `weight` times how well its direction points along `offset` (agent to the
// obstacle's nearest point), where that is more than the slot holds. A zero offset raises nothing.
void RaiseDanger(ContextMap& danger, eng::Vector2 offset, float weight);

// The index of the position nearest to `from`, the earlier one among equals; -1 for an empty list.
int NearestIndex(std::span<const eng::Vector2> positions, eng::Vector2 from);

// The offset from `position` to the point `angle` radians round the circle about `center`: angle 0 is
// straight above the centre and a growing angle goes clockwise.
eng::Vector2 OrbitOffset(eng::Vector2 center, float radius, float angle, eng::Vector2 position);

}  // namespace SteeringMath

}  // namespace game
