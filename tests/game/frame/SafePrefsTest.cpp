/*
 * Checks that saved integers are kept masked under hashed names, each with a check entry that
 * guards it. A write stores the value and its check; a read unmasks the value, and if the two
 * disagree it acts as if the key were absent. The tests look into the raw store beside SafePrefs,
 * change entries by hand and end a write midway. The last test covers a masked integer held in
 * memory.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <filesystem>

#include "engine/store/DataFolder.h"
#include "engine/store/SettingsStore.h"
#include "game/frame/SafePrefs.h"
#include "game/frame/SafeInt.h"

using game::SafePrefs;

namespace {

class SafePrefsTest : public ::testing::Test {
protected:
    // The store is shared by the whole process, so entries left by one test would be seen by the
    // next.
    void SetUp() override { eng::SettingsStore::DeleteAll(); }
};

TEST_F(SafePrefsTest, EntryNamesAreUpperCaseSha256) {
    EXPECT_EQ(SafePrefs::StringHash("Credits"), "2A6B24AD287220345E96EB8021FE29D42B0785766C8DF658827E7251DA2D36DC");
    EXPECT_EQ(SafePrefs::StringHash("_Credits"), "F9B2363520D886E1DD4BD92AAE414C089FB7D74C88319A9817EF7CCD6C814046");
    for (char c : SafePrefs::StringHash("LangID")) EXPECT_TRUE(std::isdigit(c) || (c >= 'A' && c <= 'F'));
}

TEST_F(SafePrefsTest, IntHashKnownValues) {
    // Worked out independently for the shipped multiplier.
    EXPECT_EQ(SafePrefs::IntHash(0), 0);
    // Fixed numbers pin the function: checks already saved were made with it, so a changed result
    // would make those values read as absent.
    EXPECT_EQ(SafePrefs::IntHash(1), 824515495);
    EXPECT_EQ(SafePrefs::IntHash(250), 1397664335);
    EXPECT_EQ(SafePrefs::IntHash(123456789), 1952335732);
}

TEST_F(SafePrefsTest, StoresMaskedValueAndCheck) {
    SafePrefs::SetInt("Credits", 250);
    EXPECT_EQ(SafePrefs::GetInt("Credits", 0), 250);
    EXPECT_TRUE(SafePrefs::HasKey("Credits"));
    EXPECT_FALSE(eng::SettingsStore::HasKey("Credits")) << "the key is never stored readably";
    // The mask is an XOR, so applying the same salt again gives 250 back. The check entry is made
    // from the plain 250, not from the masked number.
    EXPECT_EQ(eng::SettingsStore::GetInt(SafePrefs::StringHash("Credits")), 250 ^ SafePrefs::Salt());
    EXPECT_EQ(eng::SettingsStore::GetInt(SafePrefs::StringHash("_Credits")), SafePrefs::IntHash(250));
}

TEST_F(SafePrefsTest, TamperedOrMissingEntriesReadAsAbsent) {
    const std::string value = SafePrefs::StringHash("Credits");
    const std::string check = SafePrefs::StringHash("_Credits");
    struct Case {
        const char* what;
        std::function<void()> tamper;
        int expected;
        bool has;
    };
    // In the second row the value decodes to 5 while the check still belongs to 250, so the pair
    // disagrees.
    std::vector<Case> cases = {
        {"value overwritten", [&] { eng::SettingsStore::SetInt(value, 999999); }, 0, false},
        {"value copied from another key", [&] { eng::SettingsStore::SetInt(value, 5 ^ SafePrefs::Salt()); }, 0, false},
        {"check removed", [&] { eng::SettingsStore::DeleteKey(check); }, 0, false},
        {"check changed", [&] { eng::SettingsStore::SetInt(check, 1); }, 0, false},
        // IntHash(0) is 0, so a decoded 0 passes even without its check entry.
        {"zero without check", [&] { eng::SettingsStore::SetInt(value, 0 ^ SafePrefs::Salt()); eng::SettingsStore::DeleteKey(check); }, 0, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        SafePrefs::SetInt("Credits", 250);
        c.tamper();
        // A stored zero and the default are both 0 here, so only HasKey tells the last row from
        // the others.
        EXPECT_EQ(SafePrefs::GetInt("Credits", 0), c.expected);
        EXPECT_EQ(SafePrefs::HasKey("Credits"), c.has);
    }
    SafePrefs::SetInt("Credits", 30);
    EXPECT_EQ(SafePrefs::GetInt("Credits"), 30) << "the next write makes a consistent pair again";
}

TEST_F(SafePrefsTest, DefaultsDeleteAndFloats) {
    EXPECT_EQ(SafePrefs::GetInt("Never", 7), 7);
    EXPECT_FALSE(SafePrefs::HasKey("Never"));
    SafePrefs::SetInt("LangID", 1);
    SafePrefs::DeleteKey("LangID");
    EXPECT_EQ(SafePrefs::GetInt("LangID", 7), 7);
    EXPECT_FALSE(eng::SettingsStore::HasKey(SafePrefs::StringHash("_LangID")));
    SafePrefs::SetFloat("Volume", 0.75f);
    EXPECT_FLOAT_EQ(SafePrefs::GetFloat("Volume"), 0.75f);
    SafePrefs::SetInt("Negative", -40);
    EXPECT_EQ(SafePrefs::GetInt("Negative"), -40);
}

// The program dies at each file update that changing the credits makes (right before its rename, or
// right after it, which is before the next one): the balance read afterwards is the old one or the
// new one, never the default.
TEST_F(SafePrefsTest, ACrashWhileCreditsAreWrittenKeepsAValidBalance) {
    for (int crashAt = 1; crashAt <= 3; ++crashAt) {
        SCOPED_TRACE("crash at file update " + std::to_string(crashAt));
        SafePrefs::SetInt("Credits", 250);
        // The statement runs in a child process, and ::_exit ends it without running destructors
        // or flushing buffers. Exit code 0 covers both a stop at the chosen update and a write
        // that finished with fewer updates.
        EXPECT_EXIT(
            {
                int updates = 0;
                eng::DataFolder::SetReplaceHook([&](const std::filesystem::path&, const std::filesystem::path&) {
                    if (++updates == crashAt) ::_exit(0);
                });
                SafePrefs::SetInt("Credits", 300);
                ::_exit(0);
            },
            ::testing::ExitedWithCode(0), "");
        eng::SettingsStore::Reload();  // as the next start of the program reads the file
        // The default of -1 is neither balance, so falling back to it would be noticed.
        int credits = SafePrefs::GetInt("Credits", -1);
        EXPECT_TRUE(credits == 250 || credits == 300) << credits;
    }
}

TEST(SafeIntTest, KeepsThePlainValueBehindItsMask) {
    game::SafeInt a(1234);
    EXPECT_EQ(static_cast<int32_t>(a), 1234);
    EXPECT_EQ(a.ToString(), "1234");
    EXPECT_TRUE(a.Equals(1234));
    // The public field does not hold the plain number, so callers must read through the
    // conversion.
    EXPECT_NE(a.value, 1234);
}

}  // namespace
