// The asset registry: one shared instance per file, and load errors that name the file and field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Assets.h"

namespace {

using eng::AssetError;
using eng::AssetReader;
using eng::Assets;

// The asset a Level refers to. Name is read with no fallback, so a file without it fails to load,
// while a missing Tint becomes white.
struct Palette {
    std::string Name;
    eng::Color Tint;
    static void Read(Palette& p, const AssetReader& r) {
        p.Name = r.String("Name");
        p.Tint = r.ColorValue("Tint", eng::Color::White());
    }
};

// Its fields between them use the different kinds of read: required, with a fallback, array,
// reference, list of children and nested object. That lets one type serve nearly all of the error
// table below.
struct Level {
    int Enemies = 0;
    float Time = 0;
    std::vector<int> Waves;
    Palette* Look = nullptr;
    int Reached = 0;  // live state kept in the asset
    // Reads run from top to bottom and the first bad one throws, so a file with several faults
    // reports only the earliest in this order. Waves may be absent: the ice level below has none
    // and still loads.
    static void Read(Level& l, const AssetReader& r) {
        l.Enemies = r.Int("Enemies");
        l.Time = r.Float("Time", 1.5f);
        l.Waves = r.IntArray("Waves");
        // The palette comes from the registry, and Level keeps only its address without owning it.
        // An error inside the palette's file surfaces here, under the field 'Palette'.
        l.Look = &r.Asset<Palette>("Palette");
        // The value is dropped. Reading it is enough to make a boss without a whole-number Hp
        // fail, with its index in the path, as in 'Bosses[1].Hp'.
        for (auto& boss : r.Children("Bosses")) boss.Int("Hp");
        // Spawn is optional, so it is only entered when present; once present, its At must be a
        // pair.
        if (r.Has("Spawn")) r.Child("Spawn").Vec2("At");
    }
};

// Points the registry at a fresh folder for one test and back afterwards.
class AssetFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // The random suffix keeps test runs going on at the same time out of each other's files.
        _dir = std::filesystem::temp_directory_path() / ("cavebound-assets-" + std::to_string(rd()));
        // This makes _dir as well, since missing parent folders are created along the way.
        std::filesystem::create_directories(_dir / "levels");
        // Must be read before SetRoot replaces it, because TearDown restores this value.
        _savedRoot = Assets::Root();
        Assets::SetRoot(_dir);
    }
    void TearDown() override {
        Assets::SetRoot(_savedRoot);
        // With an error code, remove_all reports a failed clean-up here instead of throwing out of
        // TearDown.
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next load. The folder must already exist, as a stream does not create one.
    void Write(const std::string& name, const std::string& text) { std::ofstream(_dir / name) << text; }
    // Loads the asset as a Level and returns the error text. The "no error" result contains none
    // of the expected parts, so an unexpected success fails the caller's checks and is printed
    // there. Exceptions of other types pass through.
    std::string ErrorOf(const std::string& asset) {
        try {
            Assets::Get<Level>(asset);
        } catch (const AssetError& e) {
            return e.what();
        }
        return "no error";
    }

    std::filesystem::path _dir;
    std::filesystem::path _savedRoot;
};

TEST_F(AssetFolder, EveryReaderGetsTheSameInstance) {
    Write("levels/cave.json", R"({"Enemies": 4, "Waves": [1, 2], "Palette": "levels/grey"})");
    Write("levels/ice.json", R"({"Enemies": 2, "Palette": "levels/grey.json"})");
    Write("levels/grey.json", R"({"Name": "Grey", "Tint": "#80FF0040"})");
    Level& a = Assets::Get<Level>("levels/cave");
    // The extension is optional in a name: both spellings must lead to one instance, not to two
    // copies.
    Level& b = Assets::Get<Level>("levels/cave.json");
    EXPECT_EQ(&a, &b);
    // The change has to show up in the next Get, which proves that the file is not read into a new
    // object again.
    a.Reached = 3;
    EXPECT_EQ(Assets::Get<Level>("levels/cave").Reached, 3);
    EXPECT_EQ(a.Enemies, 4);
    EXPECT_FLOAT_EQ(a.Time, 1.5f);
    EXPECT_EQ(a.Waves, (std::vector<int>{1, 2}));
    EXPECT_EQ(a.Look, Assets::Get<Level>("levels/ice").Look);  // a shared sub-asset
    EXPECT_EQ(a.Look, &Assets::Get<Palette>("levels/grey"));
    // The digits are red, green, blue, alpha: "#80FF0040" gives red 0x80 = 128 and alpha 0x40 =
    // 64, each divided by 255.
    EXPECT_NEAR(a.Look->Tint.r, 128 / 255.0f, 1e-6f);
    EXPECT_NEAR(a.Look->Tint.a, 64 / 255.0f, 1e-6f);
}

TEST_F(AssetFolder, NamesInListsTheFilesOfOneKindDirectlyInAFolderSorted) {
    Write("levels/ice.json", "{}");
    Write("levels/cave.json", "{}");
    Write("levels/notes.txt", "");
    std::filesystem::create_directories(_dir / "levels" / "arenas");
    Write("levels/arenas/pit.json", "{}");
    // The names come back without folder or extension. Ice was written first, so the order shows
    // the sorting; notes.txt has another extension and pit.json lies one folder deeper, so both
    // are left out.
    EXPECT_EQ(Assets::NamesIn("levels"), (std::vector<std::string>{"cave", "ice"}));
    EXPECT_EQ(Assets::NamesIn("levels", ".txt"), (std::vector<std::string>{"notes"}));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(Assets::NamesIn("missing").empty());
}

struct BadCase {
    const char* text;
    const char* field;    // expected in the message
    const char* problem;  // expected in the message
};
class MalformedAsset : public AssetFolder, public ::testing::WithParamInterface<BadCase> {};

TEST_P(MalformedAsset, NamesTheFileAndTheField) {
    Write("grey.json", R"({"Name": "Grey"})");
    Write("tinted.json", R"({"Name": "Tinted", "Tint": [0.5, 2, 0.5]})");
    Write("bad.json", GetParam().text);
    std::string message = ErrorOf("bad");
    EXPECT_NE(message.find("bad.json"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().field), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().problem), std::string::npos) << message;
    // A failed load leaves nothing half-read behind: fixing the file and asking again works.
    Write("bad.json", R"({"Enemies": 1, "Palette": "grey"})");
    Assets::SetRoot(_dir);  // drops the parsed text too
    EXPECT_EQ(Assets::Get<Level>("bad").Enemies, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MalformedAsset,
    ::testing::Values(BadCase{R"({"Palette": "grey"})", "'Enemies'", "missing"},
                      BadCase{R"({"Enemies": "four", "Palette": "grey"})", "'Enemies'", "integer"},
                      BadCase{R"({"Enemies": 1.5, "Palette": "grey"})", "'Enemies'", "integer"},
                      BadCase{R"({"Enemies": 10000000000, "Palette": "grey"})", "'Enemies'", "range"},
                      BadCase{R"({"Enemies": 1, "Time": "soon", "Palette": "grey"})", "'Time'", "number"},
                      BadCase{R"({"Enemies": 1, "Waves": [1, "x"], "Palette": "grey"})", "'Waves[1]'", "integer"},
                      BadCase{R"({"Enemies": 1, "Palette": "grey", "Bosses": [{"Hp": 3}, {}]})", "'Bosses[1].Hp'",
                              "missing"},
                      BadCase{R"({"Enemies": 1, "Palette": "grey", "Spawn": {"At": [1]}})", "'Spawn.At'", "[x, y]"},
                      // Points and colours are as bounded as numbers: beyond a float, or far off.
                      BadCase{R"({"Enemies": 1, "Palette": "grey", "Spawn": {"At": [1e39, 0]}})", "'Spawn.At'",
                              "x must be from -1000 to 1000, not 1e+39"},
                      BadCase{R"({"Enemies": 1, "Palette": "grey", "Spawn": {"At": [0, -3e38]}})", "'Spawn.At'",
                              "y must be from -1000 to 1000, not -3e+38"},
                      BadCase{R"({"Enemies": 1, "Palette": "tinted"})", "'Tint'", "green must be from 0 to 1, not 2"},
                      BadCase{R"({"Enemies": 1, "Palette": "nowhere"})", "'Palette'", "nowhere.json: cannot open"},
                      BadCase{R"({"Enemies": 1,)", "bad.json", "not valid JSON"},
                      BadCase{R"([1, 2])", "'Enemies'", "not an object"}));

TEST_F(AssetFolder, AnErrorInAReferencedAssetNamesThatFile) {
    Write("levels/cave.json", R"({"Enemies": 4, "Palette": "levels/broken"})");
    // G is not a hex digit, so the fault lies in the palette while the level itself is well
    // formed.
    Write("levels/broken.json", R"({"Name": "B", "Tint": "#12345G"})");
    std::string message = ErrorOf("levels/cave");
    EXPECT_NE(message.find("levels/cave.json: field 'Palette'"), std::string::npos) << message;
    EXPECT_NE(message.find("levels/broken.json: field 'Tint'"), std::string::npos) << message;
    try {
        Assets::Get<Level>("levels/cave");
    } catch (const AssetError& e) {
        // The message holds the whole chain, but File and Field point at the innermost fault, not
        // at the level that was asked for.
        EXPECT_EQ(e.File, "levels/broken.json");  // the fault itself
        EXPECT_EQ(e.Field, "Tint");
    }

    // The same through a list of assets.
    struct Chain {
        std::vector<Palette*> Looks;
        static void Read(Chain& c, const AssetReader& r) { c.Looks = r.AssetArray<Palette>("Looks"); }
    };
    Write("grey.json", R"({"Name": "Grey"})");
    // The first entry is valid, so the error has to carry index 1 and not just the name of the
    // list.
    Write("chain.json", R"({"Looks": ["grey", "levels/broken"]})");
    try {
        Assets::Get<Chain>("chain");
        // Reached only if the load succeeds; without it a missing exception would pass unnoticed.
        ADD_FAILURE() << "accepted";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("chain.json: field 'Looks[1]'"), std::string::npos) << e.what();
        EXPECT_EQ(e.File, "levels/broken.json");
    }
}

}  // namespace
