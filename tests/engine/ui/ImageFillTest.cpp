#include <gtest/gtest.h>

#include "engine/ui/ImageFill.h"

using namespace eng;

namespace {

const Rect kRect{10, 20, 200, 100};  // deliberately not square
const float kArea = 200 * 100;

bool AllWithin(const std::vector<ImageFill::Point>& pts, float x0, float y0, float x1, float y1) {
    for (auto& p : pts)
        if (p.Position.x < x0 - 1e-3f || p.Position.x > x1 + 1e-3f || p.Position.y < y0 - 1e-3f ||
            p.Position.y > y1 + 1e-3f)
            return false;
    return true;
}

TEST(ImageFill, LinearFillsCoverTheAmountFromTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        Rect expected;  // the covered part
    } cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, 0.3f, {10, 20, 60, 100}},
        {FillMethod::Horizontal, FillOrigin::Right, 0.3f, {150, 20, 60, 100}},
        {FillMethod::Vertical, FillOrigin::Bottom, 0.25f, {10, 20, 200, 25}},
        {FillMethod::Vertical, FillOrigin::Top, 0.25f, {10, 95, 200, 25}},
        {FillMethod::Horizontal, FillOrigin::Left, 1.5f, {10, 20, 200, 100}},  // clamped
    };
    for (auto& c : cases) {
        auto pts = ImageFill::Build(kRect, c.method, c.origin, true, c.amount);
        EXPECT_NEAR(ImageFill::Area(pts), c.expected.width * c.expected.height, 1e-2f);
        EXPECT_TRUE(AllWithin(pts, c.expected.x, c.expected.y, c.expected.x + c.expected.width,
                              c.expected.y + c.expected.height));
    }
}

TEST(ImageFill, RadialAreaMatchesAtCornersAndQuarters) {
    // The sweep is by angle within the unit square, so at eighths it reaches corners and edge middles
    // and the area is exactly that share.
    for (int origin = 0; origin < 4; ++origin)
        for (bool cw : {true, false})
            for (float amount : {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f})
                EXPECT_NEAR(ImageFill::Area(ImageFill::Build(kRect, FillMethod::Radial360, origin, cw, amount)),
                            amount * kArea, 0.05f)
                    << "origin " << origin << " cw " << cw << " amount " << amount;
    // Between those points the area grows with the angle, never backwards.
    float last = 0;
    for (int i = 1; i <= 100; ++i) {
        float a = ImageFill::Area(ImageFill::Build(kRect, FillMethod::Radial360, 0, true, i / 100.0f));
        EXPECT_GE(a, last - 1e-3f);
        last = a;
    }
}

TEST(ImageFill, RadialSweepGoesTheRightWay) {
    // From the bottom, a clockwise quarter covers the bottom-left quarter; counter-clockwise the
    // bottom-right.
    float cx = kRect.x + kRect.width / 2, cy = kRect.y + kRect.height / 2;
    auto cw = ImageFill::Build(kRect, FillMethod::Radial360, FillOrigin::RadialBottom, true, 0.25f);
    EXPECT_TRUE(AllWithin(cw, kRect.x, kRect.y, cx, cy));
    auto ccw = ImageFill::Build(kRect, FillMethod::Radial360, FillOrigin::RadialBottom, false, 0.25f);
    EXPECT_TRUE(AllWithin(ccw, cx, kRect.y, kRect.x + kRect.width, cy));
    // From the top, clockwise runs into the top-right quarter.
    auto top = ImageFill::Build(kRect, FillMethod::Radial360, FillOrigin::RadialTop, true, 0.25f);
    EXPECT_TRUE(AllWithin(top, cx, cy, kRect.x + kRect.width, kRect.y + kRect.height));
    // An eighth from the bottom ends at the bottom-left corner.
    auto eighth = ImageFill::Build(kRect, FillMethod::Radial360, 0, true, 0.125f);
    ASSERT_FALSE(eighth.empty());
    EXPECT_NEAR(eighth.back().Position.x, kRect.x, 1e-3f);
    EXPECT_NEAR(eighth.back().Position.y, kRect.y, 1e-3f);
}

TEST(ImageFill, NothingForZeroNegativeOrNaNAndUvsFollowPositions) {
    for (float a : {0.0f, -0.5f, std::nanf("")})
        for (auto m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360})
            EXPECT_TRUE(ImageFill::Build(kRect, m, 0, true, a).empty());
    for (auto m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360})
        for (auto& p : ImageFill::Build(kRect, m, 1, false, 0.6f)) {
            EXPECT_NEAR(p.Uv.x, (p.Position.x - kRect.x) / kRect.width, 1e-5f);
            EXPECT_NEAR(p.Uv.y, 1 - (p.Position.y - kRect.y) / kRect.height, 1e-5f);  // uv 0 at the top
        }
}

}  // namespace
