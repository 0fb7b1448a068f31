/*
 * Runs the cave generator over many sizes, fills and seeds and holds the results against the rules
 * in ExpectSoundCave. TryGenerate makes a single attempt, while Generate goes on to the next seed
 * after a failed one and carves a room in the centre once the retries are used up. Because of
 * that, even the odd settings tried here must end with a main room. Separate tests pin down
 * repeatability, the number of attempts, the carved room and the wrap of the seed.
 */
#include <gtest/gtest.h>

#include "CaveTestSupport.h"
#include "game/level/CaveGeneration.h"

using game::CaveGeneration;
using game::CaveSettings;
using game::Coord;
using game::MapGrid;

namespace {

TEST(CaveGeneration, EveryRoomIsReachableAndTheOuterRingsAreRock) {
    // 6 sizes, 5 fills and 5 seeds make 150 caves; the message names the three numbers, so a
    // failing cave can be made again alone.
    for (int size : {12, 16, 25, 33, 50, 80}) {
        for (int fill : {35, 45, 48, 52, 58}) {
            for (int32_t seed : {-7007, -1, 0, 4242, 9999}) {
                auto gen = cavetest::GenerationFor(size, fill);
                gen.Generate(seed);
                cavetest::ExpectSoundCave(gen, "size " + std::to_string(size) + " fill " + std::to_string(fill) + " seed " +
                                         std::to_string(seed));
            }
        }
    }
}

TEST(CaveGeneration, SeveralRoomsAreAllJoinedToTheMainRoom) {
    // A large cave, so that the forced passes have work to do.
    auto gen = cavetest::GenerationFor(120, 50);
    gen.Generate(-7007);
    // With a single room there would be nothing to join, so the test first makes sure of at least
    // four.
    ASSERT_GE(gen.SurvivingRooms().size(), 4u);
    cavetest::ExpectSoundCave(gen, "size 120");
    for (const auto& room : gen.SurvivingRooms()) {
        EXPECT_FALSE(room->connectedRooms.empty());
        for (const game::Room* other : room->connectedRooms) EXPECT_TRUE(other->IsConnected(*room)) << "symmetric";
    }
}

TEST(CaveGeneration, TheSameSeedGivesTheSameCave) {
    auto a = cavetest::GenerationFor(40, 48);
    auto b = cavetest::GenerationFor(40, 48);
    a.Generate(-7007);
    b.Generate(-7007);
    EXPECT_TRUE(*a.Map() == *b.Map());
    ASSERT_EQ(a.SurvivingRooms().size(), b.SurvivingRooms().size());
    for (size_t i = 0; i < a.SurvivingRooms().size(); ++i)
        EXPECT_EQ(a.SurvivingRooms()[i]->tiles, b.SurvivingRooms()[i]->tiles);

    // Equal maps would also come from a generator that ignores its seed, so three other seeds must
    // each give a different one.
    int differing = 0;
    for (int32_t seed : {1, 2, 3}) {
        b.Generate(seed);
        differing += !(*a.Map() == *b.Map());
    }
    EXPECT_EQ(differing, 3);
}

TEST(CaveGeneration, ACaveWithoutRoomsIsMadeAgainFromTheNextSeed) {
    // Find a seed whose own cave keeps no room but whose successor does.
    auto probe = cavetest::GenerationFor(25, 56);
    int32_t failing = 0;
    bool found = false;
    // Takes the first seed that fails while its successor succeeds, so that exactly one retry is
    // needed. The right-hand call runs only after the left one failed.
    for (int32_t seed = -10000; seed < -9000 && !found; ++seed)
        if (!probe.TryGenerate(seed) && probe.TryGenerate(seed + 1)) failing = seed, found = true;
    ASSERT_TRUE(found);

    auto gen = cavetest::GenerationFor(25, 56);
    gen.Generate(failing);
    // The failed attempt counts too, so one retry makes 2.
    EXPECT_EQ(gen.Attempts(), 2);
    EXPECT_EQ(gen.UsedSeed(), failing + 1);
    EXPECT_FALSE(gen.UsedFallbackRoom());
    auto direct = cavetest::GenerationFor(25, 56);
    direct.Generate(failing + 1);
    EXPECT_TRUE(*gen.Map() == *direct.Map());
    cavetest::ExpectSoundCave(gen, "retried");
}

TEST(CaveGeneration, WhenNoSeedGivesARoomOneIsCarvedInTheCentre) {
    // A fill of 100 gives no room in any attempt, which uses up the first try and every retry.
    auto gen = cavetest::GenerationFor(25, 100);
    gen.Generate(-7007);
    EXPECT_EQ(gen.Attempts(), CaveGeneration::MaxRegenerations + 1);
    EXPECT_TRUE(gen.UsedFallbackRoom());
    ASSERT_EQ(gen.SurvivingRooms().size(), 1u);
    const auto& room = *gen.SurvivingRooms()[0];
    EXPECT_EQ(room.roomSize, 49);
    EXPECT_EQ(room.tiles.front(), Coord(13, 13));  // the disc around the middle of the range 2..24
    EXPECT_TRUE(room.connectedRooms.empty());
    cavetest::ExpectSoundCave(gen, "fallback");
}

TEST(CaveGeneration, DegenerateSettingsStillGiveAMainRoom) {
    struct Case {
        int size, border, fill, roomThreshold, wallThreshold;
    } cases[] = {
        {0, 2, 47, 24, 50},    // no grid at all
        {1, 2, 47, 24, 50},    // smaller than the border
        {2, 2, 47, 24, 50},    // nothing inside the range
        {3, 2, 47, 24, 50},    // one cell inside the range
        {-5, 2, 47, 24, 50},
        {25, 0, 47, 24, 50},   // no border
        {25, -3, 47, 24, 50},  // a negative border
        {25, 2, 0, 24, 50},    // empty fill
        {25, 2, 47, 0, 50},    // every floor region a room
        {25, 2, 47, 1000, 50}, // no floor region can be a room
        {12, 2, 40, 24, 500},  // every wall region opens
        {25, 2, -20, 24, 50},
        {25, 2, 250, 24, 50},
    };
    for (auto c : cases) {
        CaveSettings settings;
        settings.Width = settings.Height = c.size;
        settings.BorderSize = c.border;
        settings.RandomFillPercent = c.fill;
        settings.RoomThreshholdSize = c.roomThreshold;
        settings.WallThresholdSize = c.wallThreshold;
        CaveGeneration gen(settings);
        gen.Generate(-7007);
        std::string what = "size " + std::to_string(c.size) + " border " + std::to_string(c.border) + " fill " +
                           std::to_string(c.fill) + " room threshold " + std::to_string(c.roomThreshold) +
                           " wall threshold " + std::to_string(c.wallThreshold);
        // The generator raises sizes it cannot use: with a border of 2, a requested 0 or -5 must
        // come out as at least 3.
        EXPECT_GE(gen.Width(), gen.BorderSize() + 1) << what;
        cavetest::ExpectSoundCave(gen, what);
    }
}

TEST(CaveGeneration, ATinyCaveKeepsItsBorderWhenItsWallsArePruned) {
    // Small caves have walls below the threshold; opening them must not open the border rings.
    for (int size = 4; size <= 15; ++size)
        for (int fill : {30, 45, 55})
            for (int32_t seed : {-7007, 5, 77}) {
                auto gen = cavetest::GenerationFor(size, fill);
                gen.Generate(seed);
                cavetest::ExpectSoundCave(gen, "size " + std::to_string(size) + " fill " + std::to_string(fill));
            }
}

TEST(CaveGeneration, ExtremeSeedsWrapInsteadOfOverflowing) {
    auto gen = cavetest::GenerationFor(25, 100);
    gen.Generate(INT32_MAX - 3);
    // Ten steps on from the first seed: three reach INT32_MAX, the fourth wraps to INT32_MIN and
    // six more give INT32_MIN + 6. The fill of 100 forces all the retries, and a different retry
    // limit would move this number.
    EXPECT_EQ(gen.UsedSeed(), INT32_MIN + 6);
    EXPECT_TRUE(gen.UsedFallbackRoom());
}

}  // namespace
