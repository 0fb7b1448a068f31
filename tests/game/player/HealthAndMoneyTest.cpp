#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/camera/CameraImpulseSource.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/di/MonoInstaller.h"
#include "engine/render/Vignette.h"
#include "engine/store/SettingsStore.h"
#include "game/frame/FollowCamera.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayersMoney.h"
#include "game/wiring/InstallerBinding.h"
#include "support/BonusFlagsSupport.h"
#include "support/GameTestSupport.h"

using namespace eng;
using game::DamageType;
using game::PlayerHealth;
using game::PlayersMoney;

namespace {

// Serves both fixtures: the health scene links a camera, while the money scene passes null. The
// flags are bound in either case.
class Bind : public MonoInstaller {
public:
    explicit Bind(game::FollowCamera* camera) : _camera(camera) {}
    void InstallBindings(Container& c) override {
        game::BindIfLinked(c, _camera);
        c.BindLazySingle<game::BonusFlags>();
    }
    game::FollowCamera* _camera;
};

class PlayerHealthTest : public testsupport::SceneTest {
protected:
    PlayerHealth* health = nullptr;
    Vignette* vignette = nullptr;
    std::vector<std::pair<int, int>> changes;
    int deaths = 0;

    // hp is used only with run data. Without it the setters are skipped, so health keeps what it
    // took from its Settings and starts at maxHp.
    void Build(int hp, int maxHp, bool withoutData = false) {
        LoadScene([&, withoutData](Scene& s) {
            auto& cam = s.CreateObject("Camera");
            cam.AddComponent<VirtualCamera>();
            auto& impulse = cam.AddComponent<CameraImpulseSource>();
            auto& director = cam.AddComponent<game::FollowCamera>(game::FollowCamera::Settings{nullptr, &impulse});
            s.CreateObject("Installer").AddComponent<Bind>(&director);
            vignette = &s.CreateObject("Volume").AddComponent<Vignette>();
            health = &s.CreateObject("Player").AddComponent<PlayerHealth>(
                PlayerHealth::Settings{withoutData, maxHp, 1.0f, vignette});
        });
        if (!withoutData) {
            // The maximum goes first because SetHP clamps to it.
            health->SetMaxHp(maxHp);
            health->SetHP(hp);
        }
        // Added after the setters, so changes holds only what the test's own calls raise.
        health->HpChanged.Add([this](int h, int m) { changes.emplace_back(h, m); });
        health->PlayerDead.Add([this] { ++deaths; });
    }
};

TEST_F(PlayerHealthTest, AHitCostsAtMostOnePointAndGrantsOneSecondOfInvulnerability) {
    Build(5, 10);
    health->TakeDamage(5);
    EXPECT_EQ(health->HP(), 4);
    EXPECT_TRUE(health->IsInvulnerable());
    EXPECT_FLOAT_EQ(vignette->Intensity(), 0.2f);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{4, 10}, {4, 10}}));  // raised twice

    health->TakeDamage(3);  // ignored entirely while invulnerable
    EXPECT_EQ(health->HP(), 4);
    EXPECT_EQ(changes.size(), 2u);

    // Just past the 1.0 second given in Settings.
    RunSeconds(1.02f);
    EXPECT_FALSE(health->IsInvulnerable());
    EXPECT_FLOAT_EQ(vignette->Intensity(), 0);
    health->TakeDamage(1);
    EXPECT_EQ(health->HP(), 3);
}

TEST_F(PlayerHealthTest, ZeroDamageCostsNothingButStillCountsAsAHit) {
    Build(5, 10);
    auto& rig = SceneManager::Instance().ActiveScene()->System<CameraRig>();
    health->TakeDamage(0);
    EXPECT_EQ(health->HP(), 5);
    EXPECT_TRUE(health->IsInvulnerable());
    EXPECT_EQ(rig.RunningImpulses(), 1);  // every hit shakes the camera once
    // Comes inside the invulnerable second that the zero hit opened, and must not turn into a
    // heal.
    health->TakeDamage(-4);
    EXPECT_EQ(health->HP(), 5);
}

TEST_F(PlayerHealthTest, FireBurnsOneExtraPointAsAHitOfItsOwn) {
    Build(3, 10);
    // One point for the hit and one for the fire take 3 to 1 in a single call, so the
    // invulnerability opened by the hit does not keep the burn out. Two hits with two events each
    // make four.
    health->TakeDamage(1, DamageType::Fire);
    EXPECT_EQ(health->HP(), 1);
    EXPECT_EQ(changes.size(), 4u);
    RunSeconds(1.1f);
    changes.clear();
    // Nothing is lost for damage of 0 and one point for the fire, so 1 goes to 0. This call raises
    // two events rather than four.
    health->TakeDamage(0, DamageType::Fire);  // a fire field's touch
    EXPECT_EQ(health->HP(), 0);
    EXPECT_EQ(deaths, 1);  // the fire hit ends with the death
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_TRUE(health->IsDead());
    RunSeconds(1.1f);
    health->TakeDamage(1);  // nothing hurts the dead
    EXPECT_EQ(deaths, 1);
}

TEST_F(PlayerHealthTest, WithoutRunDataItStartsFullAndNeverDies) {
    Build(0, 3, /*withoutData=*/true);
    EXPECT_EQ(health->HP(), 3);
    EXPECT_EQ(health->MinHp(), 1);
    // Five spaced hits are more than the 3 points could pay for: they go 3, 2, 1 and then stay at
    // MinHp.
    for (int i = 0; i < 5; ++i) {
        health->TakeDamage(1);
        RunSeconds(1.1f);
    }
    EXPECT_EQ(health->HP(), 1);
    EXPECT_EQ(deaths, 0);
}

TEST_F(PlayerHealthTest, SetterHealAndMaximumClamp) {
    Build(5, 10);
    // act is a plain function pointer, so the lambdas can capture nothing and reach everything,
    // flags included, through their argument.
    struct Case {
        const char* what;
        void (*act)(PlayerHealth&);
        int hp, maxHp;
    } cases[] = {
        {"above the maximum", [](PlayerHealth& h) { h.SetHP(42); }, 10, 10},
        {"below zero", [](PlayerHealth& h) { h.SetHP(-3); }, 0, 10},
        {"a heal", [](PlayerHealth& h) { h.SetHP(4); h.TakeHeal(1); }, 5, 10},
        {"a heal with the extra point", [](PlayerHealth& h) { h.SetHP(4); testsupport::BonusFlagsOf(h).ExtraHpOnHeal = 1; h.TakeHeal(1); testsupport::BonusFlagsOf(h).ExtraHpOnHeal = 0; }, 6, 10},
        {"a heal at full", [](PlayerHealth& h) { h.SetHP(10); h.TakeHeal(1); }, 10, 10},
        {"one more maximum at full", [](PlayerHealth& h) { h.SetHP(10); h.IncreaseMaxHp(1); }, 11, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a maximum of 10 but inherits the hit points and flags of the one
        // before. That is why each sets its own HP and the extra heal point is put back to 0.
        health->SetMaxHp(10);
        c.act(*health);
        EXPECT_EQ(health->HP(), c.hp);
        EXPECT_EQ(health->MaxHp(), c.maxHp);
    }
    EXPECT_EQ(&health->CenterPoint(), &health->GetTransform());
}

// Credits live in the program's settings store, which every test of the program shares: each test
// starts and leaves it empty, whatever ran before it.
class PlayersMoneyTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::SettingsStore::DeleteAll();
    }
    void TearDown() override {
        SceneTest::TearDown();
        eng::SettingsStore::DeleteAll();
    }

    PlayersMoney* money = nullptr;
    std::vector<int> moneyEvents, creditEvents;
    void Build(PlayersMoney::Settings settings = {}) {
        LoadScene([&, settings](Scene& s) {
            s.CreateObject("Installer").AddComponent<Bind>(nullptr);
            money = &s.CreateObject("Money").AddComponent<PlayersMoney>(settings);
        });
        money->MoneyChanged.Add([this](int m) { moneyEvents.push_back(m); });
        money->CreditsChanged.Add([this](int c) { creditEvents.push_back(c); });
    }
};

TEST_F(PlayersMoneyTest, CoinsArePaidOnlyWhenThereAreEnough) {
    Build();
    money->SetMoney(3);
    EXPECT_TRUE(moneyEvents.empty());  // the plain setter raises nothing
    EXPECT_FALSE(money->TryWihdrawMoney(4));
    EXPECT_EQ(money->Money(), 3);
    EXPECT_TRUE(moneyEvents.empty());
    // Paying out the whole balance is allowed. The events are the new balances, 0 here and 5
    // below; the refused try for 4 left none.
    EXPECT_TRUE(money->TryWihdrawMoney(3));
    EXPECT_EQ(money->Money(), 0);
    money->AddMoney(5);
    EXPECT_EQ(moneyEvents, (std::vector<int>{0, 5}));
}

TEST_F(PlayersMoneyTest, CreditsLiveInTheProtectedStore) {
    Build();
    EXPECT_EQ(money->Credits(), 0);
    // A refused withdrawal raises nothing: the recorded events start with the 7 from SetCredits.
    EXPECT_FALSE(money->TryWithDrawCredits(1));
    money->SetCredits(7);
    EXPECT_TRUE(money->TryWithDrawCredits(7));  // exactly the balance
    EXPECT_EQ(money->Credits(), 0);
    EXPECT_EQ(creditEvents, (std::vector<int>{7, 0, 0}));  // the new balance is heard twice
}

TEST_F(PlayersMoneyTest, AMinedStoneGivesACoinOnlyWithTheSkill) {
    Build(PlayersMoney::Settings{1.5f});  // a chance above every draw
    // The chance alone is not enough: with the flag still off, even a certain draw pays nothing.
    money->AddMoneyOnMine();
    EXPECT_EQ(money->Money(), 0);
    testsupport::BonusFlagsOf(*money).AddExtraMoneyOnMine = true;
    money->AddMoneyOnMine();
    EXPECT_EQ(money->Money(), 1);
    EXPECT_EQ(moneyEvents, (std::vector<int>{1}));
}

}  // namespace

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/frame/EntityAudio.h"

namespace {

TEST_F(PlayerHealthTest, EveryHitPlaysOneOfTheHitSounds) {
    eng::AudioClip hit("player_hit", std::vector<float>(441, 0.5f));
    PlayerHealth* player = nullptr;
    LoadScene([&](Scene& s) {
        auto& o = s.CreateObject("Player");
        o.AddComponent<AudioSource>();
        game::EntityAudio::Settings sounds;
        sounds.HitClips = {&hit};
        o.AddComponent<game::EntityAudio>(std::move(sounds));
        // The true stands for no run data, so the player starts at full hit points without any
        // setter call.
        player = &o.AddComponent<PlayerHealth>(PlayerHealth::Settings{true, 10, 1.0f, nullptr});
    });
    auto* recorder = eng::AudioOutput::Recorder();
    ASSERT_NE(recorder, nullptr);
    // Later counts are compared with this one, so plays recorded earlier do not matter.
    size_t before = recorder->CountOf("player_hit");
    player->TakeDamage(1);
    player->TakeDamage(1);  // inside the invulnerable second: no hit, no sound
    EXPECT_EQ(recorder->CountOf("player_hit"), before + 1);
}

}  // namespace
