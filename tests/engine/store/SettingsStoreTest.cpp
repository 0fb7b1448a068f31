// Integer settings written through to settings.json; the data folder and its atomic writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SettingsStore.h"

namespace {

using eng::DataFolder;
using eng::SettingsStore;
namespace fs = std::filesystem;

// The random suffix keeps runs that share the temporary folder apart.
fs::path FreshDir(const std::string& stem) {
    std::random_device rd;
    auto dir = fs::temp_directory_path() / (stem + std::to_string(rd()));
    fs::create_directories(dir);
    return dir;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test gets its own data folder; the program's folder comes back afterwards.
class DataFolderTest : public ::testing::Test {
protected:
    // The path has to be saved before the override changes what Path returns, and the store
    // reloaded after it, since it keeps its values in memory.
    void SetUp() override {
        _saved = DataFolder::Path();
        _dir = FreshDir("cavebound-store-");
        DataFolder::SetOverride(_dir);
        SettingsStore::Reload();
    }
    void TearDown() override {
        DataFolder::SetOverride(_saved);
        SettingsStore::Reload();
        // With an error code remove_all does not throw, so a failed clean-up does not fail the
        // test.
        std::error_code ec;
        fs::remove_all(_dir, ec);
    }
    fs::path _saved, _dir;
};

TEST_F(DataFolderTest, SettingsDefaultSetHasDeleteAndWriteThrough) {
    EXPECT_EQ(SettingsStore::GetInt("TutorialDone"), 0);
    // The default is returned without being stored, as the HasKey check after it shows.
    EXPECT_EQ(SettingsStore::GetInt("TutorialDone", 5), 5);
    EXPECT_FALSE(SettingsStore::HasKey("TutorialDone"));
    EXPECT_FALSE(fs::exists(_dir / "settings.json"));  // nothing written until something changes

    SettingsStore::SetInt("TutorialDone", 1);
    SettingsStore::SetInt("Credits", -250);
    EXPECT_TRUE(SettingsStore::HasKey("TutorialDone"));
    EXPECT_EQ(SettingsStore::GetInt("Credits"), -250);
    auto onDisk = nlohmann::json::parse(ReadFile(_dir / "settings.json"));
    EXPECT_EQ(onDisk, (nlohmann::json{{"TutorialDone", 1}, {"Credits", -250}}));

    SettingsStore::DeleteKey("Credits");
    // Deleting a key that was never set is harmless and leaves the other entries alone.
    SettingsStore::DeleteKey("NeverSet");
    EXPECT_FALSE(SettingsStore::HasKey("Credits"));
    EXPECT_EQ(SettingsStore::GetInt("Credits"), 0);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(_dir / "settings.json")), (nlohmann::json{{"TutorialDone", 1}}));

    SettingsStore::SetInt("SoundOn", 0);
    SettingsStore::Reload();  // as a new run of the program reads it
    EXPECT_EQ(SettingsStore::GetInt("TutorialDone"), 1);
    EXPECT_TRUE(SettingsStore::HasKey("SoundOn"));
    EXPECT_FALSE(SettingsStore::HasKey("Credits"));

    // The reload afterwards proves that the deletion reached the disk and did not just clear the
    // memory.
    SettingsStore::DeleteAll();
    SettingsStore::Reload();
    EXPECT_FALSE(SettingsStore::HasKey("TutorialDone"));
}

TEST_F(DataFolderTest, ABrokenSettingsFileIsReportedAndReadAsEmpty) {
    int errors = 0;
    // Counts messages of level Error and no others. The listener refers to a local of this test,
    // so it is removed before the test returns.
    int id = eng::Log::AddListener([&](eng::LogLevel l, const std::string&) { errors += l == eng::LogLevel::Error; });
    // The temporary stream closes at the semicolon, so the reload sees the whole text.
    std::ofstream(_dir / "settings.json") << "{not json";
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("A"), 0);
    EXPECT_EQ(errors, 1);
    std::ofstream(_dir / "settings.json", std::ios::trunc) << R"({"A": 3, "B": "text", "C": 1.5})";
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("A"), 3);
    // In a valid object the entries are judged one by one: A is kept while a string and a fraction
    // count as absent.
    EXPECT_FALSE(SettingsStore::HasKey("B"));
    EXPECT_FALSE(SettingsStore::HasKey("C"));
    eng::Log::RemoveListener(id);
}

TEST_F(DataFolderTest, WritesReplaceTheFileWholeThroughATemporaryFile) {
    DataFolder::WriteAtomic("save.json", "first version, rather long");
    // Shorter than the first version on purpose: writing over the old bytes without cutting the
    // file would leave a tail of the first text.
    DataFolder::WriteAtomic("save.json", "second");
    EXPECT_EQ(ReadFile(_dir / "save.json"), "second");
    EXPECT_EQ(DataFolder::ReadAll("save.json"), std::optional<std::string>("second"));
    // Any other name here would be a temporary file left behind.
    for (auto& entry : fs::directory_iterator(_dir)) EXPECT_EQ(entry.path().filename(), "save.json");

    // When the temporary file cannot be made the old file stays as it was.
    fs::create_directories(_dir / "save.json.tmp");
    EXPECT_THROW(DataFolder::WriteAtomic("save.json", "third"), std::runtime_error);
    EXPECT_EQ(ReadFile(_dir / "save.json"), "second");

    EXPECT_FALSE(DataFolder::ReadAll("missing.json").has_value());
    EXPECT_TRUE(DataFolder::Exists("save.json"));
    DataFolder::Delete("save.json");
    EXPECT_FALSE(DataFolder::Exists("save.json"));
    // The first Append creates the file, the second adds to its end.
    DataFolder::Append("log.txt", "a\n");
    DataFolder::Append("log.txt", "b\n");
    EXPECT_EQ(ReadFile(_dir / "log.txt"), "a\nb\n");
}

// Sets or clears an environment variable for one scope.
class EnvVar {
public:
    // The old value is copied into a string because setenv or unsetenv may invalidate the pointer
    // that getenv returned. A null value removes the variable, which differs from setting it to an
    // empty string. The name is kept as a pointer and must outlive the object; the literals used
    // here do.
    EnvVar(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // A variable that did not exist before is removed again, not left empty. Nested objects for
    // one name are undone in reverse order, so each restores what it found.
    ~EnvVar() {
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

// Takes the sources away one at a time, from the strongest to the weakest, and checks which is
// used next. CAVEBOUND_DATA_DIR is used as it stands, while the other two get a subfolder
// appended.
TEST_F(DataFolderTest, TheFolderComesFromTheOverrideThenTheEnvironmentThenHome) {
    EnvVar data("CAVEBOUND_DATA_DIR", "/tmp/cb-data");
    EnvVar xdg("XDG_DATA_HOME", "/tmp/cb-xdg");
    EnvVar home("HOME", "/tmp/cb-home");
    EXPECT_EQ(DataFolder::Path(), _dir);  // the override (--data-dir) wins
    DataFolder::SetOverride(std::nullopt);
    EXPECT_EQ(DataFolder::Path(), fs::path("/tmp/cb-data"));
    {
        EnvVar noData("CAVEBOUND_DATA_DIR", nullptr);
        EXPECT_EQ(DataFolder::Path(), fs::path("/tmp/cb-xdg/cavebound"));
        // An empty XDG_DATA_HOME counts as unset, so the path falls through to HOME.
        EnvVar emptyXdg("XDG_DATA_HOME", "");
        EXPECT_EQ(DataFolder::Path(), fs::path("/tmp/cb-home/.local/share/cavebound"));
    }
    DataFolder::SetOverride(_dir);
}

}  // namespace
