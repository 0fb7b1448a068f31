/*
 * Checks how a damaged body shows it: a timed flash through the material, a lasting tint through
 * the colour and a burning effect that is switched on and off. Build makes a body with three
 * sprite parts and a hidden fire object and hands them to the animation, after which a test calls
 * the animation and runs time up to just before and just after an expected end. The material and
 * the colour are separate, so a flash and a tint can be present together.
 */
#include "WeaponsTestRig.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/DamageAnimation.h"

using namespace game;
using namespace weapons_test;

namespace {

class DamageAnimationTest : public WeaponsTest {
protected:
    // Appends to parts, so it is meant to be called once per fixture; a second call would leave
    // pointers to the earlier scene in the list.
    void Build() {
        LoadScene([&](eng::Scene& s) {
            auto& body = s.CreateObject("Body");
            DamageAnimation::Settings settings;
            for (int i = 0; i < 3; ++i) {
                parts.push_back(&body.CreateChild("Part" + std::to_string(i)).AddComponent<eng::SpriteRenderer>());
                settings.BodyParts.push_back(parts.back());
            }
            settings.BurningEffect = &body.CreateChild("Fire");
            settings.BurningEffect->SetActive(false);
            fire = settings.BurningEffect;
            animation = &body.AddComponent<DamageAnimation>(settings);
        });
    }
    // A part counts as flashing while its material is the solid one.
    int Flashing() const {
        int n = 0;
        for (auto* p : parts) n += p->GetMaterial().Solid ? 1 : 0;
        return n;
    }
    std::vector<eng::SpriteRenderer*> parts;
    DamageAnimation* animation = nullptr;
    eng::GameObject* fire = nullptr;
};

TEST_F(DamageAnimationTest, AFlashShowsOnEveryPartForItsDuration) {
    Build();
    animation->AnimateDamage(0.1f);
    EXPECT_EQ(Flashing(), 3);
    RunSeconds(0.08f);
    EXPECT_EQ(Flashing(), 3);
    RunSeconds(0.04f);
    EXPECT_EQ(Flashing(), 0);
}

// Flashes do not cancel each other: the first one's end also ends the second one's look early, and
// the second restores the normal material once more at its own end.
TEST_F(DamageAnimationTest, OverlappingFlashesEachRestoreAtTheirOwnEnd) {
    Build();
    animation->AnimateDamage(1);
    RunSeconds(0.5f);
    animation->AnimateDamage(1);
    // 0.5 + 0.48 = 0.98 s, just before the first flash ends. The next 0.04 s cross that end, while
    // the second flash still has almost half a second to go.
    RunSeconds(0.48f);
    EXPECT_EQ(Flashing(), 3);
    RunSeconds(0.04f);
    EXPECT_EQ(Flashing(), 0) << "the first flash ended at 1 s";
    // Set by hand, because after the first restore nothing would show whether the second flash
    // still does anything at its end.
    parts[0]->SetMaterial(&eng::Material::Flash());
    RunSeconds(0.5f);
    EXPECT_EQ(Flashing(), 0) << "the second restored the normal material at 1.5 s";
}

TEST_F(DamageAnimationTest, TintsAndTheBurningEffect) {
    Build();
    animation->SetFrozenColor();
    EXPECT_EQ(parts[1]->GetColor(), (eng::Color{0, 1, 1, 1}));
    animation->SetDeadColor();
    EXPECT_EQ(parts[2]->GetColor(), (eng::Color{0.5f, 0.5f, 0.5f, 1}));
    animation->AnimateDamage(0.1f);
    EXPECT_EQ(parts[2]->GetColor(), (eng::Color{0.5f, 0.5f, 0.5f, 1})) << "a flash leaves the tint";
    animation->SetNormalColor();
    EXPECT_EQ(parts[0]->GetColor(), eng::Color::White());
    animation->ActivateBurningEffect(true);
    EXPECT_TRUE(fire->ActiveSelf());
    animation->ActivateBurningEffect(false);
    EXPECT_FALSE(fire->ActiveSelf());
}

TEST_F(DamageAnimationTest, APartDestroyedMidFlashIsLeftAlone) {
    Build();
    animation->AnimateDamage(0.1f);
    // The animation still lists this part when the flash ends. From here on parts[1] must not be
    // read, so the test looks at parts[0] and does not call Flashing.
    parts[1]->GetScene().Destroy(parts[1]->GetGameObject());
    RunSeconds(0.2f);
    EXPECT_FALSE(parts[0]->GetMaterial().Solid);
}

}  // namespace
