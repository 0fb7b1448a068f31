#include "game/bosses/BossPrefabs.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/MarodeurBossData.h"
#include "game/bosses/RemoteMine.h"
#include "game/weapons/Explosion.h"

namespace game {

namespace {

constexpr int MineOrder = 17;       // on the floor, under the bodies
constexpr int BlastOrder = 32;      // over bullets and their hits
constexpr float ExplosionArtDiameter = 3;  // the explosion's art at scale 1, in world units

const MarodeurBossData& King() { return eng::Assets::Get<MarodeurBossData>(MarodeurBossData::DefaultAsset); }

void BuildRemoteMine(eng::GameObject& o) {
    o.AddComponent<eng::SpriteRenderer>(nullptr, MineOrder);
    o.AddComponent<eng::Animator>(&eng::Assets::Get<eng::AnimatorController>("animations/bosses/RemoteMine"));
    o.AddComponent<RemoteMine>(King().Mine);
}

void BuildMineExplosion(eng::GameObject& o) {
    const float radius = King().MineExplosionRadius;
    o.AddComponent<eng::SpriteRenderer>(nullptr, BlastOrder);
    o.AddComponent<eng::Animator>(&eng::Assets::Get<eng::AnimatorController>("animations/Explosion"));
    const float scale = 2 * radius / ExplosionArtDiameter;
    o.GetTransform().SetLocalScale({scale, scale, 1});
    o.AddComponent<Explosion>(Explosion::Settings{radius, eng::LayerMask::GetMask({"Player"})});
    // Made switched off: an explosion acts as it is switched on.
    o.SetActive(false);
}

}  // namespace

void RegisterBossPrefabs() {
    eng::Prefabs::Register(BossPrefabNames::RemoteMine, BuildRemoteMine);
    eng::Prefabs::Register(BossPrefabNames::MineExplosion, BuildMineExplosion);
}

}  // namespace game
