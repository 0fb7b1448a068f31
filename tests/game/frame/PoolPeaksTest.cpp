#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <type_traits>
#include <set>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/Game.h"
#include "game/enemies/CaveSceneFixture.h"
#include "game/enemies/EnemiesSummoner.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplate.h"
#include "game/enemies/FerrowPattern.h"
#include "game/enemies/TrapTemplate.h"
#include "game/frame/EffectsPool.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/EnemySpawner.h"
#include "game/level/ExplosionObject.h"
#include "game/loot/LootPool.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHealth.h"
#include "game/skills/Bonus.h"
#include "game/skills/CompanionBullet.h"
#include "game/skills/DroidTemplate.h"
#include "game/skills/MysteriousStranger.h"
#include "game/skills/StrangerTemplate.h"
#include "game/weapons/BulletsPool.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/Gun.h"
#include "game/weapons/PlayerBullet.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponPrefabs.h"
#include "game/weapons/WeaponTemplate.h"
#include "support/GameTestSupport.h"
#include "support/game/Pilot.h"

// Pools never grow, so each is sized for the most its users can hold out at the same moment. Each
// case below is one pool with its size as the game builds it and every user that shares it, each
// with its peak worked out from the shipped data; the peaks must fit together. To add a user, add
// its line to the case of its pool; to add a pool, add a case.
//
// A user that fires in bursts (a volley, a pattern, a spell) counts its largest burst whole. The
// enemy-bullet pool counts every enemy a level can hold firing its largest burst together, as the
// worst fight the level can give.

namespace {

struct PeakUse {
    std::string Source;
    int Objects = 0;
};

struct PoolCase {
    std::string Pool;
    int Size = 0;
    std::vector<PeakUse> Users;

    int Peak() const {
        int sum = 0;
        for (const auto& user : Users) sum += user.Objects;
        return sum;
    }
    std::string Table() const {
        std::ostringstream out;
        out << Pool << " (" << Size << "):\n";
        for (const auto& user : Users) out << "  " << user.Objects << "  " << user.Source << "\n";
        out << "  " << Peak() << "  in all\n";
        return out.str();
    }
};

const game::EnemyTemplate& EnemyData(const std::string& name) {
    return eng::Assets::Get<game::EnemyTemplate>("enemies/" + name);
}

int PatternBullets(const game::FerrowPattern& pattern) {
    const auto& cells = pattern.BulletsArray().Cells;
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](float v) { return v != 0; }));
}

// The most enemy bullets one enemy of this kind puts out at once.
int LargestBurst(const game::EnemyTemplate& t) {
    int burst = 0;
    switch (t.Kind) {
        case game::EnemyKind::Gun:
            burst = t.GunSettings.BulletsPerShoot * t.GunSettings.ShotsCount;
            break;
        case game::EnemyKind::Shotgun:
            burst = PatternBullets(*t.Pattern) * t.GunSettings.ShotsCount;
            break;
        default:
            break;
    }
    if (t.Behaviour == game::EnemyBehaviourKind::TecnoGoblin)
        burst = std::max({burst, t.Caster.BulletsForRoundAttack, t.Caster.BulletsForBurstAttack});
    return burst;
}

constexpr int CavesScene = 2;

// How many explosions can be out at once at the shipped data: an explosion lasts a second, and with
// the exploding-bullets perk any bullet of the busiest gun may explode, its volleys doubled by the
// double-shot perk.
int ExplosionsPeak() {
    int peak = 0;
    for (const std::string& name : game::WeaponTemplateNames()) {
        const auto& t = eng::Assets::Get<game::WeaponTemplate>("weapons/templates/" + name);
        if (!t.HasGun || t.Type != game::WeaponType::Range || t.AttackSpeed <= 0) continue;
        const int volleys = static_cast<int>(std::floor(game::Explosion::LifeTime / t.AttackSpeed)) + 1;
        peak = std::max(peak, volleys * t.GunSettings.BulletsPerShoot * 2);
    }
    return peak;
}

// Bullets of the player's guns in flight at once: a second of the busiest gun, its volleys doubled by
// the double-shot perk, and every one of them a splitting bullet's fragments too.
int PlayerBulletsPeak() {
    int peak = 0;
    for (const std::string& name : game::WeaponTemplateNames()) {
        const auto& t = eng::Assets::Get<game::WeaponTemplate>("weapons/templates/" + name);
        if (!t.HasGun || t.Type != game::WeaponType::Range || t.AttackSpeed <= 0) continue;
        const int volleys = static_cast<int>(std::floor(1 / t.AttackSpeed)) + 1;
        const int bullets = volleys * t.GunSettings.BulletsPerShoot * 2;
        const int fragments = t.GunSettings.ShootSplitBullets ? bullets * game::PlayerBullet::SplitFragments : 0;
        peak = std::max(peak, bullets + fragments);
    }
    return peak;
}

// The companions' bullets in flight at once: a second of the stranger's volleys and of the droid's
// shots; and, for their hit effects, one volley and one shot landing within an effect's time.
int StrangerVolleysInASecond() {
    const auto& stranger = eng::Assets::Get<game::StrangerTemplate>(game::StrangerTemplate::DefaultAsset);
    return static_cast<int>(std::floor(1 / stranger.DelayBetweenShots)) + 1;
}
int CompanionBulletsPeak() {
    const auto& stranger = eng::Assets::Get<game::StrangerTemplate>(game::StrangerTemplate::DefaultAsset);
    const auto& droid = eng::Assets::Get<game::DroidTemplate>(game::DroidTemplate::DefaultAsset);
    const int droidShots = static_cast<int>(std::floor(1 / droid.ShootingSpeed)) + 1;
    return StrangerVolleysInASecond() * stranger.VolleyBullets() + droidShots;
}
int CompanionHitsPeak() {
    return eng::Assets::Get<game::StrangerTemplate>(game::StrangerTemplate::DefaultAsset).VolleyBullets() + 1;
}

// Each pool of the cave level against the most its users need at once at the shipped data.
class PoolPeaks : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        game::RegisterGame();
    }
    void TearDown() override {
        SceneTest::TearDown();
        game::LevelsConfig::Default().CurrentLevel = _savedLevel;
    }

    // The enemy-bullet pool of a cave scene, as the scene builds it.
    int EnemyBulletPoolOf(int buildIndex) {
        if (auto known = _enemyBulletPools.find(buildIndex); known != _enemyBulletPools.end()) return known->second;
        eng::Random::InitState(1);
        eng::SceneManager::Instance().LoadSceneNow(buildIndex);
        auto* spawner = eng::SceneManager::Instance().ActiveScene()->FindObjectOfType<game::EnemySpawner>();
        EXPECT_NE(spawner, nullptr);
        const int size = spawner && spawner->Bullets() ? static_cast<int>(spawner->Bullets()->Pool().size()) : 0;
        _enemyBulletPools[buildIndex] = size;
        return size;
    }

    // Every shipped level that plays in a cave scene: its enemies at their worst.
    std::vector<PoolCase> EnemyBulletCases() {
        std::vector<PoolCase> cases;
        const auto& levels = game::LevelsConfig::Default().Levels();
        for (const game::LevelSettings* level : levels) {
            const int scene = level->LevelBuildId();
            if (scene != 2 && scene != 8) continue;
            PoolCase c{"enemy bullets of " + level->_file, EnemyBulletPoolOf(scene), {}};
            int burst = 0;
            std::string worst = "nothing that shoots";
            for (const auto& kind : level->Enemies())
                if (const int b = LargestBurst(EnemyData(kind.Name)); b > burst) {
                    burst = b;
                    worst = kind.Name;
                }
            c.Users.push_back({std::to_string(level->MaxEnemiesOnMap()) + " enemies on the map, each at most a burst of " +
                                   worst,
                               level->MaxEnemiesOnMap() * burst});
            // A random stone calls up its group of the level's first kind, beyond the level's count.
            if (!level->Enemies().empty()) {
                const int summoned = game::EnemiesSummoner::Settings{}.MaxEnemiesToSpawn - 1;  // its top is excluded
                c.Users.push_back({"a random stone's summons of " + level->Enemies().front().Name,
                                   summoned * LargestBurst(EnemyData(level->Enemies().front().Name))});
            }
            cases.push_back(c);
        }
        return cases;
    }

    // A turret's own pool: its bullets fly straight until a wall, at most across the widest cave it
    // stands in, and a new one leaves every interval.
    std::vector<PoolCase> TurretCases() {
        std::vector<PoolCase> cases;
        int widest = 0;
        std::string where;
        for (const game::LevelSettings* level : game::LevelsConfig::Default().Levels())
            for (const auto& trap : level->Traps())
                if (trap.Template.Name == "WallTurret" && level->LevelSize() > widest) {
                    widest = level->LevelSize();
                    where = level->_file;
                }
        if (widest == 0) return cases;
        const auto& turret = eng::Assets::Get<game::TrapTemplate>("enemies/traps/WallTurret");
        const float flight = static_cast<float>(widest) / turret.Gun.BulletSpeed;
        const int inFlight = static_cast<int>(std::floor(flight / turret.Gun.TimeBetweenShot)) + 1;
        cases.push_back({"a wall turret's bullets", turret.Bullets,
                         {{"shots crossing " + where + " (" + std::to_string(widest) + " cells)", inFlight}}});
        return cases;
    }

    const std::vector<eng::GameObject*>* EffectsPoolNamed(const eng::Scene& scene, const std::string& name) {
        for (auto* pool : scene.FindObjectsOfType<game::EffectsPool>(true))
            if (pool->GetGameObject().Name == name) return &pool->Pool();
        return nullptr;
    }
    const std::vector<game::Bullet*>* BulletsPoolNamed(const eng::Scene& scene, const std::string& name) {
        for (auto* pool : scene.FindObjectsOfType<game::BulletsPool>(true))
            if (pool->GetGameObject().Name == name) return &pool->Pool();
        return nullptr;
    }

private:
    std::map<int, int> _enemyBulletPools;
    int _savedLevel = game::LevelsConfig::Default().CurrentLevel;
};

TEST_F(PoolPeaks, EveryPoolHoldsThePeaksOfAllItsUsersTogether) {
    std::vector<PoolCase> cases = EnemyBulletCases();
    for (PoolCase& c : TurretCases()) cases.push_back(c);
    ASSERT_FALSE(cases.empty());
    for (const PoolCase& c : cases) {
        ASSERT_GT(c.Size, 0) << c.Table();
        EXPECT_LE(c.Peak(), c.Size) << c.Table();
    }
}

// The tecno goblin's ring of 12 is counted, with every other enemy of the level firing too.
TEST_F(PoolPeaks, TheCasterRingIsAmongThePeaksCounted) {
    const auto& caster = EnemyData("CaveTecnoGoblin");
    EXPECT_EQ(caster.Caster.BulletsForRoundAttack, 12);
    EXPECT_EQ(LargestBurst(caster), 12);
    bool counted = false;
    for (const PoolCase& c : EnemyBulletCases())
        for (const PeakUse& user : c.Users) counted = counted || user.Source.find("CaveTecnoGoblin") != std::string::npos;
    EXPECT_TRUE(counted) << "no level's worst burst is the ring spell";
}

TEST_F(PoolPeaks, TheCavePoolsHoldTheirUsersPeak) {
    game::LevelsConfig::Default().CurrentLevel = 0;
    eng::Random::InitState(2);
    eng::SceneManager::Instance().LoadSceneNow(CavesScene);
    eng::Scene& scene = *eng::SceneManager::Instance().ActiveScene();
    RunFrames(1);

    struct Peak {
        const char* pool;
        int peak;
        const char* users;
    };
    const Peak peaks[] = {
        {"ExplosionsPool", ExplosionsPeak(), "every bullet of a second of the busiest gun, doubled, explodes"},
        {"CompanionBulletHits", CompanionHitsPeak(), "a stranger volley and a droid shot land together"},
    };
    const Peak bulletPeaks[] = {
        {"PlayerBullets", PlayerBulletsPeak(), "a second of the busiest gun, doubled, and its split fragments"},
        {"CompanionBullets", CompanionBulletsPeak(), "a second of the stranger's volleys and the droid's shots"},
    };
    const auto& stranger = eng::Assets::Get<game::StrangerTemplate>(game::StrangerTemplate::DefaultAsset);
    EXPECT_EQ(stranger.VolleyBullets(), 14) << "the shipped stranger: two revolvers of seven";
    for (const Peak& p : bulletPeaks) {
        const auto* pool = BulletsPoolNamed(scene, p.pool);
        ASSERT_NE(pool, nullptr) << p.pool;
        EXPECT_GT(p.peak, 0) << p.pool;
        EXPECT_GE(static_cast<int>(pool->size()), p.peak) << p.pool << ": " << p.users;
    }
    for (const Peak& p : peaks) {
        const auto* pool = EffectsPoolNamed(scene, p.pool);
        ASSERT_NE(pool, nullptr) << p.pool;
        EXPECT_GT(p.peak, 0) << p.pool;
        EXPECT_GE(static_cast<int>(pool->size()), p.peak) << p.pool << ": " << p.users;
    }
}

// --- Measured peaks ---
//
// Every pool keeps its high-water mark (the most of its objects out at once) and counts the requests
// it refused. Long fights in the real cave scenes, with the busiest cards and guns, drive the pools
// harder than a level normally does; each pool's shipped size must hold the most any fight measured,
// with a margin, and no pool may refuse anything. To add a pool, add its row to MeasuredPools (a pool
// of the fights' scenes that no row names fails the test); to add a fight (another scene, another
// level, another loadout), add it to Fights.

// A pool as its scene names it: its kind and its object's name.
struct PoolRow {
    const char* Kind;  // "BulletsPool", "EffectsPool" or "LootPool"
    const char* Object;
    const char* Users;
};

const PoolRow MeasuredPools[] = {
    {"BulletsPool", "PlayerBullets", "the player's guns, their double shots and split fragments"},
    {"EffectsPool", "PlayerBulletHits", "the player's bullets landing"},
    {"BulletsPool", "CompanionBullets", "the droid's shots and the stranger's volleys"},
    {"EffectsPool", "CompanionBulletHits", "the companions' bullets landing"},
    {"BulletsPool", "EnemyBullets", "every enemy gun, pattern and spell"},
    {"EffectsPool", "EnemyBulletHits", "enemy bullets landing"},
    {"EffectsPool", "BloodEffectsPool", "enemies hit"},
    {"EffectsPool", "StoneEffectsPool", "stones breaking, a blast's whole rock face at once"},
    {"EffectsPool", "ExplosionsPool", "exploding bullets and barrels"},
    {"LootPool", "LootPool", "drops, crystals, random stones and the ammunition points"},
    {"BulletsPool", "Bullets", "one wall turret's shots"},
    {"EffectsPool", "Bullets", "one wall turret's hits"},
};

// What a pool must hold above the most it was seen to need: a quarter more, and at least two.
int WithMargin(int peak) { return peak + std::max(2, (peak + 3) / 4); }

struct Fight {
    const char* What;
    const char* Level;  // the chain's level, by its file
    uint64_t Seed;
    const char* Gun;
};

// How a fight is played: with which cards, and whether the player keeps his distance or stays in
// among the enemies.
struct Loadout {
    std::vector<const char*> Cards;
    float Reach = 3.5f;    // the pilot stands once the enemy is this near,
    float TooNear = 1.0f;  // and steps back from one nearer than this
    // Before the fight the player stands this long on each of the level's spike traps, hit every
    // time they come up.
    float OnSpikes = 0;
};

// Every card that adds bullets, hits, blasts or drops.
const char* const BusiestCards[] = {"SpawnDroidBuff",   "MysteriousStrangerBuff", "KnfiesFieldBuff",
                                    "ShieldsFieldBuff", "ExplosionBulletsBuff",   "CowboyBuff",
                                    "FrozenBulletsBuff", "ScavengerBuff",         "EnchantedPickaxeBuff"};

const Fight Fights[] = {
    {"the shotgun in the fullest cave", "levels/Cave8", 5, "Shotgun"},
    {"the cluster pistol's splits in a cave", "levels/Cave7", 3, "ClusterPistol"},
    {"the shotgun in the fullest snow cave", "levels/Cave12", 7, "Shotgun"},
    {"the pistol in a snow cave", "levels/Cave11", 2, "Pistol"},
    {"the shotgun in another full cave", "levels/Cave8", 11, "Shotgun"},
    {"the cluster pistol's splits in a snow cave", "levels/Cave10", 4, "ClusterPistol"},
};

// The companions' pool at its busiest. A hit calls the stranger (four hits in ten) whenever she is
// not already out, so a player who is hit again and again calls her again as soon as she leaves,
// while her last fans still fly; the droid fires from the same pool all along. The player of these
// fights stands on each spike trap of the cave a while (the enemies that see him come too), then
// goes in among the enemies with the pickaxe. They carry only the two companions' cards, as the
// fields would stop the hits that call her.
const Loadout BusiestCardsLoadout{{std::begin(BusiestCards), std::end(BusiestCards)}};
const Loadout AmongTheEnemies{{"SpawnDroidBuff", "MysteriousStrangerBuff"}, 0.6f, 0, 60};
const Fight StrangerFights[] = {
    {"the stranger called back to back in the fullest snow cave", "levels/Cave12", 9, "Pickaxe"},
    {"the stranger called back to back in a cave", "levels/Cave7", 9, "Pickaxe"},
    {"the stranger called back to back in another cave", "levels/Cave6", 1, "Pickaxe"},
    {"the stranger called back to back in the fullest cave", "levels/Cave8", 5, "Pickaxe"},
    {"the stranger called back to back in a snow cave", "levels/Cave10", 4, "Pickaxe"},
};

// The stranger's calls of a fight, as they were seen frame by frame.
struct Calls {
    int Count = 0;
    int BackToBack = 0;  // calls that met bullets of her last call still flying
};

struct Measured {
    int Size = 0;
    int Peak = 0;
    int Refused = 0;
    std::string PeakIn;
};

class PoolFights : public enemytest::CaveScene {
protected:
    std::map<std::string, Measured> measured;  // by "Kind Object"
    Calls calls;                               // of the last fight

    const std::vector<game::Bullet*>* BulletsPoolNamed(const std::string& name) const {
        for (auto* pool : scene->FindObjectsOfType<game::BulletsPool>(true))
            if (pool->GetGameObject().Name == name) return &pool->Pool();
        return nullptr;
    }

    template <class P>
    void Read(const char* kind, const std::string& fight) {
        for (P* pool : scene->FindObjectsOfType<P>(true)) {
            Measured& m = measured[std::string(kind) + " " + pool->GetGameObject().Name];
            const int size = static_cast<int>(pool->Pool().size());
            if (m.Size == 0 || size < m.Size) m.Size = size;
            int refused = pool->Use().Refused();
            if constexpr (std::is_same_v<P, game::LootPool>) refused += pool->Retired();
            m.Refused += refused;
            if (pool->Use().Peak() > m.Peak) m.Peak = pool->Use().Peak(), m.PeakIn = fight;
        }
    }

    // As a player who does not die of it would: stands on the spikes first when the loadout says so,
    // closes in on the nearest enemy until none is left, the gun topped up whenever it runs low, then
    // stays a while for the drops to settle.
    void Play(const Fight& f, bool withCards = true) { Play(f, withCards ? BusiestCardsLoadout : Loadout{}); }
    void Play(const Fight& f, const Loadout& loadout) {
        ResetWorld();
        eng::Input::Reset();
        runData.SetPlayerData(eng::Assets::Get<game::PlayerData>("characters/Miner"));
        runData.ActiveBonuses.clear();
        for (const char* card : loadout.Cards)
            runData.ActiveBonuses.push_back(&eng::Assets::Get<game::Bonus>(std::string("skills/bonuses/") + card));
        // The first seed from the fight's own whose cave has enemies beside the main room.
        for (uint64_t seed = f.Seed; seed < f.Seed + 20; ++seed) {
            StartLevel(LevelOfFile(f.Level), seed);
            if (!Living().empty()) break;
        }
        testsupport::Pilot pilot(*scene);
        const double start = eng::Time::TimeSinceStart();
        pilot.Wait(0.3f);
        auto* inventory = scene->FindObjectOfType<game::Inventory>();
        if (std::string(f.Gun) != "Pistol") inventory->TakeWeapon(f.Gun, 1000);
        int slot = -1;
        for (size_t i = 0; i < inventory->Weapons().size(); ++i)
            if (inventory->Weapons()[i] && inventory->Weapons()[i]->GetGameObject().Name.find(f.Gun) != std::string::npos)
                slot = static_cast<int>(i);
        ASSERT_GE(slot, 0) << f.Gun;
        ASSERT_TRUE(inventory->SelectWeapon(slot));
        player->SetMaxHp(1000);
        player->SetHP(1000);
        const int enemies = static_cast<int>(Living().size());
        ASSERT_GT(enemies, 0);
        // The stranger, watched every frame: when she comes, whether her last call's bullets still fly.
        auto* stranger = scene->FindObjectOfType<game::MysteriousStranger>(true);
        const auto* companionBullets = BulletsPoolNamed("CompanionBullets");
        bool strangerOut = false;
        calls = {};
        auto watchStranger = [&] {
            if (!stranger) return;
            const bool out = stranger->GetGameObject().ActiveSelf();
            if (out && !strangerOut) {
                ++calls.Count;
                const auto& pool = *companionBullets;
                calls.BackToBack += std::any_of(pool.begin(), pool.end(), [](game::Bullet* bullet) {
                    const auto* mark = bullet->GetComponent<game::CompanionBullet>();
                    return bullet->GetGameObject().ActiveSelf() && mark && mark->Shooter() == "stranger";
                });
            }
            strangerOut = out;
        };
        auto topUp = [&] {
            if (game::Weapon* weapon = inventory->CurrentWeapon())
                if (game::Gun* gun = weapon->GetGun(); gun && gun->BulletsLeft() < 10) gun->RechargeAmmo(100);
            watchStranger();
            return false;
        };
        const auto& traps = levels.CurrentLevelSettings().Traps();
        for (const auto& spot : map->TrapSpots()) {
            if (loadout.OnSpikes <= 0 || traps[spot.Request].Template.Name != "SpikeTrap") continue;
            if (!pilot.GoTo({static_cast<float>(spot.Cell.tileX), static_cast<float>(spot.Cell.tileY)})) continue;
            pilot.Fly([&] { return topUp() || pilot.Arrived(); }, 30);
            pilot.Stop();
            pilot.Fly(topUp, loadout.OnSpikes);
        }
        for (int decision = 0; decision < 4 * 240 && !Living().empty(); ++decision) {
            game::Enemy* nearest = nullptr;
            float best = std::numeric_limits<float>::max();
            for (auto* enemy : Living())
                if (const float d = eng::Vector2::Distance(enemy->GetTransform().Position(), pilot.Position()); d < best)
                    best = d, nearest = enemy;
            pilot.Engage(nearest->GetGameObject(), loadout.Reach, loadout.TooNear);
            pilot.Fly(topUp, 0.25f);
        }
        pilot.Stop();
        pilot.Fly(topUp, 20);
        if (std::getenv("CAVEBOUND_TEST_VERBOSE"))
            std::printf("%s: %d of %d enemies killed in %.0f s, the stranger called %d times (%d back to back)\n", f.What,
                        enemies - static_cast<int>(Living().size()), enemies, eng::Time::TimeSinceStart() - start,
                        calls.Count, calls.BackToBack);
        EXPECT_LT(static_cast<int>(Living().size()), enemies) << f.What << ": the fight killed nobody";
        Read<game::BulletsPool>("BulletsPool", f.What);
        Read<game::EffectsPool>("EffectsPool", f.What);
        Read<game::LootPool>("LootPool", f.What);
    }

    // The pool of that row was used, refused nothing, and is larger than the most it held by the margin.
    void ExpectHeld(const PoolRow& row) const {
        const std::string name = std::string(row.Kind) + " " + row.Object;
        auto found = measured.find(name);
        if (found == measured.end()) {
            ADD_FAILURE() << "no fight measured " << name << " (" << row.Users << ")";
            return;
        }
        const Measured& m = found->second;
        EXPECT_GT(m.Peak, 0) << name << ": no fight used it (" << row.Users << ")\n" << Table();
        EXPECT_EQ(m.Refused, 0) << name << " ran dry\n" << Table();
        EXPECT_GE(m.Size, WithMargin(m.Peak)) << name << " (" << row.Users << ")\n" << Table();
    }

    std::string Table() const {
        std::ostringstream out;
        out << "pool: size, most out at once (fight), refused\n";
        for (const auto& [name, m] : measured)
            out << "  " << name << ": " << m.Size << ", " << m.Peak << " (" << m.PeakIn << "), " << m.Refused << "\n";
        return out.str();
    }
};

TEST_F(PoolFights, EveryPoolOfTheBusiestFightsHoldsItsMeasuredPeakWithAMargin) {
    for (const Fight& f : Fights) {
        SCOPED_TRACE(f.What);
        Play(f);
        if (HasFatalFailure()) return;
    }
    if (std::getenv("CAVEBOUND_TEST_VERBOSE")) std::printf("%s", Table().c_str());
    std::set<std::string> rows;
    for (const PoolRow& row : MeasuredPools) rows.insert(std::string(row.Kind) + " " + row.Object);
    for (const auto& [name, m] : measured) EXPECT_TRUE(rows.count(name)) << "a pool with no row: " << name;
    for (const PoolRow& row : MeasuredPools) ExpectHeld(row);
}

// The stranger called again and again, many calls meeting the last one's bullets still in flight:
// the companions' pools hold the most these fights put out at once, with the margin.
TEST_F(PoolFights, TheStrangerCalledBackToBackFitsTheCompanionsPools) {
    Calls all;
    for (const Fight& f : StrangerFights) {
        SCOPED_TRACE(f.What);
        Play(f, AmongTheEnemies);
        if (HasFatalFailure()) return;
        EXPECT_GE(calls.BackToBack, 5) << "of " << calls.Count << " calls";
        all.Count += calls.Count;
        all.BackToBack += calls.BackToBack;
    }
    if (std::getenv("CAVEBOUND_TEST_VERBOSE"))
        std::printf("%d calls, %d back to back\n%s", all.Count, all.BackToBack, Table().c_str());
    for (const PoolRow& row : MeasuredPools)
        if (std::string(row.Object).rfind("Companion", 0) == 0) ExpectHeld(row);
}

// Half an hour in a cleared cave, the player standing where the last enemy fell: the ammunition points
// drop their boxes, nobody takes them, and no pool ever complains.
TEST_F(PoolFights, HalfAnHourIdleInAClearedCaveWarnsOfNoPool) {
    // Seed 5: the fight is over before every ammunition point holds its box, so the idle time sees drops.
    Play({"the miner's pistol in the first cave of scene 2", "levels/Cave2", 5, "Pistol"}, false);
    ASSERT_TRUE(Living().empty());
    testsupport::LogCapture log;
    const double start = eng::Time::TimeSinceStart();
    RunFrames(30 * 60 * 20, 0.05f);
    EXPECT_GE(eng::Time::TimeSinceStart() - start, 30 * 60 - 1);
    int boxes = 0;
    for (const std::string& line : log.Infos()) boxes += line == "dropped ammo";
    EXPECT_GT(boxes, 0) << "the ammunition points dropped nothing";
    // Warnings come among the infos.
    for (const std::string& line : log.Infos()) EXPECT_EQ(line.find("pool"), std::string::npos) << line;
    for (const std::string& line : log.Errors()) EXPECT_EQ(line.find("pool"), std::string::npos) << line;
    auto* loot = scene->FindObjectOfType<game::LootPool>();
    ASSERT_NE(loot, nullptr);
    EXPECT_EQ(loot->Retired(), 0);
    EXPECT_EQ(loot->Use().Refused(), 0);
}

// The barrels and crates the caves set out among their traps blow up from the fights' own shots (the
// player's among them): each says so where it stood, the explosion from the level's pool follows,
// and the barrel is gone.
TEST_F(PoolFights, TheCavesBarrelsAndCratesBlowUpWhenShot) {
    int exploded = 0, byThePlayer = 0;
    for (const Fight& f : {Fights[0], Fights[2]}) {
        SCOPED_TRACE(f.What);
        testsupport::LogCapture log;
        Play(f);
        if (HasFatalFailure()) return;
        const auto lines = log.Infos();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(" explodes at (") == std::string::npos) continue;
            ++exploded;
            byThePlayer += lines[i].find("hit by PlayerBullet") != std::string::npos;
            // The blast's own line comes once its hits are dealt (a kill logs first).
            bool blast = false;
            for (size_t j = i + 1; j < lines.size() && !blast; ++j) blast = lines[j].rfind("explosion at (", 0) == 0;
            EXPECT_TRUE(blast) << "no blast after " << lines[i];
        }
        const auto barrels = scene->FindObjectsOfType<game::ExplosionObject>(true);
        int standing = 0, here = 0;
        for (auto* barrel : barrels) standing += barrel->GetGameObject().ActiveSelf();
        for (const std::string& line : lines) here += line.find(" explodes at (") != std::string::npos;
        EXPECT_GT(barrels.size(), 0u) << "the level sets out barrels";
        EXPECT_EQ(standing + here, static_cast<int>(barrels.size())) << "every barrel that blew up is gone, and only those";
    }
    EXPECT_GT(exploded, 0) << "no shot met a barrel";
    EXPECT_GT(byThePlayer, 0) << "no shot of the player's met a barrel";
}

}  // namespace
