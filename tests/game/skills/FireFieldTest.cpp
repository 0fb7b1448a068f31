/*
 * Checks how a burning field dims, whom it sets on fire and where it ends up, on a small scene
 * stepped by hand. Build makes the field switched off, along with a thrown item and a thrower;
 * Light hands it both and switches it on; the tests then move bodies or the clock and read the
 * flames, hits and hit points. Build has to run before Light. It also appends to the flame list,
 * so a test that builds twice clears that list in between.
 */
#include "AbilityFixture.h"

using namespace abilities_test;
using game::DamageType;
using game::EffectsField;

namespace {

constexpr float Dt = 0.02f;

// A fire field of three flames and a life of 2 s, made by hand, thrown by a character at (10, 0).
class FireFieldTest : public AbilityTest {
protected:
    EffectsField* field = nullptr;
    std::vector<eng::GameObject*> flames;
    eng::GameObject* item = nullptr;
    Thrower thrower;

    void Build(bool hurtsThrower = false) {
        LoadScene([&](eng::Scene& s) {
            thrower = BuildThrower(s, &runData, {10, 0});
            item = &s.CreateObject("ThrownItem");
            item->GetTransform().SetPosition({-3, -3});
            auto& o = s.CreateObject("Field");
            o.SetLayer(Layer("Effects"));
            o.AddComponent<eng::CircleCollider2D>(1.0f).SetIsTrigger(true);
            EffectsField::Settings settings;
            for (int i = 0; i < 3; ++i) flames.push_back(&o.CreateChild("Flame" + std::to_string(i)));
            settings.FieldElements = flames;
            settings.LifeTime = 2;
            settings.HurtsThrower = hurtsThrower;
            field = &o.AddComponent<EffectsField>(settings);
            o.SetActive(false);
        });
        RunFrames(1, Dt);
    }
    // Parent and thrower are set while the field is still off, so it has both from its first
    // active frame.
    void Light() {
        field->SetParent(&item->GetTransform());
        field->SetThrower(thrower.Root);
        field->GetGameObject().SetActive(true);
    }
    int Lit() const {
        int n = 0;
        for (auto* f : flames) n += f->ActiveSelf();
        return n;
    }
};

TEST_F(FireFieldTest, ThreeFlamesGoOutOneEveryHalfSecondAfterItsLifeAndItGoesHomeAt3Point5) {
    Build();
    for (auto* f : flames) f->SetActive(false);  // left dark by an earlier use
    Light();
    EXPECT_EQ(Lit(), 3) << "switched on, every flame is restored";
    // The moments at which a flame goes out, and the count that stays lit.
    std::vector<float> dimmed;
    int lit = 3;
    // Time moves one frame per check, so a drop in the count can be dated. A draw that picks a
    // flame already dark causes no drop: draws A, A, B give drops at 2 s and 3 s only.
    for (float t = Dt; t < 3.6f; t += Dt) {
        RunFrames(1, Dt);
        if (!field->GetGameObject().ActiveSelf()) {
            EXPECT_NEAR(t, 3.5f, 0.03f) << "the field lasts its life and 1.5 s";
            break;
        }
        if (Lit() < lit) dimmed.push_back(t);
        EXPECT_LE(Lit(), lit) << "a flame never comes back while it burns";
        lit = Lit();
    }
    EXPECT_FALSE(field->GetGameObject().ActiveSelf());
    ASSERT_FALSE(dimmed.empty());
    ASSERT_LE(dimmed.size(), 3u) << "three draws, the same flame possibly twice";
    for (float t : dimmed) {
        // The margin of 0.03 s is one and a half frames, enough for frame rounding and for the
        // error of summing Dt.
        bool onBeat = std::fabs(t - 2) < 0.03f || std::fabs(t - 2.5f) < 0.03f || std::fabs(t - 3) < 0.03f;
        EXPECT_TRUE(onBeat) << "a flame went out at " << t;
    }
    EXPECT_EQ(field->GetTransform().Parent(), &item->GetTransform()) << "back with the thrown item";
    EXPECT_EQ(field->GetTransform().Position(), (eng::Vector2{-3, -3}));
}

TEST_F(FireFieldTest, EveryEntrySetsAnEnemyOnFireOnce) {
    HitRecorder* enemy = nullptr;
    Build();
    enemy = &Walker(Active(), "Enemy", {5, 5});
    RunFrames(1, Dt);
    Light();
    // Jumps straight to the point, then gives the physics three frames to notice the contact or
    // its end.
    auto moveTo = [&](eng::Vector2 p) {
        enemy->GetTransform().SetPosition(p);
        RunFrames(3, Dt);
    };
    moveTo({0.5f, 0});
    moveTo({0, 0.3f});  // still inside: no new entry
    EXPECT_EQ(enemy->Hits, (std::vector<std::pair<int, DamageType>>{{0, DamageType::Fire}}));
    moveTo({4, 0});
    moveTo({0, 0});
    EXPECT_EQ(enemy->Hits.size(), 2u) << "out and back in is a new entry";
}

TEST_F(FireFieldTest, ItsThrowerWalksThroughUnhurtUnlessTheDataSaysOtherwise) {
    for (bool hurtsThrower : {false, true}) {
        SCOPED_TRACE(hurtsThrower ? "hurts its thrower" : "spares its thrower");
        // The pointers left from the previous round belong to a scene that Build is about to
        // replace.
        flames.clear();
        Build(hurtsThrower);
        HitRecorder& stranger = Walker(Active(), "Stranger", {6, 0}, "Player");
        RunFrames(1, Dt);
        Light();
        // Both stand 0.4 from the centre of a field of radius 1 and share a layer, so only being
        // the thrower can tell them apart.
        thrower.Root->GetTransform().SetPosition({0.4f, 0});
        stranger.GetTransform().SetPosition({-0.4f, 0});
        RunFrames(3, Dt);
        EXPECT_EQ(thrower.Health->HP(), hurtsThrower ? 9 : 10) << "the fire hit costs the player a point";
        EXPECT_EQ(stranger.Hits.size(), 1u) << "anyone else on the player's layer is set on fire";
    }
}

}  // namespace
