#include "game/scenes/BossObjects.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/nav/PathDestination.h"
#include "engine/nav/PathFollower.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/Boss.h"
#include "game/bosses/BossPrefabs.h"
#include "game/bosses/DuckBoss.h"
#include "game/bosses/DuckBossAbilities.h"
#include "game/bosses/DuckBossAnimator.h"
#include "game/bosses/DuckBossData.h"
#include "game/bosses/DuckBossSounds.h"
#include "game/bosses/MarodeurAbilities.h"
#include "game/bosses/MarodeurBossAnimator.h"
#include "game/bosses/MarodeurBossData.h"
#include "game/bosses/MarodeurBossMovement.h"
#include "game/bosses/MarodeurBossSounds.h"
#include "game/enemies/DamagableTrigger.h"
#include "game/enemies/EnemyMovement.h"
#include "game/enemies/EnemyPrefabs.h"
#include "game/frame/EffectsPool.h"
#include "game/frame/EntityAudio.h"
#include "game/level/Arena.h"
#include "game/level/BossTransition.h"
#include "game/loot/AmmoSpawner.h"
#include "game/loot/CreditsChest.h"
#include "game/loot/LootTemplates.h"
#include "game/player/PlayerHealth.h"
#include "game/scenes/ArenaLevelScene.h"
#include "game/steering/EnemyRotation.h"
#include "game/steering/SteeringAgent.h"
#include "game/steering/TargetDetector.h"
#include "game/weapons/BulletsPool.h"
#include "game/weapons/DamageAnimation.h"
#include "game/weapons/EffectPrefabs.h"
#include "game/weapons/WeaponPrefabs.h"

namespace game {

namespace {

using eng::GameObject;
using eng::Vector2;

constexpr int BodyOrder = 18;  // with the enemies, under the player
constexpr int DrillOrder = -5;  // on the floor, under every body
constexpr float BodyRadius = 0.6f;
constexpr Vector2 BodyOffset{0, 0.6f};
constexpr Vector2 Middle{0, 0.7f};
constexpr int EnemyBulletHits = 24;  // the most seen landing at once, 18, with a margin

void SetLayer(GameObject& object, const char* layer) { object.SetLayer(eng::LayerMask::NameToLayer(layer)); }

GameObject& Child(GameObject& parent, const char* name, Vector2 local) {
    GameObject& child = parent.CreateChild(name);
    child.GetTransform().SetLocalPosition(local);
    return child;
}

EffectsPool& AddEffectsPool(eng::Scene& scene, const char* name, const char* prefab, int count) {
    return scene.CreateObject(name).AddComponent<EffectsPool>(eng::Prefabs::Get(prefab), count);
}

// The level's side of the fight, made before the boss it is linked to.
struct LevelParts {
    BulletsPool* EnemyBullets = nullptr;
    EffectsPool* HitEffects = nullptr;
    AmmoSpawner* Ammo = nullptr;
    CreditsChest* Chest = nullptr;
};

LevelParts AddLevelParts(eng::Scene& scene, ArenaLevelObjects& arena, const BossBodyData& body) {
    LevelParts parts;
    EffectsPool& hits = AddEffectsPool(scene, BossPoolNames::EnemyBulletHits, WeaponPrefabNames::BulletHit, EnemyBulletHits);
    parts.EnemyBullets = &AddEnemyBulletPool(scene, &hits, body.BulletsPool, BossPoolNames::EnemyBullets);
    parts.HitEffects = &AddEffectsPool(scene, BossPoolNames::BossHitEffects, WeaponPrefabNames::BulletHit, body.HitEffectsPool);

    auto& ammoObject = scene.CreateObject("AmmoSpawner");
    auto& point = scene.CreateObject("AmmoPoint", &ammoObject.GetTransform());
    point.GetTransform().SetPosition(Arena::WorldPoint(body.AmmoPoint));
    AmmoSpawner::Settings ammo;
    ammo.Pool = arena.Loot;
    ammo.LootPoints = {&point};
    ammo.MinAmmoSpawnTime = body.MinAmmoSpawnTime;
    ammo.MaxAmmoSpawnTime = body.MaxAmmoSpawnTime;
    parts.Ammo = &ammoObject.AddComponent<AmmoSpawner>(ammo);

    auto& chest = scene.CreateObject("CreditsChest");
    chest.GetTransform().SetPosition(Arena::WorldPoint(body.CreditsChest));
    chest.AddComponent<eng::SpriteRenderer>(eng::SpriteLibrary::Find("chest_open"), LootTemplates::LootOrder);
    parts.Chest = &chest.AddComponent<CreditsChest>(CreditsChest::Settings{body.MinCredits, body.MaxCredits + 1});
    chest.SetActive(false);
    return parts;
}

// What every boss's root carries: a solid body on the enemies' layer, its look and its sounds.
struct BodyParts {
    eng::SpriteRenderer* Sprite = nullptr;
    EntityAudio* Audio = nullptr;
    GameObject* Center = nullptr;
};

BodyParts AddBody(GameObject& o, const BossBodyData& body) {
    SetLayer(o, "Enemy");
    o.AddComponent<eng::Rigidbody2D>().SetFreezeRotation(true);
    o.AddComponent<eng::CircleCollider2D>(BodyRadius, BodyOffset);
    BodyParts parts;
    parts.Sprite = &o.AddComponent<eng::SpriteRenderer>(body.Body, BodyOrder);
    o.AddComponent<eng::Animator>(body.Animation);
    o.AddComponent<eng::AudioSource>();
    EntityAudio::Settings sounds;
    sounds.HitClips = body.HitSounds;
    sounds.DeathSounds = body.DeathSounds;
    parts.Audio = &o.AddComponent<EntityAudio>(sounds);
    parts.Center = &Child(o, "Center", Middle);
    return parts;
}

DamageAnimation& AddFlash(GameObject& o, eng::SpriteRenderer& sprite) {
    DamageAnimation::Settings flash;
    flash.BodyParts = {&sprite};
    return o.AddComponent<DamageAnimation>(flash);
}

// A row of drills: a trigger over its cells that hurts the player who is in it when it comes up (or
// steps in), and a drill on each cell. Inactive until the boss drills.
GameObject& AddDrillRow(eng::Scene& scene, const DuckBossData::Row& row, int index) {
    GameObject& o = scene.CreateObject("DrillRow" + std::to_string(index));
    SetLayer(o, "EnemyWeapon");
    const Vector2 low{std::min(row.From.x, row.To.x), std::min(row.From.y, row.To.y)};
    const Vector2 high{std::max(row.From.x, row.To.x), std::max(row.From.y, row.To.y)};
    const Vector2 a = Arena::WorldPoint(low), b = Arena::WorldPoint(high);
    o.GetTransform().SetPosition((a + b) * 0.5f);
    o.AddComponent<eng::BoxCollider2D>(b - a + Vector2{1, 1}).SetIsTrigger(true);
    o.AddComponent<DamagableTrigger>();
    const auto* spike = &eng::Assets::Get<eng::AnimatorController>("animations/bosses/DrillSpike");
    for (float y = low.y; y <= high.y; ++y)
        for (float x = low.x; x <= high.x; ++x) {
            GameObject& drill = scene.CreateObject("Drill", &o.GetTransform());
            drill.GetTransform().SetPosition(Arena::WorldPoint({x, y}) - Vector2{0, 0.25f});
            drill.AddComponent<eng::SpriteRenderer>(nullptr, DrillOrder);
            drill.AddComponent<eng::Animator>(spike);
        }
    o.SetActive(false);
    return o;
}

}  // namespace

BaseBoss& BuildDrillBoss(eng::Scene& scene, ArenaLevelObjects& arena, BossTransition& exit) {
    const DuckBossData& data = eng::Assets::Get<DuckBossData>(DuckBossData::DefaultAsset);
    const LevelParts level = AddLevelParts(scene, arena, data.Body);
    std::vector<GameObject*> rows;
    for (size_t i = 0; i < data.DrillRows.size(); ++i) rows.push_back(&AddDrillRow(scene, data.DrillRows[i], static_cast<int>(i)));

    GameObject& o = scene.CreateObject(data.Body.Name);
    o.GetTransform().SetPosition(Arena::WorldPoint(data.Body.Start));
    const BodyParts body = AddBody(o, data.Body);
    auto& animator = o.AddComponent<DuckBossAnimator>();

    // It walks after the player over the arena's grid.
    TargetDetector::Settings sensor;
    sensor.TargetDetectionRange = data.DetectionRange;
    sensor.PlayerLayer = eng::LayerMask::GetMask({"Player"});
    auto& detector = o.AddComponent<TargetDetector>(sensor);
    eng::PathFollower::Settings walk;
    walk.MaxSpeed = data.MoveSpeed;
    walk.SlowDownDistance = 2.5f;
    walk.EndReachedDistance = 2;
    auto& follower = o.AddComponent<eng::PathFollower>(walk);
    auto& destination = o.AddComponent<eng::PathDestination>();
    auto& rotation = o.AddComponent<EnemyRotation>();
    EnemyMovement::Links move;
    move.Detector = &detector;
    move.Destination = &destination;
    move.Follower = &follower;
    move.Animator = &animator;
    move.Rotation = &rotation;
    auto& movement = o.AddComponent<EnemyMovement>(move);

    auto& flash = AddFlash(o, *body.Sprite);
    auto& sounds = o.AddComponent<DuckBossSounds>(data.Sounds);
    DuckBossAbilities::Links abilities;
    abilities.ShootingPoint = &Child(o, "ShootingPoint", data.ShootingPoint);
    abilities.BulletsFirePoint = &Child(o, "BulletsFirePoint", data.BulletsFirePoint);
    abilities.BulletsPool = level.EnemyBullets;
    abilities.Movement = &movement;
    abilities.Animator = &animator;
    abilities.Sounds = &sounds;
    abilities.DrillRows = rows;
    o.AddComponent<DuckBossAbilities>(data.Body.Name, data.Abilities, abilities);

    DuckBoss::Links links;
    links.Body = {body.Center, body.Audio, level.HitEffects, &flash};
    links.Movement = &movement;
    links.AmmoSpawner = level.Ammo;
    links.Bullets = level.EnemyBullets;
    links.Animator = &animator;
    links.CreditsChest = level.Chest;
    links.BossTransition = &exit;
    return o.AddComponent<DuckBoss>(data.Body.Name, data.Body.Hp, links);
}

BaseBoss& BuildMaraudersKing(eng::Scene& scene, ArenaLevelObjects& arena, BossTransition& exit) {
    const MarodeurBossData& data = eng::Assets::Get<MarodeurBossData>(MarodeurBossData::DefaultAsset);
    const LevelParts level = AddLevelParts(scene, arena, data.Body);
    EffectsPool& blood = AddEffectsPool(scene, BossPoolNames::BloodEffects, EnemyPrefabNames::BloodSplash, data.BloodPool);
    EffectsPool& spawns = AddEffectsPool(scene, BossPoolNames::SpawnEffects, EffectPrefabNames::SpawnEffect, data.SpawnEffectsPool);
    EffectsPool& blasts = AddEffectsPool(scene, BossPoolNames::MineExplosions, BossPrefabNames::MineExplosion, data.ExplosionsPool);

    GameObject& o = scene.CreateObject(data.Body.Name);
    o.GetTransform().SetPosition(Arena::WorldPoint(data.Body.Start));
    const BodyParts body = AddBody(o, data.Body);
    auto& animator = o.AddComponent<MarodeurBossAnimator>();
    // The steering loop picks the chased target and faces it; the tracking moves the body.
    SteeringAgentSettings steering;
    steering.Targets.TargetDetectionRange = data.DetectionRange;
    steering.Motion.MoveSpeed = data.Tracking.MoveSpeed;
    const SteeringAgent agent = AddSteeringAgent(o, steering);

    // The gun hangs from a hand: the fans turn their bullets from the hand's angle.
    GameObject& hand = Child(o, "Hand", data.GunPivot);
    GameObject& gun = Child(hand, "Gun", {});
    gun.AddComponent<eng::AudioSource>();
    gun.AddComponent<MarodeurBossSounds>(data.Sounds);
    MarodeurAbilities::Links abilities;
    abilities.AiData = agent.Blackboard;
    abilities.ShootingPoint = &Child(gun, "ShootingPoint", data.ShootingPoint);
    abilities.BulletsPool = level.EnemyBullets;
    abilities.DamageEffetsPool = &blood;
    abilities.ExplosionsPool = &blasts;
    abilities.SpawnEffectsPool = &spawns;
    abilities.EnemyPrefab = BossLevelEnemyPrefab(data.EnemyPrefab);
    for (Vector2 cell : data.EnemyPoints) abilities.EnemyPoints.push_back(Arena::WorldPoint(cell));
    abilities.MinePrefab = eng::Prefabs::Get(BossPrefabNames::RemoteMine);
    abilities.Movement = agent.Motion;
    abilities.Animator = &animator;
    auto& skills = gun.AddComponent<MarodeurAbilities>(data.Body.Name, data.Abilities, abilities);

    o.AddComponent<MarodeurBossMovement>(data.Tracking,
                                         MarodeurBossMovement::Links{&arena.Player.Root->GetTransform(), &skills});
    auto& flash = AddFlash(o, *body.Sprite);
    Boss::Links links;
    links.Body = {body.Center, body.Audio, level.HitEffects, &flash};
    links.AmmoSpawner = level.Ammo;
    links.Bullets = level.EnemyBullets;
    links.CreditsChest = level.Chest;
    links.BossTransition = &exit;
    links.Animator = &animator;
    links.Abilities = &skills;
    return o.AddComponent<Boss>(data.Body.Name, data.Body.Hp, links);
}

}  // namespace game
