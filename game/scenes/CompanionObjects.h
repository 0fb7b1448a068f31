#pragma once

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace game {

class BulletsPool;
class DroidGuard;
class EffectsPool;
class MysteriousStranger;
class OrbsField;

// The player's companions, each switched off until a skill or a hit calls it.
struct CompanionObjects {
    DroidGuard* Droid = nullptr;
    MysteriousStranger* Stranger = nullptr;
    OrbsField* KnifesField = nullptr;
    OrbsField* ShieldsField = nullptr;
    // The companions shoot from their own pool, so that a volley never robs the player's gun.
    BulletsPool* Bullets = nullptr;
    EffectsPool* BulletHits = nullptr;
};

// What the companions' pools hold, from the most long fights measured (the pool-peak test), with a
// quarter more: with the stranger called again and again, often while her last fans still flew, and
// the droid firing all along, at most 61 of their bullets were in the air at once (her fans meet the
// walls within a few seconds, so a call after another adds little), and at most 14 hits showed
// together.
constexpr int CompanionBulletsCount = 80;
constexpr int CompanionBulletHitsCount = 18;

// Adds the companions as the data in assets/skills/companions and assets/skills/fields describes
// them: the droid and the two orbiting fields under `player`, the stranger and the companions' bullet
// pools in the scene.
CompanionObjects BuildCompanions(eng::Scene& scene, eng::GameObject& player);

}  // namespace game
