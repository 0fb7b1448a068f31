/*
 * Fires player and enemy bullets at targets in small physics scenes and checks what each contact
 * costs. A test fills the pools and places its targets inside the LoadScene callback, takes a
 * bullet with GetArrow, sets any mode it needs, calls Shoot and steps frames. A bullet whose
 * object is inactive counts as back in its pool, which is how the tests recognise the end of a
 * flight. The pools are reached through the fixture's level, which must be refilled for each
 * loaded scene because its pointers belong to one scene.
 */
#include <cmath>

#include "WeaponsTestRig.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/BulletsGraphics.h"
#include "game/weapons/EnemyBullet.h"
#include "game/weapons/PlayerBullet.h"
#include "game/weapons/SineBullet.h"
#include "game/weapons/SplitBullet.h"

using namespace game;
using namespace weapons_test;

namespace {

// The layer decides which bullets can touch it and the circle decides where: at {2, 0} with the
// default radius its near edge is at x = 1.7. The returned component keeps a list of damage
// values, so a test can tell one hit from two.
TestEnemy& Enemy(eng::Scene& s, eng::Vector2 at, float radius = 0.3f) {
    auto& o = s.CreateObject("Enemy");
    o.GetTransform().SetPosition(at);
    o.SetLayer(Layer("Enemy"));
    o.AddComponent<eng::CircleCollider2D>(radius);
    return o.AddComponent<TestEnemy>();
}

// Starts with 10 health points, which is why a test reads any value below 10 as a hit. The frozen
// rotation keeps a contact from spinning the body.
PlayerHealth& Player(eng::Scene& s, eng::Vector2 at) {
    auto& o = s.CreateObject("Player");
    o.GetTransform().SetPosition(at);
    o.SetLayer(Layer("Player"));
    o.AddComponent<eng::Rigidbody2D>().SetFreezeRotation(true);
    o.AddComponent<eng::CircleCollider2D>(0.3f);
    return o.AddComponent<PlayerHealth>(PlayerHealth::Settings{true, 10, 1, nullptr});
}

enum class Shooter { Player, Laser, Enemy };
enum class Target { Enemy, Wall, Stone, Player };

const char* Name(Shooter s) { return s == Shooter::Player ? "player bullet" : s == Shooter::Laser ? "laser" : "enemy bullet"; }
const char* Name(Target t) {
    return t == Target::Enemy ? "enemy" : t == Target::Wall ? "wall" : t == Target::Stone ? "stone" : "player";
}

class BulletTest : public WeaponsTest {
protected:
    struct Level {
        PlayerBulletPools Player;
        BulletsPool* Enemy = nullptr;
    };
    // The player pools come first because the enemy pool borrows their HitEffects. Both sides
    // therefore draw on one effects pool, and counting its active effects covers hits by either.
    // hitEffects is the size of that pool and may be 0.
    Level BuildPools(eng::Scene& s, int hitEffects = 10) {
        Level l;
        l.Player = AddPlayerBulletPools(s, 10, hitEffects);
        l.Enemy = &AddEnemyBulletPool(s, l.Player.HitEffects, 10);
        return l;
    }
    Level level;
};

// Who hurts whom: a player bullet hurts whatever takes damage, an enemy bullet only the player; the
// layers let neither touch its own side.
TEST_F(BulletTest, TheContactMatrix) {
    // One row gives a shooter, a target and the state expected when the flight ends. Effect means
    // that exactly one hit effect is showing at that moment.
    struct Case {
        Shooter From;
        Target At;
        bool Hurt;
        bool Returned;  // false: it flew on through
        bool Effect;
    };
    const Case cases[] = {
        {Shooter::Player, Target::Enemy, true, true, false},  {Shooter::Player, Target::Wall, false, true, true},
        {Shooter::Player, Target::Stone, false, true, true},  {Shooter::Player, Target::Player, false, false, false},
        {Shooter::Laser, Target::Enemy, true, true, false},   {Shooter::Laser, Target::Wall, false, true, true},
        {Shooter::Enemy, Target::Player, true, true, true},   {Shooter::Enemy, Target::Wall, false, true, true},
        {Shooter::Enemy, Target::Stone, false, true, true},   {Shooter::Enemy, Target::Enemy, false, false, false},
    };
    // Each row gets a fresh scene and fresh null pointers, so no bullet, effect or damage is
    // carried over from the row before, and the hurt test below sees this row's target alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.From)) + " at " + Name(c.At));
        TestEnemy* enemy = nullptr;
        TestStone* stone = nullptr;
        PlayerHealth* player = nullptr;
        LoadScene([&](eng::Scene& s) {
            level = BuildPools(s);
            if (c.At == Target::Enemy) enemy = &Enemy(s, {2, 0});
            if (c.At == Target::Wall) Wall(s, {2.5f, 0});
            if (c.At == Target::Stone) stone = &Stone(s, {2.5f, 0});
            if (c.At == Target::Player) player = &Player(s, {2, 0});
        });
        BulletsPool& pool = c.From == Shooter::Enemy ? *level.Enemy : *level.Player.Bullets;
        Bullet* bullet = pool.GetArrow({0, 0}, {});
        ASSERT_NE(bullet, nullptr);
        // The eighth argument makes the laser. The cast holds because a laser row takes its bullet
        // from the player's pool.
        if (c.From == Shooter::Laser)
            static_cast<PlayerBullet*>(bullet)->InitBullet(nullptr, nullptr, nullptr, nullptr, false, false, false,
                                                           true, false, false);
        // At 10 units a second a frame of 0.02 s covers 0.2 units, so the edge of an enemy at x =
        // 1.7 is reached after about nine frames. The 25 frames of the loop allow 5 units, well
        // past each target.
        bullet->Shoot({1, 0}, 2, 10, BulletType::RoundSmall);
        // Until it is home (a hit effect lives 0.2 s), or for half a second.
        for (int i = 0; i < 25 && bullet->GetGameObject().ActiveSelf(); ++i) RunFrames(1);

        // Pointers left null drop out, so one expression serves all targets. A stone counts as
        // hurt by its Hits, which must stay at 0 for both shooters.
        bool hurt = (enemy && !enemy->Damage.empty()) || (player && player->HP() < 10) || (stone && stone->Hits > 0);
        EXPECT_EQ(hurt, c.Hurt);
        if (enemy && c.Hurt) {
            EXPECT_EQ(enemy->Damage, (std::vector<int>{2})) << "hurt once, by the bullet's damage";
        }
        EXPECT_EQ(!bullet->GetGameObject().ActiveSelf(), c.Returned);
        // The loop stops on the frame the bullet goes in, while an effect made by the contact
        // still has its 0.2 s to live. Running more frames before this count could lose it.
        EXPECT_EQ(EffectsOut(*level.Player.HitEffects), c.Effect ? 1 : 0);
        // The cast yields null for an enemy bullet, which skips these checks. A bullet that flew
        // through is skipped too, since nothing has reset it yet.
        if (auto* pb = dynamic_cast<PlayerBullet*>(bullet); pb && c.Returned) {
            EXPECT_FALSE(pb->IsTriggerBullet()) << "every return resets the bullet";
            EXPECT_FALSE(pb->GetComponent<eng::Collider2D>()->IsTrigger());
        }
    }
}

TEST_F(BulletTest, ShootAddsOneImpulseAndSetsTheLook) {
    LoadScene([&](eng::Scene& s) { level = BuildPools(s); });
    Bullet* bullet = level.Player.Bullets->GetArrow({0, 0}, {});
    // The direction is not normalised: {3, 4} has length 5, so a speed of 10 becomes 50 units a
    // second. A caller that wants the exact speed must pass a unit vector.
    bullet->Shoot({3, 4}, 2, 10, BulletType::RoundBig);
    EXPECT_EQ(bullet->Body()->Velocity(), (eng::Vector2{30, 40})) << "the direction's length scales the speed";
    EXPECT_EQ(bullet->Damage(), 2);
    auto* sprite = bullet->GetComponent<eng::SpriteRenderer>();
    EXPECT_EQ(sprite->GetSprite(), &eng::SpriteLibrary::Get("bullet_round_big"));
    bullet->Graphics()->SetType(static_cast<BulletType>(12));
    EXPECT_EQ(sprite->GetSprite(), &eng::SpriteLibrary::Get("bullet_round_big")) << "an unknown look changes nothing";
    // Unlike an unknown value, which keeps the old sprite, this look takes the sprite away.
    bullet->Graphics()->SetType(BulletType::Lazer);
    EXPECT_EQ(sprite->GetSprite(), nullptr);
}

// An effects pool that has nothing to give costs the effect only: the bullet still goes home.
TEST_F(BulletTest, AnEmptyEffectsPoolDoesNotKeepABulletOut) {
    // Two ways to have no effect to give: a pool of size 0, and a pool of one whose single effect
    // is already in use.
    for (int effects : {0, 1}) {
        LoadScene([&](eng::Scene& s) {
            level = BuildPools(s, effects);
            Wall(s, {2.5f, 0});
        });
        // Taken before the log capture starts, so the message checked below has to come from the
        // bullets' contacts.
        if (effects == 1) level.Player.HitEffects->GetEffect({9, 9}, {});  // the only one is out
        testsupport::LogCapture log;
        // One bullet from each side, 0.4 units apart, meets the same wall, so the return is
        // checked for both bullet classes.
        Bullet* player = level.Player.Bullets->GetArrow({0, 0.2f}, {});
        player->Shoot({1, 0}, 1);
        Bullet* enemy = level.Enemy->GetArrow({0, -0.2f}, {});
        enemy->Shoot({1, 0}, 1);
        RunSeconds(0.4f);
        EXPECT_FALSE(player->GetGameObject().ActiveSelf()) << effects;
        EXPECT_FALSE(enemy->GetGameObject().ActiveSelf()) << effects;
        EXPECT_TRUE(log.ErrorContains("exhausted"));
    }
}

// A bouncing bullet flies through what it hurts, reflects off walls at the same speed and goes home
// three seconds after it was armed.
TEST_F(BulletTest, ABouncingBulletPassesThroughEnemiesAndReflectsOffAWall) {
    TestEnemy *first = nullptr, *second = nullptr;
    LoadScene([&](eng::Scene& s) {
        level = BuildPools(s);
        // The path rises 0.3 for each unit of x, so it is at y = 0.45 when x = 1.5 and at 0.9 when
        // x = 3, through the centre of both enemies. On the way back it crosses x = 3 near y =
        // 1.8, above the second enemy, so each is hit once.
        first = &Enemy(s, {1.5f, 0.45f});
        second = &Enemy(s, {3, 0.9f});
        Wall(s, {5, 0}, {1, 20});
    });
    auto* bullet = static_cast<PlayerBullet*>(level.Player.Bullets->GetArrow({0, 0}, {}));
    // The last argument turns bouncing on. The trigger mode is already in force before Shoot, and
    // the three seconds run from this call.
    bullet->InitBullet(nullptr, nullptr, nullptr, nullptr, false, false, false, false, false, true);
    EXPECT_TRUE(bullet->IsTriggerBullet()) << "a bouncing bullet is a trigger bullet";
    const eng::Vector2 direction = eng::Vector2{1, 0.3f}.Normalized();
    bullet->Shoot(direction, 2, 6);
    // The wall's face is at x = 4.5. The x speed is about 5.75, so the bullet gets there after
    // roughly 0.78 s and is well on its way back at 1.2 s.
    RunSeconds(1.2f);
    EXPECT_EQ(first->Damage, (std::vector<int>{2}));
    EXPECT_EQ(second->Damage, (std::vector<int>{2}));
    eng::Vector2 v = bullet->Body()->Velocity();
    EXPECT_NEAR(v.Magnitude(), 6, 1e-3f) << "the speed is kept";
    // The face is vertical, so x changes sign and y stays: about {5.75, 1.72} becomes {-5.75,
    // 1.72}.
    EXPECT_NEAR(v.x, -direction.x * 6, 1e-3f);
    EXPECT_NEAR(v.y, direction.y * 6, 1e-3f);
    EXPECT_TRUE(bullet->GetGameObject().ActiveSelf());
    // Neither the two enemies nor the wall cost an effect. The one counted at the end comes from
    // the timed return.
    EXPECT_EQ(EffectsOut(*level.Player.HitEffects), 0);

    // 1.2 + 1.76 = 2.96 s, just short of the limit. The next 0.06 s lead to 3.02 s, just past it.
    RunSeconds(1.76f);
    EXPECT_TRUE(bullet->GetGameObject().ActiveSelf());
    RunSeconds(0.06f);
    EXPECT_FALSE(bullet->GetGameObject().ActiveSelf()) << "three seconds after it was armed";
    EXPECT_EQ(EffectsOut(*level.Player.HitEffects), 1);
    EXPECT_FALSE(bullet->IsBounce());
}

// Head on, the ray's entry point and the wall's closest point are one point, so the surface gives no
// direction of its own: the bullet must still turn back, not fly on into the wall.
TEST_F(BulletTest, AHeadOnBounceTurnsBack) {
    LoadScene([&](eng::Scene& s) {
        level = BuildPools(s);
        Wall(s, {3, 0}, {1, 20});
    });
    auto* bullet = static_cast<PlayerBullet*>(level.Player.Bullets->GetArrow({0, 0}, {}));
    bullet->InitBullet(nullptr, nullptr, nullptr, nullptr, false, false, false, false, false, true);
    bullet->Shoot({1, 0}, 1, 6);
    // The face at x = 2.5 is reached after about 0.42 s. By 0.8 s the bullet has covered 4.8 units
    // and is back near x = 0.2.
    RunSeconds(0.8f);
    eng::Vector2 v = bullet->Body()->Velocity();
    EXPECT_NEAR(v.x, -6, 1e-3f);
    EXPECT_NEAR(v.y, 0, 1e-3f);
    EXPECT_LT(bullet->GetTransform().Position().x, 2.5f) << "never into the wall";
}

TEST_F(BulletTest, FragmentsFanOutAroundTheDirection) {
    struct Case {
        int Count;
        eng::Vector2 Direction;
        std::vector<int> Angles;
    };
    // Fragment i leaves at i * 360 / count, cut to whole degrees after the multiplication: for 7
    // the third is 720 / 7 = 102.86, so 102. Cutting the step to 51 first would put the last at
    // 306 instead of 308. A zero direction leaves all fragments resting on the parent's spot.
    for (const Case& c : {Case{6, {1, 0}, {0, 60, 120, 180, 240, 300}}, Case{7, {0, 1}, {0, 51, 102, 154, 205, 257, 308}},
                          Case{3, {0, 0}, {0, 120, 240}}}) {
        LoadScene([&](eng::Scene& s) { level = BuildPools(s); });
        // The first bullet handed out is slot 0 of the pool, so the fragments are expected in
        // slots 1 to Count. Seven fragments and the parent still fit into the ten bullets.
        auto& parent = *level.Player.Bullets->GetArrow({2, 3}, {});
        auto* split = parent.GetComponent<SplitBullet>();
        split->Init(level.Player.Bullets, c.Count);
        split->Split(c.Direction);
        const auto& pool = level.Player.Bullets->Pool();
        for (int i = 0; i < c.Count; ++i) {
            SCOPED_TRACE("fragment " + std::to_string(i) + " of " + std::to_string(c.Count));
            Bullet& f = *pool[i + 1];
            float a = c.Angles[i] * eng::Deg2Rad;
            // The direction turned counterclockwise by a. For {1, 0} and 60 degrees v is about
            // {0.5, 0.87}, so the fragment starts at {2.1, 3.17} and flies at {3, 5.2}. No frame
            // has run since Split, so these are the starting values.
            eng::Vector2 v{c.Direction.x * std::cos(a) - c.Direction.y * std::sin(a),
                           c.Direction.x * std::sin(a) + c.Direction.y * std::cos(a)};
            EXPECT_NEAR(f.GetTransform().Position().x, 2 + v.x * 0.2f, 1e-4f);
            EXPECT_NEAR(f.GetTransform().Position().y, 3 + v.y * 0.2f, 1e-4f);
            EXPECT_NEAR(f.Body()->Velocity().x, v.x * 6, 1e-3f);
            EXPECT_NEAR(f.Body()->Velocity().y, v.y * 6, 1e-3f);
            EXPECT_EQ(f.Damage(), 1);
            EXPECT_EQ(f.GetComponent<eng::SpriteRenderer>()->GetSprite(), &eng::SpriteLibrary::Get("bullet_round_xl"));
        }
    }
}

TEST_F(BulletTest, SplittingBulletsSplitOnWhatTheyMayAndNotOnThePlayer) {
    struct Case {
        bool Enemy;  // an enemy bullet, else a player one
        Target At;
        int Fragments;
    };
    // The player bullet passes no count and yields 6 fragments, while the enemy bullet asks for 8.
    for (Case c : {Case{false, Target::Enemy, 6}, Case{true, Target::Wall, 8}, Case{true, Target::Player, 0}}) {
        SCOPED_TRACE(std::string(c.Enemy ? "enemy" : "player") + " bullet at " + Name(c.At));
        TestEnemy* enemy = nullptr;
        LoadScene([&](eng::Scene& s) {
            level = BuildPools(s);
            if (c.At == Target::Enemy) enemy = &Enemy(s, {2, 0});
            if (c.At == Target::Wall) Wall(s, {2.5f, 0});
            if (c.At == Target::Player) Player(s, {2, 0});
        });
        BulletsPool& fragments = *level.Player.Bullets;
        Bullet* bullet = nullptr;
        if (c.Enemy) {
            auto* b = static_cast<EnemyBullet*>(level.Enemy->GetArrow({0, 0.1f}, {}));
            // The fragments come from the player's pool even for an enemy bullet, so the count
            // below looks at one pool in all cases.
            b->AddSplitEffect(&fragments, 8);
            EXPECT_TRUE(b->IsSplitBullet());
            bullet = b;
        } else {
            auto* b = static_cast<PlayerBullet*>(level.Player.Bullets->GetArrow({0, 0.1f}, {}));
            // Splitting needs both the fragments pool, fourth, and the ninth argument. The bullet
            // comes from that same pool, so it must be back before the count or it would be
            // counted as a fragment.
            b->InitBullet(nullptr, nullptr, nullptr, &fragments, false, false, false, false, true, false);
            bullet = b;
        }
        bullet->Shoot({1, 0}, 3, 10);
        int out = 0;
        for (int i = 0; i < 30 && bullet->GetGameObject().ActiveSelf(); ++i) RunFrames(1);
        ASSERT_FALSE(bullet->GetGameObject().ActiveSelf());
        // Counted on the frame the bullet goes in, before the fragments have had time to fly off
        // and return.
        out = BulletsOut(fragments);
        EXPECT_EQ(out, c.Fragments);
        if (enemy) {
            // The first entry is the bullet's own damage. Fragments that start beside the enemy
            // may add further entries, so the whole list is not compared.
            EXPECT_EQ(enemy->Damage.front(), 3);
        }
        if (c.Enemy) {
            EXPECT_FALSE(static_cast<EnemyBullet*>(bullet)->IsSplitBullet()) << "a solid contact clears both modes";
        }
    }
}

TEST_F(BulletTest, ASineBulletWeavesOnTheGameClock) {
    LoadScene([&](eng::Scene& s) { level = BuildPools(s); });
    auto* bullet = static_cast<EnemyBullet*>(level.Enemy->GetArrow({1, 2}, {}));
    bullet->AddSineEffect({1, 0, 0});
    // The speed of 0.1 passed here is not what moves the bullet along: the sine mode carries it at
    // 5 units a second.
    bullet->Shoot({1, 0}, 1, 0.1f);
    ASSERT_TRUE(bullet->IsSineBullet());
    auto* sine = bullet->GetComponent<SineBullet>();
    EXPECT_TRUE(sine->Enabled());
    // The weave runs along the path's direction turned by 90 degrees, so {1, 0, 0} gives {0, 1,
    // 0}.
    EXPECT_EQ(sine->Axis(), (eng::Vector3{0, 1, 0}));
    RunFrames(10);
    // Read after the frames have run, because the offset follows the game's clock and not the
    // bullet's age. Two sine bullets fired at different times would therefore swing in step.
    float t = static_cast<float>(eng::Time::TimeSinceStart());
    eng::Vector2 at = bullet->GetTransform().Position();
    // Ten frames of 0.02 s at 5 units a second add 1, so x is 2. The swing in y reaches 0.5 to
    // either side of the start height.
    EXPECT_NEAR(at.x, 1 + 10 * 0.02f * 5, 1e-3f) << "five units a second along the path";
    EXPECT_NEAR(at.y, 2 + std::sin(t * 20) * 0.5f, 1e-3f);

    bullet->SetIsSineBullet(false);
    EXPECT_FALSE(sine->Enabled());
}

}  // namespace
