#include "game/weapons/EffectPrefabs.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/EffectsPool.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/ExplosionTemplate.h"
#include "game/weapons/SpawnEffect.h"

namespace game {

namespace {

constexpr int EffectSortingOrder = 32;  // over bullets and their hits
// The explosion's art spans this many world units across at scale 1.
constexpr float ExplosionArtDiameter = 3;

// A look played by an animator; the animator goes first so the effect's own enable step finds it
// already reset.
eng::Animator& AddAnimatedLook(eng::GameObject& o, const char* controller) {
    o.AddComponent<eng::SpriteRenderer>(nullptr, EffectSortingOrder);
    return o.AddComponent<eng::Animator>(&eng::Assets::Get<eng::AnimatorController>(controller));
}

void BuildExplosion(eng::GameObject& o) {
    const ExplosionTemplate& data = eng::Assets::Get<ExplosionTemplate>(ExplosionTemplate::DefaultAsset);
    AddAnimatedLook(o, "animations/Explosion");
    const float scale = 2 * data.Radius / ExplosionArtDiameter;
    o.GetTransform().SetLocalScale({scale, scale, 1});
    o.AddComponent<Explosion>(Explosion::Settings{data.Radius, data.DamageLayer});
    // Made switched off: an explosion acts as it is switched on, and a pool's fill is no blast.
    o.SetActive(false);
}

void BuildSpawnEffect(eng::GameObject& o) {
    auto& animator = AddAnimatedLook(o, "animations/SpawnEffect");
    SpawnEffect::Settings settings;
    settings.Animator = &animator;
    o.AddComponent<SpawnEffect>(settings);
    o.SetActive(false);
}

}  // namespace

void RegisterEffectPrefabs() {
    eng::Prefabs::Register(EffectPrefabNames::Explosion, BuildExplosion);
    eng::Prefabs::Register(EffectPrefabNames::SpawnEffect, BuildSpawnEffect);
}

EffectsPool& AddExplosionsPool(eng::Scene& scene, int explosions) {
    return scene.CreateObject("ExplosionsPool")
        .AddComponent<EffectsPool>(eng::Prefabs::Get(EffectPrefabNames::Explosion), explosions);
}

}  // namespace game
