#pragma once

namespace game {

// Template names of the pooled effects.
namespace EffectPrefabNames {
inline constexpr const char* Explosion = "Explosion";
inline constexpr const char* SpawnEffect = "SpawnEffect";
}  // namespace EffectPrefabNames

// Registers the explosion (from assets/effects/Explosion.json) and the spawn effect. Safe to call again.
void RegisterEffectPrefabs();

}  // namespace game
