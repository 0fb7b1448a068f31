#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/IDamagable.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHealth.h"
#include "game/scenes/AbilityObjects.h"
#include "game/skills/ActiveAbilities.h"
#include "game/skills/ActiveAbility.h"
#include "game/weapons/EffectsField.h"
#include "game/weapons/Molotov.h"
#include "game/weapons/Whip.h"
#include "support/GameTestSupport.h"

namespace abilities_test {

inline int Layer(const char* name) { return eng::LayerMask::NameToLayer(name); }

// Something that takes hits and notes each with its type.
class HitRecorder : public eng::Component, public game::IDamagable {
public:
    void TakeDamage(int damage, game::DamageType type) override { Hits.emplace_back(damage, type); }
    void Invulnerability() override {}
    eng::Transform& CenterPoint() override { return GetTransform(); }
    std::vector<std::pair<int, game::DamageType>> Hits;
};

// A walker on a layer: a body that the test moves by hand, a circle of radius 0.3 and a recorder.
inline HitRecorder& Walker(eng::Scene& s, const char* name, eng::Vector2 at, const char* layer = "Enemy") {
    auto& o = s.CreateObject(name);
    o.GetTransform().SetPosition(at);
    o.SetLayer(Layer(layer));
    o.AddComponent<eng::Rigidbody2D>().SetFreezeRotation(true);
    o.AddComponent<eng::CircleCollider2D>(0.3f);
    return o.AddComponent<HitRecorder>();
}

inline eng::GameObject& WallBlock(eng::Scene& s, eng::Vector2 at, eng::Vector2 size = {1, 1}) {
    auto& o = s.CreateObject("Wall");
    o.GetTransform().SetPosition(at);
    o.SetLayer(Layer("Walls"));
    o.AddComponent<eng::BoxCollider2D>(size);
    return o;
}

// The character as the level builds its ability side: a body on the player's layer with hit points,
// and under it the ability object (facing right) with the dynamite, its fire field and the whip.
struct Thrower {
    eng::GameObject* Root = nullptr;
    eng::GameObject* AbilityObject = nullptr;
    game::PlayerHealth* Health = nullptr;
    game::ActiveAbilities* Abilities = nullptr;
    game::AbilityObjects Parts;
};

inline Thrower BuildThrower(eng::Scene& s, game::PlayerData* runData, eng::Vector2 at = {}) {
    Thrower t;
    auto& root = s.CreateObject("Player");
    t.Root = &root;
    root.SetLayer(Layer("Player"));
    root.GetTransform().SetPosition(at);
    root.AddComponent<eng::Rigidbody2D>().SetFreezeRotation(true);
    root.AddComponent<eng::CircleCollider2D>(0.3f);
    game::PlayerHealth::Settings health;
    health.InitWithoutPlayerData = true;
    health.MaxHp = 10;
    t.Health = &root.AddComponent<game::PlayerHealth>(health);
    auto& abilityObject = root.CreateChild("Abilities");
    abilityObject.GetTransform().SetLocalPosition({0, 0.4f});
    t.AbilityObject = &abilityObject;
    t.Parts = game::BuildAbilityObjects(abilityObject);
    game::ActiveAbilities::Settings settings;
    settings.RunData = runData;
    settings.Dynamit = t.Parts.Dynamit;
    settings.Whip = t.Parts.Whip;
    t.Abilities = &abilityObject.AddComponent<game::ActiveAbilities>(settings);
    return t;
}

class AbilityTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::Random::InitState(5);
    }
    game::PlayerData runData;
};

}  // namespace abilities_test
