/*
 * Registers three templates by name and defines how their objects are built. A build function gets
 * the object's root and adds components to it, in an order that later lines count on. The random
 * stone is a plain stone with loot, a summoner and a StoneOfRandom on top; the two halves meet in
 * the stone's Destroyed event, which runs SpawnAfterDestroy when it is raised.
 */
#include "game/level/LevelTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/DelayDisabler.h"
#include "game/enemies/EnemiesSummoner.h"
#include "game/level/LootDropper.h"
#include "game/level/RandomStoneData.h"
#include "game/level/SpritesRandomizer.h"
#include "game/level/Stone.h"
#include "game/level/StoneOfRandom.h"
#include "game/loot/EnemyLoot.h"

namespace game {

namespace {
constexpr float HitEffectTime = 0.3f;
}  // namespace

void BuildStone(eng::GameObject& root) {
    root.SetLayer(eng::LayerMask::NameToLayer("Walls"));
    root.AddComponent<eng::SpriteRenderer>(nullptr, LevelTemplates::StoneOrder);
    root.AddComponent<eng::BoxCollider2D>(eng::Vector2{1, 1});
    Stone::Settings settings;
    settings.ShadowOrder = LevelTemplates::ShadowOrder;
    settings.CrystalOrder = LevelTemplates::CrystalOrder;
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
}

}  // namespace game
