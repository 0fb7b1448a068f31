/*
 * Follows a bullet pattern from its text to bullets in the air. The parser turns rows of numbers
 * into a grid and reports the first fault with its row; the pattern object keeps that grid with
 * its spacing and speed, and the shotgun launches bullets from the cells. The parser is tested
 * alone first, then the pattern built in memory and loaded as an asset, then the shotgun in a
 * scene. The locale and the asset root are shared by the whole process, so tests that change them
 * put them back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <locale>
#include <optional>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "engine/core/Assets.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/EnemyShotgun.h"
#include "game/enemies/FerrowPattern.h"
#include "game/enemies/PatternGrid.h"

using namespace enemytest;

namespace {

using Rows = std::vector<std::vector<float>>;

// Copies the grid into nested vectors, which compare with a single == and bring their sizes into
// the comparison.
Rows CellsOf(const game::PatternGrid& grid) {
    Rows rows(static_cast<size_t>(grid.Rows), std::vector<float>(static_cast<size_t>(grid.Columns)));
    for (int i = 0; i < grid.Rows; ++i)
        for (int j = 0; j < grid.Columns; ++j) rows[i][j] = grid.At(i, j);
    return rows;
}

struct GridCase {
    const char* Name;
    std::string Text;
    Rows Cells;                 // sized from the text; cells after a fault stay 0
    // Rows count from 1. Left empty, it means that the text must parse without a fault, and
    // FaultText is then not looked at.
    std::optional<int> FaultRow;
    const char* FaultText = "";  // part of the problem
};

// Line feeds separate rows, single spaces separate fields, and the first row sets the number of
// columns. So "1  2" has three fields with an empty one in the middle: the 1 is stored, field 2 is
// the fault, and all later cells stay 0.
TEST(PatternGrid, ParsesRowsAndColumnsAndNamesTheRowOfEveryFault) {
    const GridCase cases[] = {
        {"the fan", "0 0 1 0 0\n0 1 0 1 0\n1 0 0 0 1", {{0, 0, 1, 0, 0}, {0, 1, 0, 1, 0}, {1, 0, 0, 0, 1}}, {}},
        {"decimals, signs, exponents, padding", "0.5 -1.25 +2\n1e-1 \t3 4\r", {{0.5f, -1.25f, 2}, {0.1f, 3, 4}}, {}},
        {"extra fields are ignored", "1 2\n3 4 5 6", {{1, 2}, {3, 4}}, {}},
        {"a carriage return stays in the last field", "1 2\r\n3 4\r", {{1, 2}, {3, 4}}, {}},
        {"a short row", "1 1 1\n1 1\n1 1 1", {{1, 1, 1}, {0, 0, 0}, {0, 0, 0}}, 2, "has 2 fields, but the first row has 3"},
        {"two spaces make an empty field", "1  2\n3 4 5", {{1, 0, 0}, {0, 0, 0}}, 1, "field 2 is empty"},
        {"a trailing line feed makes an empty row", "1 2\n", {{1, 2}, {0, 0}}, 2, "has 1 fields"},
        {"a one-column pattern with an empty row", "2\n\n3", {{2}, {0}, {0}}, 2, "field 1 is empty"},
        {"a comma is no decimal point", "1 0,5\n1 1", {{1, 0}, {0, 0}}, 1, "\"0,5\" is not a number"},
        {"a word", "1 x", {{1, 0}}, 1, "\"x\" is not a number"},
        {"no digit grouping", "1,000", {{0}}, 1, "not a number"},
        {"not a finite number", "inf 1", {{0, 0}}, 1, "not a number"},
        {"two signs", "+-1", {{0}}, 1, "not a number"},
        {"an empty pattern", "", {{0}}, 1, "field 1 is empty"},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const game::PatternParse parse = game::ParsePatternGrid(c.Text);
        // The cells are compared before the fault is looked at, so faulty texts are also checked
        // for what was read up to the fault.
        EXPECT_EQ(CellsOf(parse.Grid), c.Cells);
        // This must be an ASSERT, because the lines below dereference both optionals.
        ASSERT_EQ(parse.Fault.has_value(), c.FaultRow.has_value());
        if (!c.FaultRow) continue;
        EXPECT_EQ(parse.Fault->Row, *c.FaultRow);
        EXPECT_NE(parse.Fault->Problem.find(c.FaultText), std::string::npos) << parse.Fault->Problem;
    }
}

// A locale whose decimal point is a comma and whose thousands are grouped by points.
struct CommaNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character's value is the group size: groups of three digits, so 1234567 is written
    // 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

TEST(PatternGrid, ReadsThePointAsTheDecimalPointWhateverTheMachinesLocale) {
    // The locale takes ownership of the facet, so nothing deletes it here. A locale built this way
    // has no name and need not change the C library's locale, which is why that is set separately
    // below.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
    // The name is copied into a string because a later setlocale call may overwrite the buffer
    // behind the returned pointer.
    const std::string cBefore = std::setlocale(LC_NUMERIC, nullptr);
    // Where the machine has such a locale, the C library's numbers change too.
    const bool cChanged = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    const game::PatternParse point = game::ParsePatternGrid("1.5 0.25");
    const game::PatternParse comma = game::ParsePatternGrid("1,5 0");
    // Both locales are restored before the first check. A failing ASSERT leaves the test at once
    // and would otherwise hand the comma locale on to the tests that follow.
    std::setlocale(LC_NUMERIC, cBefore.c_str());
    std::locale::global(before);

    EXPECT_EQ(CellsOf(point.Grid), (Rows{{1.5f, 0.25f}}));
    EXPECT_FALSE(point.Fault.has_value());
    ASSERT_TRUE(comma.Fault.has_value());
    EXPECT_EQ(comma.Fault->Row, 1);
    if (!cChanged) GTEST_LOG_(INFO) << "no comma locale on this machine: only the C++ locale was changed";
}

TEST(FerrowPattern, AFaultIsLoggedNamingTheSourceAndRowAndTheCellsReadBeforeItStay) {
    game::FerrowPattern pattern;
    pattern.Source = "patterns/Broken.txt";
    pattern._pattern = "1 2 3\n4 5\n6 7 8";
    // The capture has to exist before InitArray runs, or the error would be logged without being
    // recorded.
    testsupport::LogCapture log;
    EXPECT_FALSE(pattern.InitArray());
    EXPECT_TRUE(log.ErrorContains("bullet pattern patterns/Broken.txt: row 2 has 2 fields, but the first row has 3"));
    EXPECT_EQ(CellsOf(pattern.BulletsArray()), (Rows{{1, 2, 3}, {0, 0, 0}, {0, 0, 0}}));

    // Mended text: rebuilt from scratch.
    pattern._pattern = "2";
    // The grid shrinks from three by three to one cell, so neither old rows nor the earlier fault
    // may linger.
    EXPECT_TRUE(pattern.InitArray());
    EXPECT_EQ(CellsOf(pattern.BulletsArray()), (Rows{{2}}));
}

TEST(FerrowPattern, ShippedPatternsLoadAndABrokenFileStopsTheLoadNamingItsRow) {
    for (const char* name : {"patterns/Fan", "patterns/Spear"}) {
        const game::FerrowPattern& pattern = eng::Assets::Get<game::FerrowPattern>(name);
        EXPECT_GT(pattern.BulletsArray().Rows, 0) << name;
        EXPECT_GT(pattern.BulletSpeed(), 0) << name;
    }
    const auto dir = std::filesystem::temp_directory_path() / "cavebound-pattern-test";
    std::filesystem::create_directories(dir / "patterns");
    {
        // The temporary streams close at the end of their statements, so both files are completely
        // written before the load reads them.
        std::ofstream(dir / "patterns/Bad.txt") << "1 1 1\n1 one 1\n";
        std::ofstream(dir / "patterns/Bad.json") << R"({"_patternFile": "patterns/Bad.txt", "_bulletSpeedMultiplayer": 3})";
    }
    // The old root is kept so that it can be put back. The checks up to that point are EXPECTs,
    // which let a failing test carry on to the restore.
    const auto root = eng::Assets::Root();
    eng::Assets::SetRoot(dir);
    try {
        eng::Assets::Get<game::FerrowPattern>("patterns/Bad");
        ADD_FAILURE() << "a broken pattern loaded";
    } catch (const eng::AssetError& e) {
        // The JSON asset refers to the text file, so the message has to name both, along with the
        // row and the offending word.
        const std::string what = e.what();
        EXPECT_NE(what.find("patterns/Bad.json"), std::string::npos) << what;
        EXPECT_NE(what.find("patterns/Bad.txt: row 2"), std::string::npos) << what;
        EXPECT_NE(what.find("\"one\""), std::string::npos) << what;
    }
    eng::Assets::SetRoot(root);
    std::filesystem::remove_all(dir);
}

// The shotgun on its own: a pattern fired along a direction from the shotgun's point.
class ShotgunTest : public EnemyScene {
protected:
    struct Shot {
        eng::Vector2 From;
        eng::Vector2 Velocity;
    };
    // Returns the start and velocity of every active bullet in the pool. No frame runs between the
    // shot and the reading, so the positions are still the starting points. Bullets left over from
    // an earlier call would be included, so a second call needs the pool emptied first.
    std::vector<Shot> Fire(game::FerrowPattern& pattern, eng::Vector2 direction, bool withPool = true) {
        auto& gun = Active().CreateObject("Shotgun");
        gun.GetTransform().SetPosition({10, 10});
        auto& shotgun = gun.AddComponent<game::EnemyShotgun>(&pattern);
        shotgun.Init(withPool ? Arrows : nullptr);
        shotgun.Shoot(direction);
        std::vector<Shot> shots;
        // Handed out in order: the first free bullets of the pool.
        for (auto* bullet : Arrows->Pool())
            if (bullet->GetGameObject().ActiveSelf())
                shots.push_back({bullet->GetTransform().Position(), bullet->Body()->Velocity()});
        return shots;
    }
};

TEST_F(ShotgunTest, EachCellStartsItsBulletThatFarAlongItsColumnsDirectionInRowOrder) {
    Load();
    game::FerrowPattern pattern;
    pattern._pattern = "0 0 1 0 0\n0 1 0 1 0\n1 0 0 0 1";
    pattern._bulletsDistance = 0.5f;
    pattern._bulletSpeedMultiplayer = 4;
    const auto shots = Fire(pattern, {1, 0});
    ASSERT_EQ(shots.size(), 5u);
    // Columns k = 0, -1, +1, -2, +2: d = (1, 0.5 k), not normalised.
    const float ks[] = {0, -1, 1, -2, 2};
    for (size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(i);
        // For the fourth bullet k = -2, so d = (1, -1): it starts at (11, 9) and flies at (4, -4).
        // All five share the forward speed 4, so the outer ones are faster overall and the columns
        // keep level with each other.
        const eng::Vector2 d{1, 0.5f * ks[i]};
        EXPECT_NEAR(shots[i].From.x, 10 + d.x, 1e-4f);
        EXPECT_NEAR(shots[i].From.y, 10 + d.y, 1e-4f);
        EXPECT_NEAR(shots[i].Velocity.x, d.x * 4, 1e-3f);
        EXPECT_NEAR(shots[i].Velocity.y, d.y * 4, 1e-3f);
    }
}

TEST_F(ShotgunTest, ANegativeCellStartsBehindButFliesForwardAndWithoutAPoolNothingFlies) {
    Load();
    game::FerrowPattern pattern;
    pattern._pattern = "-1.5";
    pattern._bulletSpeedMultiplayer = 2;
    auto shots = Fire(pattern, {0, 1});
    ASSERT_EQ(shots.size(), 1u);
    // The single cell is also the middle column, so the bullet starts 1.5 behind the gun at y =
    // 8.5. The sign of the cell moves the start but must not turn the flight.
    EXPECT_NEAR(shots[0].From.y, 10 - 1.5f, 1e-4f);
    EXPECT_GT(shots[0].Velocity.y, 0);

    // Fire reports whatever is active, so the bullet from the first shot has to go before an empty
    // result can mean anything.
    for (auto* bullet : Arrows->Pool()) bullet->GetGameObject().SetActive(false);
    testsupport::LogCapture log;
    EXPECT_TRUE(Fire(pattern, {0, 1}, false).empty());
    EXPECT_TRUE(log.ErrorContains("POOL IS NULL"));
}

}  // namespace
