#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Assets.h"
#include "game/Game.h"
#include "game/enemies/EnemyPrefabs.h"
#include "game/enemies/EnemyTemplate.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/RandomStoneData.h"
#include "game/loot/EnemyLoot.h"
#include "game/scenes/CaveLevelScene.h"
#include "game/scenes/CaveLootParts.h"

using namespace game;

namespace {

EnemyLoot::Settings ReadTable(const std::string& json) {
    const eng::Json parsed = eng::Json::parse(json);
    return EnemyLoot::Settings::Read(eng::AssetReader(parsed, "enemies/Test.json", "Loot"));
}

TEST(DropTablesTest, ATableIsReadByItsFieldNamesAndMissingFieldsKeepTheDefaults) {
    const auto table = ReadTable(R"({"_healDropChange": 0.2, "_ammoDropChance": 0.3, "_moneyDropChance": 0.9,
                                     "_bossCreditDropChance": 0.5, "_maxItemsToDtop": 4})");
    EXPECT_FLOAT_EQ(table.HealDropChange, 0.2f);
    EXPECT_FLOAT_EQ(table.AmmoDropChance, 0.3f);
    EXPECT_FLOAT_EQ(table.MoneyDropChance, 0.9f);
    EXPECT_FLOAT_EQ(table.BossCreditDropChance, 0.5f);
    EXPECT_EQ(table.MaxItemsToDtop, 4);

    const auto defaults = ReadTable("{}");
    const EnemyLoot::Settings expected;
    EXPECT_FLOAT_EQ(defaults.HealDropChange, expected.HealDropChange);
    EXPECT_FLOAT_EQ(defaults.MoneyDropChance, expected.MoneyDropChance);
    EXPECT_EQ(defaults.MaxItemsToDtop, expected.MaxItemsToDtop);
}

// A chance outside [0, 1], a threshold that could never win over the one before it, or a negative
// number of rolls stops the load, naming the field.
TEST(DropTablesTest, ABrokenTableNamesItsField) {
    struct Case {
        const char* Json;
        const char* Field;
    };
    const Case cases[] = {
        {R"({"_healDropChange": 1.5})", "Loot._healDropChange"},
        {R"({"_healDropChange": -0.1})", "Loot._healDropChange"},
        {R"({"_healDropChange": 0.3, "_ammoDropChance": 0.2})", "Loot._ammoDropChance"},
        {R"({"_healDropChange": 0.5})", "Loot._ammoDropChance"},  // above the default ammunition threshold
        {R"({"_ammoDropChance": 0.7})", "Loot._moneyDropChance"},
        {R"({"_bossCreditDropChance": 2})", "Loot._bossCreditDropChance"},
        {R"({"_maxItemsToDtop": -1})", "Loot._maxItemsToDtop"},
        {R"({"_maxItemsToDtop": 1.5})", "Loot._maxItemsToDtop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        try {
            ReadTable(c.Json);
            ADD_FAILURE() << "it loaded";
        } catch (const eng::AssetError& e) {
            EXPECT_EQ(e.File, "enemies/Test.json");
            EXPECT_EQ(e.Field, c.Field) << e.what();
        }
    }
}

// Every enemy kind and the random stone say what they drop; a table left out stops the load.
TEST(DropTablesTest, EveryShippedEnemyAndTheRandomStoneCarryATable) {
    RegisterGame();
    const auto names = EnemyTemplateNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const auto& path = eng::Assets::PathOf("enemies/" + name + ".json");
        EXPECT_TRUE(eng::Assets::LoadJson("enemies/" + name).contains("Loot")) << path;
        const EnemyLoot::Settings& loot = eng::Assets::Get<EnemyTemplate>("enemies/" + name).Loot;
        EXPECT_GT(loot.MaxItemsToDtop, 0) << name << " drops nothing";
        EXPECT_GT(loot.MoneyDropChance, 0) << name;
    }
    EXPECT_TRUE(eng::Assets::LoadJson(RandomStoneData::DefaultAsset).contains("Loot"));
    const RandomStoneData& stone = RandomStoneData::Shipped();
    EXPECT_GT(stone.Loot.MaxItemsToDtop, 0);
    EXPECT_GT(stone.SpawnEnemyChance, 0);
    EXPECT_LT(stone.SpawnEnemyChance, 1) << "a random stone may drop loot";

    const eng::Json noTable = eng::Json::parse(R"({"_spawnEnemyChance": 0.5})");
    RandomStoneData data;
    try {
        RandomStoneData::Read(data, eng::AssetReader(noTable, "stones/RandomStone.json"));
        ADD_FAILURE() << "a random stone without a table loaded";
    } catch (const eng::AssetError& e) {
        EXPECT_EQ(e.Field, "Loot");
    }
}

// The cave's pool holds the worst a shipped cave level can bring about at once: every enemy it can
// place (its cap, overshot by at most one batch of a kind less one) dying with a drop on every roll,
// while a box lies on each ammunition point.
TEST(DropTablesTest, TheCavePoolHoldsTheFullestLevelsDropsAtOnce) {
    RegisterGame();
    int fullest = 0;
    for (const LevelSettings* level : LevelsConfig::Default().Levels()) {
        if (level->LevelBuildId() != 2 && level->LevelBuildId() != 8) continue;
        int largestBatch = 0, mostRolls = 0;
        for (size_t i = 0; i < level->Enemies().size(); ++i) {
            largestBatch = std::max(largestBatch, level->LargestEnemiesCount(static_cast<int>(i)));
            const auto& kind = eng::Assets::Get<EnemyTemplate>("enemies/" + level->Enemies()[i].Name);
            mostRolls = std::max(mostRolls, kind.Loot.MaxItemsToDtop);
        }
        const int enemies = level->MaxEnemiesOnMap() + std::max(largestBatch - 1, 0);
        const int peak = enemies * mostRolls + CaveAmmoPoints;
        EXPECT_LE(peak, CaveLootPoolSize) << level->_file;
        fullest = std::max(fullest, peak);
    }
    EXPECT_GT(fullest, 0) << "no cave level in the chain";
}

}  // namespace
