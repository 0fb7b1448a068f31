#include "game/level/LevelTemplates.h"

#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemiesSummoner.h"
#include "game/frame/DelayDisabler.h"
#include "game/level/EnemySpawner.h"
#include "game/level/ExplosionObject.h"
#include "game/level/LootDropper.h"
#include "game/level/RandomStoneData.h"
#include "game/level/SpritesRandomizer.h"
#include "game/level/Stone.h"
#include "game/level/StoneOfRandom.h"
#include "game/loot/EnemyLoot.h"

namespace game {

namespace {
constexpr float HitEffectTime = 0.3f;
// The barrel's and crate's solid box: smaller than a cell, so that it stands clear of the walls.
constexpr eng::Vector2 ExplosiveSize{0.7f, 0.75f};
constexpr int ExplosiveOrder = 2;

// A decoration is only a picture on the floor: nothing touches it.
void RegisterDecoration(const char* name, const char* sprite) {
    eng::Prefabs::Register(name, [name, sprite](eng::GameObject& root) {
        root.Name = name;
        root.AddComponent<eng::SpriteRenderer>(&eng::SpriteLibrary::Get(sprite), LevelTemplates::DecorationOrder);
    });
}

void RegisterExplosive(const char* name, const char* sprite) {
    eng::Prefabs::Register(name, [name, sprite](eng::GameObject& root) {
        root.Name = name;
        // An obstacle: bullets, the player and enemies meet it, and paths go round it.
        root.SetLayer(eng::LayerMask::NameToLayer("Obstacle"));
        root.AddComponent<eng::SpriteRenderer>(&eng::SpriteLibrary::Get(sprite), ExplosiveOrder);
        root.AddComponent<eng::BoxCollider2D>(ExplosiveSize);
        root.AddComponent<ExplosionObject>();
    });
}
}  // namespace

void BuildStone(eng::GameObject& root) {
    root.SetLayer(eng::LayerMask::NameToLayer("Walls"));
    // Walls stand still until mined: painted with the floor, their shadows and crystals into one
    // picture a square of the cave at a time.
    root.AddComponent<eng::SpriteRenderer>(nullptr, LevelTemplates::StoneOrder).SetStatic(true, LevelTemplates::FloorOrder);
    root.AddComponent<eng::BoxCollider2D>(eng::Vector2{1, 1});
    Stone::Settings settings;
    settings.ShadowOrder = LevelTemplates::ShadowOrder;
    settings.CrystalOrder = LevelTemplates::CrystalOrder;
    settings.BatchOrder = LevelTemplates::FloorOrder;
    // The shadow and crystal children and the crystal's loot dropper come when the stone needs them.
    root.AddComponent<Stone>(settings, Stone::Links{});
}

void BuildRandomStone(eng::GameObject& root) {
    // Must come first: the last step dereferences the Stone added here without a check.
    BuildStone(root);
    const RandomStoneData& data = RandomStoneData::Shipped();
    StoneOfRandom::Settings random;
    random.SpawnEnemyChance = data.SpawnEnemyChance;
    random.EnemyLootLink = &root.AddComponent<EnemyLoot>(data.Loot);
    random.EnemySummoner = &root.AddComponent<EnemiesSummoner>();  // the level's first enemy kind
    auto& part = root.AddComponent<StoneOfRandom>(random);
    // The reference is asked at the moment of the break, so a StoneOfRandom that is gone by then
    // is skipped.
    root.GetComponent<Stone>()->Destroyed.Add([outcome = eng::Ref<StoneOfRandom>(part)] {
        if (auto* random = outcome.Get()) random->SpawnAfterDestroy();
    });
}

void LevelTemplates::Register() {
    eng::Prefabs::Register(Stone, BuildStone);
    eng::Prefabs::Register(RandomStone, BuildRandomStone);
    eng::Prefabs::Register(StoneHitEffect, [](eng::GameObject& root) {
        root.AddComponent<eng::SpriteRenderer>(eng::SpriteLibrary::Find("stone_chips"), EffectOrder);
        root.AddComponent<DelayDisabler>(HitEffectTime);
    });
    const char* caveSprites[] = {"cave_mushrooms", "cave_bones", "cave_pebbles"};
    const char* snowSprites[] = {"snow_drift", "snow_ice_shards", "snow_frozen_bones"};
    for (size_t i = 0; i < std::size(CaveDecorations); ++i) RegisterDecoration(CaveDecorations[i], caveSprites[i]);
    for (size_t i = 0; i < std::size(SnowDecorations); ++i) RegisterDecoration(SnowDecorations[i], snowSprites[i]);
    RegisterExplosive(ExplosiveBarrel, "explosive_barrel");
    RegisterExplosive(ExplosiveCrate, "explosive_crate");
}

}  // namespace game
