#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/bosses/BaseBoss.h"
#include "game/frame/EffectsPool.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHealth.h"
#include "game/scenes/BossObjects.h"
#include "game/weapons/BulletsPool.h"
#include "support/GameSceneTest.h"
#include "support/game/Pilot.h"

using namespace game;

namespace {

// Each boss level's pools hold the most that long fights were seen to need, with a margin, and
// refuse nothing. A boss facing a miner with no gun casts on and on, so its busiest abilities (the
// drill boss's rockets bursting beside its bullet stream, the king's fans) come up again and again;
// a fight with the pistol adds the boss's hit effects and the reinforcements' blood.
class BossPoolsTest : public testsupport::GameSceneTest {
protected:
    struct Measured {
        int Size = 0;
        int Peak = 0;
        int Refused = 0;
    };

    template <class P>
    void Read() {
        for (P* pool : Active().template FindObjectsOfType<P>(true)) {
            Measured& m = measured[pool->GetGameObject().Name];
            m.Size = static_cast<int>(pool->Pool().size());
            m.Peak = std::max(m.Peak, pool->Use().Peak());
            m.Refused += pool->Use().Refused();
        }
    }

    // `seconds` in the boss level of `scene` with a player of many hit points, armed or not, who keeps
    // moving round the boss.
    void Fight(int scene, uint64_t seed, bool armed, float seconds) {
        ResetWorld();
        const auto& chain = levels.Levels();
        for (size_t i = 0; i < chain.size(); ++i)
            if (chain[i]->LevelBuildId() == scene) levels.CurrentLevel = static_cast<int>(i);
        runData.SetPlayerData(eng::Assets::Get<PlayerData>("characters/Miner"));
        if (!armed) runData.Weapons.clear();
        runData.CurrentHP = runData.MaxHP = 100000;
        eng::Random::InitState(seed);
        eng::SceneManager::Instance().LoadSceneNow(scene);
        RunFrames(1);
        auto* boss = Active().FindObjectOfType<BaseBoss>();
        ASSERT_NE(boss, nullptr);
        testsupport::Pilot pilot(Active());
        for (float t = 0; t < seconds && !boss->IsDead(); t += 0.5f) {
            pilot.Engage(boss->GetGameObject(), 4, 2);
            pilot.Fly([] { return false; }, 0.5f);
        }
        Read<BulletsPool>();
        Read<EffectsPool>();
    }

    std::string Table() const {
        std::ostringstream out;
        out << "pool: size, most out at once, refused\n";
        for (const auto& [name, m] : measured) out << "  " << name << ": " << m.Size << ", " << m.Peak << ", " << m.Refused << "\n";
        return out.str();
    }

    static int WithMargin(int peak) { return peak + std::max(2, (peak + 3) / 4); }

    std::map<std::string, Measured> measured;
};

TEST_F(BossPoolsTest, EachBossLevelsPoolsHoldTheirMeasuredPeakWithAMargin) {
    struct Level {
        int Scene;
        std::vector<const char*> Pools;  // the boss's own, each of which the fights must use
    };
    // The reinforcements' blood is left out of the pools that must be used: the pistol takes the
    // king, not always its marauders. It must refuse nothing all the same, as every pool below.
    const Level bossLevels[] = {
        {5, {BossPoolNames::EnemyBullets, BossPoolNames::EnemyBulletHits, BossPoolNames::BossHitEffects}},
        {9,
         {BossPoolNames::EnemyBullets, BossPoolNames::EnemyBulletHits, BossPoolNames::BossHitEffects,
          BossPoolNames::MineExplosions, BossPoolNames::SpawnEffects}},
    };
    for (const Level& level : bossLevels) {
        SCOPED_TRACE("scene " + std::to_string(level.Scene));
        measured.clear();
        for (uint64_t seed : {1, 2, 3}) Fight(level.Scene, seed, false, 90);
        Fight(level.Scene, 4, true, 120);
        if (std::getenv("CAVEBOUND_TEST_VERBOSE")) std::printf("scene %d\n%s", level.Scene, Table().c_str());
        for (const char* name : level.Pools) {
            auto found = measured.find(name);
            ASSERT_NE(found, measured.end()) << name << "\n" << Table();
            const Measured& m = found->second;
            EXPECT_GT(m.Peak, 0) << name << ": no fight used it\n" << Table();
            EXPECT_EQ(m.Refused, 0) << name << " ran dry\n" << Table();
            EXPECT_GE(m.Size, WithMargin(m.Peak)) << name << "\n" << Table();
        }
        for (const auto& [name, m] : measured) EXPECT_EQ(m.Refused, 0) << name << " ran dry\n" << Table();
    }
}

}  // namespace
