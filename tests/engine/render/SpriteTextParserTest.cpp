#include <gtest/gtest.h>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteTextParser.h"

using namespace eng;

namespace {

// Covers both ends of the format: "block" has two frames and its own settings, "dot" a single
// frame and no settings. A blank line ends a frame.
const char* kTwoSprites = R"(// a comment
palette
. transparent
# #102030
r #ff000080

sprite block
ppu 8
pivot 0.5 0
frame
#.#
.r.

frame
...
###

sprite dot
frame
r
)";

TEST(SpriteTextParser, ReadsPaletteFramesAndSettings) {
    auto sprites = SpriteTextParser::Parse(kTwoSprites, "two.txt");
    // Two sprites give three results, because each frame becomes a Sprite of its own, named after
    // its sprite and its index.
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_EQ(sprites[0].Name, "block_0");
    EXPECT_EQ(sprites[1].Name, "block_1");
    EXPECT_EQ(sprites[2].Name, "dot_0");

    // Pixels are packed as RRGGBBAA, row by row, so #ff000080 keeps its alpha in the low byte, and
    // the transparent key gives 0.
    const Sprite& b = sprites[0];
    EXPECT_EQ(b.Width, 3);
    EXPECT_EQ(b.Height, 2);
    EXPECT_FLOAT_EQ(b.PixelsPerUnit, 8);
    EXPECT_EQ(b.Pivot, Vector2(0.5f, 0));
    // Row 0 is the top row; '#' is an ordinary palette character; #RRGGBB is opaque.
    EXPECT_EQ(b.Pixels, (std::vector<uint32_t>{0x102030FF, 0, 0x102030FF, 0, 0xFF000080, 0}));
    // At a width of 3, index 3 is the first pixel of the second row.
    EXPECT_EQ(sprites[1].Pixels[3], 0x102030FFu);

    // Defaults apply to a sprite that sets nothing.
    EXPECT_FLOAT_EQ(sprites[2].PixelsPerUnit, 16);
    EXPECT_EQ(sprites[2].Pivot, Vector2(0.5f, 0.5f));
}

TEST(SpriteTextParser, TrimsRowsAndAcceptsCrLf) {
    // The two rows are indented differently and one has trailing spaces, yet both must come out 2
    // wide. An untrimmed space or carriage return would change the width.
    auto sprites = SpriteTextParser::Parse("palette\r\nx #ffffff\r\nsprite s\r\nframe\r\n  xx  \r\n xx\r\n", "crlf.txt");
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].Width, 2);
    EXPECT_EQ(sprites[0].Height, 2);
}

// Lines count from 1, and "mentions" is a piece of the message, so the rest of the wording is free
// to change.
struct BadCase {
    const char* what;
    const char* text;
    int line;
    const char* mentions;
};

class SpriteTextParserErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(SpriteTextParserErrors, NameFileLineAndProblem) {
    const BadCase& c = GetParam();
    // Catches only the parser's own error type; any other exception fails the case.
    try {
        SpriteTextParser::Parse(c.text, "bad.txt");
        FAIL() << c.what << ": no error";
    } catch (const SpriteFormatError& e) {
        EXPECT_EQ(e.File, "bad.txt") << c.what;
        EXPECT_EQ(e.Line, c.line) << c.what << ": " << e.what();
        std::string msg = e.what();
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with file and line.
        EXPECT_EQ(msg.rfind("bad.txt:" + std::to_string(c.line) + ": ", 0), 0u) << msg;
        EXPECT_NE(msg.find(c.mentions), std::string::npos) << c.what << ": " << msg;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, SpriteTextParserErrors,
    ::testing::Values(
        BadCase{"ragged row", "palette\nx #ffffff\nsprite s\nframe\nxxx\nxx\n", 6, "2 pixels wide"},
        BadCase{"unknown character", "palette\nx #ffffff\nsprite s\nframe\nxx\nxq\n", 6, "'q' at column 2"},
        BadCase{"space inside a row", "palette\nx #ffffff\nsprite s\nframe\nx x\n", 5, "a space"},
        BadCase{"bad colour", "palette\nx #ff\n", 2, "bad colour '#ff'"},
        BadCase{"colour with non-hex digits", "palette\nx #gggggg\n", 2, "bad colour"},
        BadCase{"palette key twice", "palette\nx #ffffff\nx #000000\n", 3, "defined twice"},
        BadCase{"frame before sprite", "palette\nx #ffffff\nframe\nx\n", 3, "before any 'sprite'"},
        BadCase{"frames of different sizes", "palette\nx #ffffff\nsprite s\nframe\nxx\n\nframe\nx\n", 7, "is 1x1"},
        BadCase{"sprite without frames", "palette\nx #ffffff\nsprite s\nppu 16\n", 3, "has no frame"},
        BadCase{"empty frame at the end", "palette\nx #ffffff\nsprite s\nframe\n", 5, "at least one row"},
        BadCase{"empty frame before a blank", "palette\nx #ffffff\nsprite s\nframe\n\nframe\nx\n", 5, "at least one row"},
        BadCase{"unknown keyword", "palette\nx #ffffff\nsprit s\n", 3, "unknown keyword 'sprit'"},
        BadCase{"ppu not a number", "sprite s\nppu many\n", 2, "ppu"},
        BadCase{"ppu of zero", "sprite s\nppu 0\n", 2, "from 1 to 1024"},
        BadCase{"ppu so small the sprite fills a cave", "sprite s\nppu 1e-30\n", 2, "from 1 to 1024"},
        BadCase{"pivot far off the sprite", "sprite s\npivot 0.5 3e38\n", 2, "from 0 to 1"},
        BadCase{"pivot with one number", "sprite s\npivot 0.5\n", 2, "pivot"},
        BadCase{"sprite twice in a file", "palette\nx #ffffff\nsprite s\nframe\nx\n\nsprite s\nframe\nx\n", 7,
                "defined twice (first at line 3)"},
        BadCase{"bad sprite name", "sprite a/b\n", 1, "letters, digits"}));

TEST(SpriteLibrary, NamesFramesAndRefusesClashes) {
    SpriteLibrary::Clear();
    SpriteLibrary::LoadText(kTwoSprites, "two.txt");
    ASSERT_NE(SpriteLibrary::Find("block_1"), nullptr);
    // The bare name is the first frame.
    EXPECT_EQ(SpriteLibrary::Find("block"), SpriteLibrary::Find("block_0"));
    EXPECT_EQ(SpriteLibrary::Frames("block").size(), 2u);
    EXPECT_EQ(SpriteLibrary::Find("nothing"), nullptr);
    // Find answers an unknown name with null, while Get throws.
    EXPECT_THROW(SpriteLibrary::Get("nothing"), std::runtime_error);

    // The pointer is kept to show later that the refused load did not replace the entry.
    const Sprite* before = SpriteLibrary::Find("dot");
    try {
        // "fresh" comes before the clashing "dot", so a loader that stored sprites as it went
        // would leave it behind.
        SpriteLibrary::LoadText("palette\nx #ffffff\nsprite fresh\nframe\nx\n\nsprite dot\nframe\nx\n", "other.txt");
        FAIL() << "a clash must be refused";
    } catch (const std::runtime_error& e) {
        std::string msg = e.what();
        // The message must name both files, the one that holds the name and the one refused.
        EXPECT_NE(msg.find("two.txt"), std::string::npos) << msg;
        EXPECT_NE(msg.find("other.txt"), std::string::npos) << msg;
    }
    // Nothing of the refused file was taken.
    EXPECT_EQ(SpriteLibrary::Find("fresh"), nullptr);
    EXPECT_EQ(SpriteLibrary::Find("dot"), before);
    SpriteLibrary::Clear();
}

// The start checks each sheet and then loads the folder; a checked sheet is parsed only once, and
// loading it gives what loading it unchecked gives.
TEST(SpriteLibrary, ACheckedSheetLoadsAsAnUncheckedOne) {
    SpriteLibrary::Clear();
    SpriteLibrary::LoadText(kTwoSprites, "two.txt");
    const Sprite plain = SpriteLibrary::Get("block_1");
    SpriteLibrary::Clear();

    EXPECT_EQ(SpriteLibrary::Check(kTwoSprites, "two.txt"), 3u);
    SpriteLibrary::LoadText(kTwoSprites, "two.txt");
    const Sprite& checked = SpriteLibrary::Get("block_1");
    EXPECT_EQ(checked.Pixels, plain.Pixels);
    EXPECT_EQ(checked.Width, plain.Width);
    EXPECT_EQ(SpriteLibrary::Frames("block").size(), 2u);
    // The kept parse was used up: the same text again is parsed afresh and clashes by name.
    EXPECT_THROW(SpriteLibrary::LoadText(kTwoSprites, "again.txt"), std::runtime_error);
    // A bad sheet fails its check as its parse does.
    EXPECT_THROW(SpriteLibrary::Check("palette\nx #ff\n", "bad.txt"), SpriteFormatError);
    SpriteLibrary::Clear();
}

TEST(SpriteLibrary, ProjectSpritesLoad) {
    // The shipped art must parse; a broken file would stop the game at start.
    SpriteLibrary::Clear();
    // The asset folder's path comes in as a macro from the build.
    SpriteLibrary::LoadFolder(std::filesystem::path(CAVEBOUND_DEFAULT_ASSETS) / "sprites");
    for (const char* name : {"square", "circle", "player_idle_0", "crystal"})
        EXPECT_NE(SpriteLibrary::Find(name), nullptr) << name;
    SpriteLibrary::Clear();
}

}  // namespace
