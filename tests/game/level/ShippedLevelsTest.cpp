#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <string>
#include <map>

#include "CaveTestSupport.h"
#include "game/level/CaveGeneration.h"
#include "engine/core/Random.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/MapGenerator.h"
#include "game/scenes/CaveLevelScene.h"

namespace {

// Fifty seeds spread over the range a level draws from.
int32_t SeedNumber(int k) { return -10000 + 400 * k + 7; }
constexpr int Seeds = 50;

struct Stats {
    int multiRoom = 0;  // caves with two rooms or more
    int rooms = 0;
    int retried = 0;
    int fallback = 0;
    int fixedSeedRooms = 0;
};

Stats Measure(int size, int fill) {
    Stats stats;
    auto gen = cavetest::GenerationFor(size, fill);
    for (int k = 0; k < Seeds; ++k) {
        gen.Generate(SeedNumber(k));
        cavetest::ExpectSoundCave(gen, "size " + std::to_string(size) + " fill " + std::to_string(fill));
        int rooms = static_cast<int>(gen.SurvivingRooms().size());
        stats.rooms += rooms;
        stats.multiRoom += rooms >= 2;
        stats.retried += gen.Attempts() > 1;
        stats.fallback += gen.UsedFallbackRoom();
    }
    gen.Generate(game::MapGenerator::FixedSeed);
    stats.fixedSeedRooms = static_cast<int>(gen.SurvivingRooms().size());
    return stats;
}

// CAVEBOUND_TEST_VERBOSE=1 prints the table the level values are chosen from.
void Print(int size, int fill, const Stats& s) {
    if (!std::getenv("CAVEBOUND_TEST_VERBOSE")) return;
    std::printf("size %2d fill %2d: %3d%% of caves with 2+ rooms, %.2f rooms on average, %d retried, "
                "%d carved; fixed seed: %d rooms\n",
                size, fill, s.multiRoom * 100 / Seeds, s.rooms / double(Seeds), s.retried, s.fallback,
                s.fixedSeedRooms);
}

TEST(ShippedLevels, EarlyLevelSizesGiveSoundCavesWithMoreThanOneRoomOften) {
    int caves = 0, multiRoom = 0;
    for (int size = 29; size <= 40; ++size) {
        for (int fill = 45; fill <= 50; ++fill) {
            Stats s = Measure(size, fill);
            Print(size, fill, s);
            EXPECT_EQ(s.fallback, 0) << "size " << size << " fill " << fill;
            EXPECT_LE(s.retried, 5) << "size " << size << " fill " << fill;
            EXPECT_GE(s.multiRoom, 5) << "size " << size << " fill " << fill;
            caves += Seeds;
            multiRoom += s.multiRoom;
        }
    }
    // Over the whole band about two caves in five have a second room for the chest and the enemies.
    EXPECT_GE(multiRoom * 100 / caves, 35);
}

TEST(ShippedLevels, AtTheDefaultSizeMostCavesAreASingleRoom) {
    for (int fill = 45; fill <= 50; ++fill) {
        Stats s = Measure(25, fill);
        Print(25, fill, s);
        EXPECT_LE(s.multiRoom * 100 / Seeds, 30) << "fill " << fill;
    }
}

// The values the game ships: every cave level of the chain, at its fill (its own or the scene's), over
// a thousand seeds spread evenly over the range a level draws from. Caves must stay sound, and all but
// one in a hundred must give the chest and the enemies a room besides the main one.
// CAVEBOUND_TEST_VERBOSE=1 prints each level's share.
TEST(ShippedLevels, EveryShippedCaveLevelHasASecondRoomInNinetyNineLoadsOfAHundred) {
    constexpr int Loads = 1000;
    constexpr int Step = (game::MapGenerator::SeedDrawMax - game::MapGenerator::SeedDrawMin) / Loads;
    const auto& levels = game::LevelsConfig::Default().Levels();
    std::map<std::pair<int, int>, int> multiRoomOf;  // levels of one size and fill share their caves
    int caveLevels = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const game::LevelSettings& level = *levels[i];
        if (level.LevelBuildId() != 2 && level.LevelBuildId() != 8) continue;
        ++caveLevels;
        const int size = level.LevelSize();
        const int fill = level.RandomFillPercent() > 0 ? level.RandomFillPercent() : game::CaveFillPercent;
        if (!multiRoomOf.count({size, fill})) {
            auto gen = cavetest::GenerationFor(size, fill);
            int multiRoom = 0;
            for (int k = 0; k < Loads; ++k) {
                const int32_t seed = game::MapGenerator::SeedDrawMin + Step * k;
                gen.Generate(seed);
                const std::string what = "size " + std::to_string(size) + " seed " + std::to_string(seed);
                cavetest::ExpectSoundCave(gen, what);
                EXPECT_FALSE(gen.UsedFallbackRoom()) << what;
                multiRoom += gen.SurvivingRooms().size() >= 2;
            }
            multiRoomOf[{size, fill}] = multiRoom;
        }
        const int multiRoom = multiRoomOf[{size, fill}];
        if (std::getenv("CAVEBOUND_TEST_VERBOSE"))
            std::printf("%s: size %d fill %d: %.1f%% of %d loads with a second room\n", level._file.c_str(), size, fill,
                        multiRoom * 100.0 / Loads, Loads);
        EXPECT_GE(multiRoom * 100, 99 * Loads) << level._file << " of size " << size << " fill " << fill;
    }
    EXPECT_EQ(caveLevels, 12);
}

}  // namespace
