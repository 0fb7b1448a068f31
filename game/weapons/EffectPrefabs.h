#pragma once

namespace eng {
class Scene;
}

namespace game {

class EffectsPool;

// Template names of the pooled effects.
namespace EffectPrefabNames {
inline constexpr const char* Explosion = "Explosion";
inline constexpr const char* SpawnEffect = "SpawnEffect";
}  // namespace EffectPrefabNames

// Registers the explosion (from assets/effects/Explosion.json) and the spawn effect. Safe to call again.
void RegisterEffectPrefabs();

// The explosions of the exploding-bullets perk, for a level's player. Sized for the perk at its
// busiest: every bullet of a second's volleys of the busiest gun, doubled by the double shot.
EffectsPool& AddExplosionsPool(eng::Scene& scene, int explosions = 24);

}  // namespace game
