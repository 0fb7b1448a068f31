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

// What the companions' pools hold, from the most the busiest fights measured (the pool-peak test): one
// call of the stranger put 55 bullets in the air at once with the droid's; a call that comes just
// after she left meets her last bullets still flying, so the pool holds two calls' worth with a margin.
// The hits of one volley landing together measured 12.
constexpr int CompanionBulletsCount = 120;
constexpr int CompanionBulletHitsCount = 16;

// Adds the companions as the data in assets/skills/companions and assets/skills/fields describes
// them: the droid and the two orbiting fields under `player`, the stranger and the companions' bullet
// pools in the scene.
CompanionObjects BuildCompanions(eng::Scene& scene, eng::GameObject& player);

}  // namespace game
