// The start-up check of designer data: which files each kind reads, in what order, and how faults
// are reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/AssetCatalog.h"
#include "support/TempFolder.h"

namespace {

using eng::AssetCatalog;
using eng::AssetError;
using eng::Assets;
namespace fs = std::filesystem;

// A small data type for the typed Folder<Weapon> and File<Weapon> entries, whose loader goes
// through Read. Tests break its one rule, a Damage of at least 0.
struct Weapon {
    int Damage = 0;
    static void Read(Weapon& w, const eng::AssetReader& r) { w.Damage = r.Int("Damage", eng::Bounds<int>::AtLeast(0)); }
};

// Gives each test a small assets folder, with one file for each way a catalog can treat it: read
// through a folder entry, read by name, passed over, or claimed as documentation.
class AssetCatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Put("weapons/Pistol.json", R"({"Damage": 1})");
        Put("weapons/Sword.json", R"({"Damage": 2})");
        Put("weapons/notes.txt", "not data");
        // Lies in a subfolder, so a folder entry for weapons must pass it by. Its negative Damage
        // would fail Weapon::Read if it were loaded.
        Put("weapons/old/Axe.json", R"({"Damage": -1})");
        Put("levels/Chain.json", R"({"Levels": 2})");
        Put("levels/One.json", "{}");
        Put("README.md", "for people");
        Assets::SetRoot(_root);
    }
    // The root is global, so tests that follow need the old one back.
    void TearDown() override { Assets::SetRoot(_saved); }
    void Put(const std::string& file, const std::string& text) {
        // An ofstream does not create folders, so the parent has to exist first.
        fs::create_directories((_root / file).parent_path());
        // Replaces a file that is already there. The unnamed stream closes at the end of the
        // statement, so the text is written before a catalog reads it.
        std::ofstream(_root / file, std::ios::trunc) << text;
    }
    // The loader of a kind that only writes down which files it was given.
    AssetCatalog::Loader Note(const std::string& kind) {
        // The catalog keeps the loader after Note returns, so kind is captured by value. _trace is
        // reached through this, so the loader may run only while the fixture lives.
        return [this, kind](const std::string& file) { _trace.push_back(kind + " " + file); };
    }
    testsupport::TempFolder _folder{"catalog"};
    // Read when the fixture is constructed, before SetUp changes the root.
    const fs::path _saved = Assets::Root();
    // Members are initialised in the order they are declared, so _folder has to stay above this.
    const fs::path _root = _folder.Path();
    std::vector<std::string> _trace;
};

TEST_F(AssetCatalogTest, KindsReadTheirFilesInTheOrderTheyWereAdded) {
    AssetCatalog catalog;
    // The folder entry comes before the entry for levels/Chain.json and still leaves that file to
    // it, so a claim does not depend on the order. The check runs at its own place in the chain,
    // after both level entries and before the weapons.
    catalog.Folder("levels", ".json", Note("level"))
        .File("levels/Chain.json", Note("chain"))
        .Check("levels", [this] { _trace.push_back("check levels"); })
        .Folder("weapons", ".json", Note("weapon"))
        .Documentation("README.md");
    auto read = catalog.ValidateAll();
    // A file entry takes its file from its folder's entry; a folder is read without its subfolders
    // and without files of other extensions.
    EXPECT_EQ(_trace, (std::vector<std::string>{"level levels/One.json", "chain levels/Chain.json", "check levels",
                                                "weapon weapons/Pistol.json", "weapon weapons/Sword.json"}));
    // Lists files and not checks. README.md is claimed without being read, so it is missing here
    // and from the unclaimed files below as well.
    EXPECT_EQ(read, (std::vector<std::string>{"levels/One.json", "levels/Chain.json", "weapons/Pistol.json",
                                              "weapons/Sword.json"}));
    // What no entry claims is shipped data that nothing reads.
    EXPECT_EQ(catalog.Unclaimed(), (std::vector<std::string>{"weapons/notes.txt", "weapons/old/Axe.json"}));
}

TEST_F(AssetCatalogTest, TheFirstBadFileStopsTheCheckNamingFileAndField) {
    Put("weapons/Sword.json", R"({"Damage": -4})");
    AssetCatalog catalog;
    // weapons comes first, so the fault in Sword.json has to stop the run before the level loader
    // is called.
    catalog.Folder<Weapon>("weapons").Folder("levels", ".json", Note("level"));
    try {
        catalog.ValidateAll();
        FAIL() << "a negative damage passed";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.File, "weapons/Sword.json");
        EXPECT_EQ(e.Field, "Damage");
        // The whole text is compared: file, field, the rule and the value that broke it.
        EXPECT_STREQ(e.what(), "weapons/Sword.json: field 'Damage': must be at least 0, not -4");
    }
    EXPECT_TRUE(_trace.empty()) << "nothing after the bad file is read";
}

TEST_F(AssetCatalogTest, OtherFaultsAreReportedAgainstTheirFileOrCheck) {
    // add registers one faulty entry, file is what AssetError::File must hold, and message is how
    // the error text must begin.
    struct Case {
        const char* what;
        std::function<void(AssetCatalog&)> add;
        std::string file;
        std::string message;
    };
    // Exceptions of other types come out as AssetError too, with the file put before the original
    // text. A failed check has no file, so its name takes that place.
    const Case cases[] = {
        {"a loader that throws something else",
         [](AssetCatalog& c) { c.File("levels/One.json", [](const std::string&) { throw std::runtime_error("odd"); }); },
         "levels/One.json", "levels/One.json: odd"},
        {"a check that fails", [](AssetCatalog& c) { c.Check("levels", [] { throw std::runtime_error("two chains"); }); },
         "levels", "levels: two chains"},
        {"a missing folder", [](AssetCatalog& c) { c.Folder("bosses", ".json", [](const std::string&) {}); }, "bosses",
         "bosses: the folder"},
        {"a missing file", [](AssetCatalog& c) { c.File<Weapon>("weapons/Laser.json"); }, "weapons/Laser.json",
         "weapons/Laser.json: cannot open"},
        {"a malformed file", [this](AssetCatalog& c) {
             // Runs inside add, so the cut-off JSON is on disk before ValidateAll looks for it.
             Put("weapons/Broken.json", R"({"Damage": )");
             c.File<Weapon>("weapons/Broken.json");
         },
         "weapons/Broken.json", "weapons/Broken.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // ValidateAll stops at the first fault, so each case needs a catalog of its own.
        AssetCatalog catalog;
        c.add(catalog);
        try {
            catalog.ValidateAll();
            ADD_FAILURE() << "no error";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.File, c.file);
            // rfind with position 0 tests whether the text starts with the message, leaving the
            // rest of it open.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

TEST(AssetBounds, ValuesOutsideTheirBoundsFailWithTheBoundsInTheMessage) {
    struct Case {
        const char* json;
        std::function<void(const eng::AssetReader&)> read;
        const char* message;  // empty: the value passes
    };
    using eng::Bounds;
    // AtLeast includes its limit and Above does not; Chance includes both 0 and 1. 4294967297 is 2
    // to the power 32 plus 1 and would wrap to 1 in a 32-bit int, and 1e39 is beyond the largest
    // float, about 3.4e38, so both must be refused and not converted. A bad array element is named
    // by its index, as in v[1].
    const Case cases[] = {
        {R"({"v": 0})", [](auto& r) { r.Int("v", Bounds<int>::AtLeast(1)); }, "f.json: field 'v': must be at least 1, not 0"},
        {R"({"v": 1})", [](auto& r) { r.Int("v", Bounds<int>::AtLeast(1)); }, ""},
        {R"({"v": 0})", [](auto& r) { r.Float("v", Bounds<float>::Above(0)); }, "f.json: field 'v': must be above 0, not 0"},
        {R"({"v": 1.5})", [](auto& r) { r.Float("v", Bounds<float>::Chance()); }, "f.json: field 'v': must be from 0 to 1, not 1.5"},
        {R"({"v": -0.1})", [](auto& r) { r.Float("v", Bounds<float>::Chance()); }, "f.json: field 'v': must be from 0 to 1, not -0.1"},
        {R"({"v": 1})", [](auto& r) { r.Float("v", Bounds<float>::Chance()); }, ""},
        {R"({"v": 101})", [](auto& r) { r.Float("v", Bounds<float>::AboveAndAtMost(0, 100)); },
         "f.json: field 'v': must be above 0 and at most 100, not 101"},
        {R"({"v": 1e39})", [](auto& r) { r.Float("v"); }, "f.json: field 'v': number out of range"},
        {R"({"v": -1e39})", [](auto& r) { r.Float("v"); }, "f.json: field 'v': number out of range"},
        {R"({"v": 4294967297})", [](auto& r) { r.Int("v"); }, "f.json: field 'v': integer out of range"},
        {R"({"v": [0.5, 2]})", [](auto& r) { r.FloatArray("v", Bounds<float>::Chance()); },
         "f.json: field 'v[1]': must be from 0 to 1, not 2"},
        {R"({"v": [1, 4294967297]})", [](auto& r) { r.IntArray("v"); }, "f.json: field 'v[1]': integer out of range"},
        {R"({"v": [1, 1e39]})", [](auto& r) { r.FloatArray("v"); }, "f.json: field 'v[1]': number out of range"},
        // A missing value takes its fallback.
        {R"({})", [](auto& r) { EXPECT_EQ(r.Int("v", Bounds<int>::AtLeast(1), 3), 3); }, ""},
        {R"({})", [](auto& r) { r.Int("v", Bounds<int>::AtLeast(1)); }, "f.json: field 'v': missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto json = eng::Json::parse(c.json);
        // The name serves the messages; the JSON comes from the string, and no file is opened.
        eng::AssetReader reader(json, "f.json");
        std::string message;
        try {
            c.read(reader);
        } catch (const AssetError& e) {
            message = e.what();
        }
        // A passing case needs a branch of its own: each text starts with the empty string, so the
        // prefix test would accept any error.
        if (std::string(c.message).empty())
            EXPECT_EQ(message, "");
        else
            EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
    }
}

}  // namespace
