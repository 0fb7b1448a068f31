// The global generator: integer ranges exclude the top, float ranges include both ends, seeds repeat.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace {

using eng::Random;
using eng::RandomGenerator;

// Comparing the whole set checks both sides at once: a value outside the range fails the asserts,
// and one that never comes up is missing from the set. With five values, 2000 draws leave next to
// no chance of missing one.
TEST(RandomRanges, IntegersStayInAHalfOpenRangeAndCoverIt) {
    Random::InitState(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty or reversed range is no error and gives the first argument: (5, 4) gives 5 and (0,
    // -10) gives 0.
    for (auto [a, b] : {std::pair{5, 5}, std::pair{5, 4}, std::pair{0, -10}}) EXPECT_EQ(Random::Range(a, b), a);
    EXPECT_EQ(Random::Range(7, 8), 7);
    // The width of this range is 4294967295, which does not fit in an int, so it must not be
    // computed as one.
    int wide = Random::Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
}

TEST(RandomRanges, FloatsIncludeBothEnds) {
    // Seeds whose first draw is the lowest and the highest value the generator can give.
    EXPECT_EQ(RandomGenerator(15115159).Value(), 0.0f);
    EXPECT_EQ(RandomGenerator(8280086).Value(), 1.0f);
    // The same seeds give the same first draw: 0 maps to -1.5 and 1 to -1.5 + 4 = 2.5, both exact
    // in float.
    EXPECT_EQ(RandomGenerator(15115159).Range(-1.5f, 2.5f), -1.5f);
    EXPECT_EQ(RandomGenerator(8280086).Range(-1.5f, 2.5f), 2.5f);
    Random::InitState(9);
    for (int i = 0; i < 1000; ++i) {
        float v = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 2.5f);
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomRanges, SeedingRepeatsTheSequence) {
    // Alternates integer and float draws, so the repeat covers both kinds in one sequence.
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 20; ++i) out.push_back(i % 2 ? Random::Range(0.0f, 10.0f) : float(Random::Range(0, 100)));
        return out;
    };
    Random::InitState(1234);
    auto first = draw();
    Random::InitState(1234);
    EXPECT_EQ(draw(), first);
    Random::InitState(1235);
    EXPECT_NE(draw(), first);
    RandomGenerator a(77), b(77);
    // Taking turns shows that each generator keeps its own state.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Next(), b.Next());
}

}  // namespace
