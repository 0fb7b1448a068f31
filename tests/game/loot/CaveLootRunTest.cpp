#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "game/Game.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/enemies/Enemy.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/MapGenerator.h"
#include "game/level/Stone.h"
#include "game/loot/LootItem.h"
#include "game/loot/LootPool.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayersMoney.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Weapon.h"
#include "support/GameTestSupport.h"
#include "support/game/Pilot.h"

using namespace game;

namespace {

constexpr int CavesScene = 2;

int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// What the log and the level show while the player plays one cave level for a long while.
struct RunRecord {
    int Kills = 0;
    int KillsThatDropped = 0;
    bool CoinFlew = false;
    int MostItemsOut = 0;
};

// The real cave level scene with the miner's pistol, played by the pilot as a person would: it hunts
// the enemies, walks over whatever lies on the floor that it can use, breaks a crystal with the
// pickaxe and lingers in the level while the ammunition point drops its boxes.
class CaveLootRun : public testsupport::SceneTest {
protected:
    PlayerData& runData = eng::Assets::Get<PlayerData>("characters/RunData");
    PlayerData savedRunData = runData;
    LevelsConfig& levels = LevelsConfig::Default();
    int savedLevel = levels.CurrentLevel;

    eng::Scene* scene = nullptr;
    MapGenerator* map = nullptr;
    PlayerHealth* health = nullptr;
    LootPool* pool = nullptr;
    Inventory* inventory = nullptr;
    RunRecord record;

    void SetUp() override {
        SceneTest::SetUp();
        eng::SettingsStore::DeleteAll();
        eng::Input::Reset();
        RegisterGame();
    }
    void TearDown() override {
        eng::Input::Reset();
        SceneTest::TearDown();
        runData = savedRunData;
        levels.CurrentLevel = savedLevel;
    }

    // The chain's first cave level, with the character the hub would copy into the run data.
    void Start(uint64_t seed) {
        levels.CurrentLevel = 0;
        runData.SetPlayerData(eng::Assets::Get<PlayerData>("characters/Miner"));
        eng::Random::InitState(seed);
        eng::SceneManager::Instance().LoadSceneNow(CavesScene);
        scene = eng::SceneManager::Instance().ActiveScene();
        map = scene->FindObjectOfType<MapGenerator>();
        health = scene->FindObjectOfType<PlayerHealth>();
        pool = scene->FindObjectOfType<LootPool>();
        inventory = scene->FindObjectOfType<Inventory>();
        ASSERT_TRUE(map && health && pool && inventory);
    }

    std::vector<Enemy*> Living() const {
        std::vector<Enemy*> out;
        for (auto* enemy : scene->FindObjectsOfType<Enemy>(true))
            if (!enemy->IsDead()) out.push_back(enemy);
        return out;
    }

    Gun* SelectedGun() const {
        Weapon* weapon = inventory->CurrentWeapon();
        return inventory->PickaxeEquipped() || !weapon ? nullptr : weapon->GetGun();
    }

    // A lying pickup the player would take now.
    bool Usable(const LootItem& item) const {
        if (!item.GetGameObject().ActiveSelf()) return false;
        switch (item.Type()) {
            case LootType::Heal: return health->HP() < health->MaxHp();
            case LootType::Ammo: return SelectedGun() && !SelectedGun()->IsBulletsFull();
            default: return true;
        }
    }

    // The nearest pickup worth walking to; one chased for long without success is left lying, as a
    // person would give up on it.
    LootItem* NearestUsable(testsupport::Pilot& pilot) {
        LootItem* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (LootItem* item : pool->Pool()) {
            if (!item->GetGameObject().ActiveSelf()) _chased.erase(item);  // back in the pool
            if (!Usable(*item) || _chased[item] > GiveUpAfter) continue;
            const eng::Vector2 at = item->GetTransform().Position();
            const float d = eng::Vector2::Distance(at, pilot.Position());
            if (d < bestDistance && pilot.CanReach(at)) bestDistance = d, best = item;
        }
        return best;
    }
    // Follows the item for one decision.
    void Fetch(testsupport::Pilot& pilot, LootItem& item) {
        _chased[&item] += Decision;
        pilot.Follow(item.GetGameObject());
    }

    template <class T>
    T* Nearest(const std::vector<T*>& all, eng::Vector2 from) const {
        T* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (T* one : all) {
            const float d = eng::Vector2::Distance(one->GetTransform().Position(), from);
            if (d < bestDistance) bestDistance = d, best = one;
        }
        return best;
    }

    // Runs one decision's worth of frames, reading the log after each frame: a frame whose count of
    // enemies on the map went down is a kill, and the drops logged in that frame are its drops.
    void Play(testsupport::Pilot& pilot, testsupport::LogCapture& log, size_t& read, float seconds,
              const std::function<bool()>& until = {}) {
        std::vector<float> coinDistance(pool->Pool().size(), -1);
        pilot.Fly([&] {
            const auto infos = log.Infos();
            bool killed = false, dropped = false;
            for (; read < infos.size(); ++read) {
                const std::string& line = infos[read];
                if (line.rfind("enemies left ", 0) == 0) {
                    const int onMap = std::stoi(line.substr(13));
                    killed = killed || onMap < _lastOnMap;
                    _lastOnMap = onMap;
                }
                dropped = dropped || line.rfind("dropped ", 0) == 0;
            }
            record.Kills += killed;
            record.KillsThatDropped += killed && dropped;
            // A coin flies: pulled by its magnet, it closes in on the player between two frames.
            for (size_t i = 0; i < pool->Pool().size(); ++i) {
                LootItem* item = pool->Pool()[i];
                const bool pulled = item->GetGameObject().ActiveSelf() && item->Type() == LootType::Money &&
                                    item->IsMagnetized();
                const float d = eng::Vector2::Distance(item->GetTransform().Position(), pilot.Position());
                if (pulled && coinDistance[i] >= 0 && d < coinDistance[i] - 0.01f) record.CoinFlew = true;
                coinDistance[i] = pulled ? d : -1;
            }
            record.MostItemsOut = std::max(record.MostItemsOut, pool->ItemsOut());
            return until && until();
        }, seconds);
    }

    // The floor cell beside the nearest reachable crystal, and the stone.
    std::pair<Stone*, eng::Vector2> CrystalBesideFloor(testsupport::Pilot& pilot) const {
        std::pair<Stone*, eng::Vector2> best{nullptr, {}};
        float bestDistance = std::numeric_limits<float>::max();
        for (Coord cell : map->StoneCells()) {
            Stone* stone = map->StoneAt(cell.tileX, cell.tileY);
            if (!stone || !stone->HasCrystall() || stone->IsInvulnerable()) continue;
            for (Coord d : {Coord{1, 0}, Coord{-1, 0}, Coord{0, 1}, Coord{0, -1}}) {
                const int x = cell.tileX + d.tileX, y = cell.tileY + d.tileY;
                if (!map->Map().Contains(x, y) || map->Map()(x, y) != 0) continue;
                const eng::Vector2 floor{static_cast<float>(x), static_cast<float>(y)};
                const float distance = eng::Vector2::Distance(floor, pilot.Position());
                if (distance < bestDistance && pilot.CanReach(floor)) bestDistance = distance, best = {stone, floor};
            }
        }
        return best;
    }

    static constexpr float Decision = 0.25f;
    static constexpr float GiveUpAfter = 8;
    int _lastOnMap = std::numeric_limits<int>::max();
    std::map<LootItem*, float> _chased;
};

TEST_F(CaveLootRun, KillsAndCrystalsDropPickupsThatThePlayerWalksOverAndThePoolNeverRunsDry) {
    // From seed 4: its cave's nearest crystal lies open to a floor cell the pickaxe can work from.
    uint64_t seed = 4;
    for (; seed < 40; ++seed) {
        Start(seed);
        if (map->SurvivingRooms().size() >= 2 && !Living().empty()) break;
    }
    ASSERT_LT(seed, 40u) << "no seeded cave with enemies";
    testsupport::LogCapture log;
    Start(seed);
    testsupport::Pilot pilot(*scene);
    size_t read = 0;
    Play(pilot, log, read, 0.3f);  // the run data is loaded and the gun taken up
    ASSERT_NE(SelectedGun(), nullptr);
    // A tough but hurt player: the fight must not end the run, and hearts are worth taking.
    health->SetMaxHp(60);
    health->SetHP(50);
    auto* money = scene->FindObjectOfType<PlayersMoney>();

    // The hunt: close in on the nearest enemy, stand and shoot in reach, step back from one too near
    // for the gun; between fights, walk over what lies about.
    for (int decision = 0; decision < 240 * 4 && !Living().empty(); ++decision) {
        Enemy* enemy = Nearest(Living(), pilot.Position());
        const eng::Vector2 away = pilot.Position() - enemy->GetTransform().Position();
        const float distance = away.Magnitude();
        LootItem* item = NearestUsable(pilot);
        if (distance < 1.0f) {
            pilot.GoTo(pilot.Position() + away.Normalized() * 3);
        } else if (distance <= 3.5f) {
            pilot.Stop();
        } else if (item) {
            Fetch(pilot, *item);
        } else {
            pilot.Follow(enemy->GetGameObject());
        }
        // A dry gun with no box about is topped up, so that the hunt can end.
        if (Gun* gun = SelectedGun(); gun && gun->BulletsLeft() == 0 && !item) gun->RechargeAmmo(100);
        Play(pilot, log, read, Decision);
    }
    ASSERT_TRUE(Living().empty()) << Living().size() << " enemies still alive";

    // The pickaxe, chosen as the inventory panel's first slot would, breaks the nearest crystal.
    inventory->SelectWeapon(0);
    auto [crystal, floor] = CrystalBesideFloor(pilot);
    ASSERT_NE(crystal, nullptr) << "a crystal the player can reach";
    eng::Ref<Stone> alive(crystal);
    const eng::Vector2 crystalAt = crystal->GetTransform().Position();
    pilot.GoTo(floor);
    Play(pilot, log, read, 30, [&] { return pilot.Arrived() || !alive; });
    ASSERT_TRUE(pilot.Arrived() || !alive);
    pilot.Stop();
    const eng::Vector2 into = crystalAt - pilot.Position();
    for (int push = 0; push < 40 && alive; ++push) {
        eng::Input::SetGamepadStick(into.Normalized());
        Play(pilot, log, read, Decision);
    }
    ASSERT_FALSE(alive) << "the pickaxe broke the crystal";
    inventory->SelectWeapon(1);

    // A long stay in the level: whatever the player can use, it fetches; the ammunition point keeps
    // dropping boxes in the main room, which the emptied gun takes.
    if (Gun* gun = SelectedGun()) gun->SetBulletsLeft(gun->MaxBullets() / 4);
    for (int decision = 0; decision < 4 * 150; ++decision) {
        if (LootItem* item = NearestUsable(pilot)) {
            Fetch(pilot, *item);
        } else {
            pilot.GoTo(map->MainRoom().GetCenterTilePoint());
        }
        Play(pilot, log, read, Decision);
    }

    const auto infos = log.Infos();
    const int coins = Count(infos, "took money 1");
    const int heals = Count(infos, "took heal 1");
    int ammo = 0;
    for (const std::string& line : infos) ammo += line.rfind("took ammo ", 0) == 0;
    EXPECT_GT(record.Kills, 0);
    EXPECT_GT(record.KillsThatDropped, 0) << "of " << record.Kills << " kills";
    EXPECT_GE(Count(infos, "dropped credits"), 1) << "the crystal's credit";
    EXPECT_GE(Count(infos, "took credits 1"), 1);
    EXPECT_EQ(money->Credits(), Count(infos, "took credits 1"));
    EXPECT_GT(coins, 0);
    EXPECT_EQ(money->Money(), coins);
    EXPECT_GT(heals, 0);
    EXPECT_GT(ammo, 0);
    EXPECT_TRUE(record.CoinFlew);
    EXPECT_LT(record.MostItemsOut, static_cast<int>(pool->Pool().size()));
    EXPECT_EQ(pool->Retired(), 0);
    for (const std::string& line : infos) {
        EXPECT_EQ(line.find("is full"), std::string::npos) << line;
        EXPECT_EQ(line.find("exhausted"), std::string::npos) << line;
    }
    EXPECT_FALSE(log.ErrorContains("loot pool"));
}

}  // namespace
