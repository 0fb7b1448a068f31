// What the settings store does with files it cannot use, and how its writes survive failures and crashes.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/store/DataFolder.h"
#include "engine/store/RawJsonMembers.h"
#include "engine/store/SettingsStore.h"
#include "support/GameTestSupport.h"
#include "support/TempFolder.h"

namespace {

using eng::DataFolder;
using eng::SettingsStore;
namespace fs = std::filesystem;

// Reads in binary so that the bytes can be compared exactly. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before the caller's next step.
void WriteFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes; }

std::vector<fs::path> FilesIn(const fs::path& dir) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename());
    // Directory order is unspecified; sorting makes the list comparable.
    std::sort(out.begin(), out.end());
    return out;
}

// The one file of the folder whose name starts with `prefix`, or an empty path.
fs::path OnlyFileStartingWith(const fs::path& dir, const std::string& prefix) {
    fs::path found;
    int count = 0;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().starts_with(prefix)) {
            found = e.path();
            ++count;
        }
    // Two matches also give an empty path, so a test that expects a single copy fails on a
    // duplicate as well as on a missing one.
    return count == 1 ? found : fs::path();
}

// Points the data folder at a temporary one for each test. The store keeps its settings in memory,
// so every change of folder is followed by a Reload, or the store would go on with values from the
// folder before.
class SettingsFaults : public ::testing::Test {
protected:
    void SetUp() override {
        DataFolder::SetOverride(_dir);
        SettingsStore::Reload();
    }
    void TearDown() override {
        // The hook goes first: it may refer to locals of a test that has ended, and nothing after
        // this point may call it.
        DataFolder::SetReplaceHook(nullptr);
        DataFolder::SetOverride(_saved);
        SettingsStore::Reload();
    }
    fs::path File() const { return _dir / "settings.json"; }
    testsupport::TempFolder _folder{"settings"};
    // Read while the fixture is constructed, before SetUp sets the override, so this is the folder
    // to go back to.
    const fs::path _saved = DataFolder::Path();
    // Must be declared after _folder, since members are initialised in the order of their
    // declaration.
    const fs::path _dir = _folder.Path();
};

// A file that is not a JSON object is moved aside with its bytes, the move is logged, the game starts
// from defaults and its next save does not touch the moved copy.
TEST_F(SettingsFaults, FilesThatAreNotAnObjectAreMovedAsideWithTheirBytes) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The truncated case holds whole entries before its end, yet none of them may be taken over.
    // The last case has its length spelled out because it contains zero bytes, at which a plain
    // literal would be cut to 8 of its 10 bytes.
    const Case cases[] = {
        {"truncated", "{\"TutorialDone\": 1, \"SoundOn\": 1"},
        {"empty", ""},
        {"an array", "[1, 2, 3]\n"},
        {"a number", "7"},
        {"a string", "\"TutorialDone\""},
        {"not text", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty folder for each case, since a copy left by the case before would make
        // OnlyFileStartingWith find two and return nothing.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        WriteFile(File(), c.bytes);
        // Has to exist before Reload, which is where the error is logged.
        testsupport::LogCapture log;
        SettingsStore::Reload();
        EXPECT_FALSE(SettingsStore::HasKey("TutorialDone"));
        EXPECT_TRUE(SettingsStore::CanSave());

        fs::path aside = OnlyFileStartingWith(_dir, "settings.json.broken-");
        ASSERT_FALSE(aside.empty()) << "no moved-aside copy";
        EXPECT_EQ(ReadFile(aside), c.bytes);
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(aside.string()), std::string::npos) << log.Errors()[0];

        SettingsStore::SetInt("SoundOn", 0);
        EXPECT_EQ(ReadFile(aside), c.bytes);
        // The new file holds the one saved entry, so nothing of the broken text was merged into
        // it.
        EXPECT_EQ(nlohmann::json::parse(ReadFile(File())), (nlohmann::json{{"SoundOn", 0}}));
    }
}

// The two reloads normally fall within one second, so a copy's name cannot depend on the second
// alone. The folder must end with exactly two files: settings.json itself is gone, or it would be
// a third entry in the list.
TEST_F(SettingsFaults, TwoBrokenFilesInOneSecondKeepBothCopies) {
    WriteFile(File(), "{first");
    SettingsStore::Reload();
    WriteFile(File(), "{second");
    SettingsStore::Reload();
    std::vector<std::string> copies;
    for (auto& e : fs::directory_iterator(_dir)) copies.push_back(ReadFile(e.path()));
    std::sort(copies.begin(), copies.end());
    EXPECT_EQ(copies, (std::vector<std::string>{"{first", "{second"}));
}

// A file that is there but cannot be read is an error, and the game never writes over it.
TEST_F(SettingsFaults, AFileThatCannotBeReadIsNeverOverwritten) {
    struct Case {
        const char* name;
        std::function<bool()> make;  // false: the case cannot be shown here
        std::function<void()> expectUntouched;
    };
    const std::string bytes = "{\"TutorialDone\": 1, \"SoundOn\": 1}";
    // Each case pairs a way to make the path unreadable with a check that the content survived.
    // The first check must give the permissions back before it can read the file.
    const Case cases[] = {
        {"mode 000",
         [&] {
             WriteFile(File(), bytes);
             fs::permissions(File(), fs::perms::none);
             return ::access(File().c_str(), R_OK) != 0;  // root reads it anyway
         },
         [&] {
             fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
             EXPECT_EQ(ReadFile(File()), bytes);
         }},
        {"a folder in its place",
         [&] {
             fs::create_directories(File() / "inside");
             WriteFile(File() / "inside" / "note", bytes);
             return true;
         },
         [&] { EXPECT_EQ(ReadFile(File() / "inside" / "note"), bytes); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        // Skips a case that cannot be set up, such as mode 000 under root, where reading would
        // succeed.
        if (!c.make()) continue;
        testsupport::LogCapture log;
        SettingsStore::Reload();
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("cannot read"), std::string::npos) << log.Errors()[0];
        EXPECT_FALSE(SettingsStore::CanSave());

        SettingsStore::SetInt("TutorialDone", 1);
        // The second change adds no error: one from Reload and one from the first SetInt make the
        // 2 expected below.
        SettingsStore::SetInt("SoundOn", 0);
        EXPECT_EQ(SettingsStore::GetInt("SoundOn", 5), 0) << "the run goes on with its changes in memory";
        EXPECT_EQ(log.Errors().size(), 2u) << "one more error: settings are not saved this run";
        c.expectUntouched();
        // Not even a temporary file may appear, so the save has to be refused before any writing
        // starts.
        EXPECT_FALSE(fs::exists(_dir / "settings.json.tmp"));
    }
}

// Entries of other types or beyond 32 bits read as absent and are written back exactly as they were.
TEST_F(SettingsFaults, EntriesTheGameDoesNotUnderstandAreKeptExactly) {
    // The values are picked to expose a careless conversion. 4294967297 is 2^32 + 1 and would
    // become 1 if cut to 32 bits, and -2147483649 would wrap round to 2147483647. 1.50 would lose
    // its last zero and the 30-digit number its precision if they passed through a double. The
    // nested strings hold a brace and escaped quotes, which must not be taken for the end of a
    // value.
    const std::string original = R"({
  "TutorialDone": "1",
  "Float": 1.50,
  "Bool": true,
  "Null": null,
  "Wraps": 4294967297,
  "BelowInt": -2147483649,
  "Huge": 123456789012345678901234567890,
  "Nested": {"a": [1, {"b": "}"}], "c": "\"quoted\""},
  "Max": 2147483647,
  "Min": -2147483648,
  "SoundOn": 1
})";
    WriteFile(File(), original);
    SettingsStore::Reload();
    for (const char* name : {"TutorialDone", "Float", "Bool", "Null", "Wraps", "BelowInt", "Huge", "Nested"}) {
        EXPECT_FALSE(SettingsStore::HasKey(name)) << name;
        // A default of -7 occurs nowhere in the text, so getting it back proves that the entry was
        // read as absent.
        EXPECT_EQ(SettingsStore::GetInt(name, -7), -7) << name;
    }
    EXPECT_EQ(SettingsStore::GetInt("Max"), 2147483647);
    EXPECT_EQ(SettingsStore::GetInt("Min"), -2147483648);

    SettingsStore::SetInt("SoundOn", 0);
    SettingsStore::SetInt("Credits", 5);
    auto before = eng::RawJsonMembers(original);
    std::map<std::string, std::string> after;
    for (auto& [name, raw] : eng::RawJsonMembers(ReadFile(File()))) after[name] = raw;
    // Compares the raw text of each value, not its parsed meaning, so 1.50 written back as 1.5
    // would fail. SoundOn is left out because it was changed above.
    for (auto& [name, raw] : before) {
        if (std::string(name) == "SoundOn") continue;
        EXPECT_EQ(after[name], raw) << name;
    }
    EXPECT_EQ(after["SoundOn"], "0");
    EXPECT_EQ(after["Credits"], "5");

    // The game's own value replaces what it did not understand; a reload reads it.
    SettingsStore::SetInt("TutorialDone", 1);
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("TutorialDone"), 1);
    EXPECT_FALSE(SettingsStore::HasKey("Wraps"));
}

TEST_F(SettingsFaults, ASymbolicLinkIsWrittenThrough) {
    fs::create_directories(_dir / "real");
    WriteFile(_dir / "real" / "settings.json", R"({"TutorialDone": 1})");
    // A relative target is resolved from the folder that holds the link, so this one leads to
    // _dir/real/settings.json.
    fs::create_symlink("real/settings.json", File());
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("TutorialDone"), 1);
    SettingsStore::SetInt("SoundOn", 1);
    // A rename onto the link itself would put a plain file in its place, so the write has to go to
    // the link's target. symlink_status looks at the link without following it.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(File())));
    EXPECT_EQ(nlohmann::json::parse(ReadFile(_dir / "real" / "settings.json")),
              (nlohmann::json{{"TutorialDone", 1}, {"SoundOn", 1}}));
    // The target's folder holds no left-over temporary file either.
    EXPECT_EQ(FilesIn(_dir / "real"), std::vector<fs::path>{"settings.json"});

    // A link to a broken file: the file it points to is moved aside beside itself, the link stays.
    WriteFile(_dir / "real" / "settings.json", "{broken");
    SettingsStore::Reload();
    fs::path aside = OnlyFileStartingWith(_dir / "real", "settings.json.broken-");
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(ReadFile(aside), "{broken");
    SettingsStore::SetInt("SoundOn", 0);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(File())));
    EXPECT_EQ(nlohmann::json::parse(ReadFile(File())), (nlohmann::json{{"SoundOn", 0}}));
}

// A crash after the temporary file is written but before it is renamed leaves the old file as it was.
TEST_F(SettingsFaults, ACrashBeforeTheRenameLeavesTheOldFile) {
    SettingsStore::SetInt("TutorialDone", 1);
    const std::string old = ReadFile(File());
    // The statement runs in a child process. The hook ends it with code 0 at the moment of the
    // rename; code 1 would mean that the hook was never reached. The parent keeps its own memory,
    // so neither the hook nor the changed setting exists there, while files written by the child
    // stay on disk.
    EXPECT_EXIT(
        {
            DataFolder::SetReplaceHook([](const fs::path&, const fs::path&) { ::_exit(0); });
            SettingsStore::SetInt("TutorialDone", 0);
            ::_exit(1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadFile(File()), old);
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("TutorialDone"), 1);
    // The next save gets through past the crash's left-over temporary file.
    SettingsStore::SetInt("SoundOn", 1);
    EXPECT_EQ(FilesIn(_dir), std::vector<fs::path>{"settings.json"});
}

TEST_F(SettingsFaults, AFailedWriteRemovesItsTemporaryFileAndKeepsTheOldOne) {
    DataFolder::WriteAtomic("save.json", "old bytes");
    // Failing right before the rename.
    DataFolder::SetReplaceHook([](const fs::path&, const fs::path&) { throw std::runtime_error("no"); });
    // The hook's exception must reach the caller, and the temporary file must be gone by then.
    EXPECT_THROW(DataFolder::WriteAtomic("save.json", "new bytes"), std::runtime_error);
    DataFolder::SetReplaceHook(nullptr);
    EXPECT_EQ(FilesIn(_dir), std::vector<fs::path>{"save.json"});
    EXPECT_EQ(ReadFile(_dir / "save.json"), "old bytes");

    // A full disk: the file size limit stops the write half-way.
    auto writeOnAFullDisk = [] {
        // Going over the limit raises SIGXFSZ, which would kill the process by default. Ignored,
        // it lets the write fail with an error that the code can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // 16 bytes against the 4096 to be written. The hard limit is lowered too and an ordinary
        // process cannot raise it again, so this must run in the child that EXPECT_EXIT starts.
        rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            DataFolder::WriteAtomic("save.json", std::string(4096, 'x'));
        } catch (const std::runtime_error&) {
            ::_exit(0);
        }
        ::_exit(1);
    };
    EXPECT_EXIT(writeOnAFullDisk(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(FilesIn(_dir), std::vector<fs::path>{"save.json"});
    EXPECT_EQ(ReadFile(_dir / "save.json"), "old bytes");
}

TEST_F(SettingsFaults, ABatchIsOneFileUpdate) {
    int replaces = 0;
    DataFolder::SetReplaceHook([&](const fs::path&, const fs::path&) { ++replaces; });
    // Four steps, one replacement of the file. The later value of A wins, giving 3, and deleting a
    // key that is not there does no harm.
    SettingsStore::Apply(eng::SettingsBatch().SetInt("A", 1).SetInt("B", 2).DeleteKey("Missing").SetInt("A", 3));
    EXPECT_EQ(replaces, 1);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(File())), (nlohmann::json{{"A", 3}, {"B", 2}}));
    SettingsStore::Apply(eng::SettingsBatch().DeleteKey("A").DeleteKey("B"));
    EXPECT_EQ(replaces, 2);
    // Deleting the last key leaves an empty object in the file and does not remove the file.
    EXPECT_EQ(nlohmann::json::parse(ReadFile(File())), nlohmann::json::object());
    SettingsStore::Apply(eng::SettingsBatch().DeleteKey("A"));
    EXPECT_EQ(replaces, 2) << "nothing changed, nothing written";
}

}  // namespace
