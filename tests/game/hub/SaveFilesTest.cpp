#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/crypto/Crypto.h"
#include "engine/store/DataFolder.h"
#include "game/core/WeaponLoot.h"
#include "game/hub/CharactersDatabase.h"
#include "game/hub/CharactersSaveData.h"
#include "game/hub/JsonDataService.h"
#include "game/hub/SaveKeys.h"
#include "game/hub/SaveManager.h"
#include "game/loot/WeaponsItemsDatabase.h"
#include "game/player/PlayerData.h"
#include "support/GameTestSupport.h"
#include "support/TempFolder.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

// A test pair, not the shipped one: 32 and 16 bytes, given to openssl in hexadecimal.
const std::string TestKey = "0123456789abcdef0123456789ABCDEF";
const std::string TestIv = "fedcba9876543210";

SaveKeys TestKeys() { return SaveKeys{eng::Base64Encode(TestKey), eng::Base64Encode(TestIv)}; }

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool HasOpenssl() { return std::system("openssl version > /dev/null 2>&1") == 0; }

// `openssl enc` with the test pair, from one file to another; true when it succeeded.
bool Openssl(bool encrypt, const fs::path& in, const fs::path& out) {
    std::string command = "openssl enc -aes-256-cbc " + std::string(encrypt ? "-e" : "-d") + " -K " + Hex(TestKey) +
                          " -iv " + Hex(TestIv) + " -in '" + in.string() + "' -out '" + out.string() + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

// Three characters (only the first open) and three weapons (the last one locked), in a data folder
// of the test's own, with a save manager on the test pair.
class SaveFilesTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::DataFolder::SetOverride(folder.Path());
        for (int i = 0; i < 3; ++i) {
            characters[i].SkinName = "Character" + std::to_string(i);
            characters[i].Opened = i == 0;
            weapons[i].WeaponName = "Weapon" + std::to_string(i);
            weapons[i].Opened = i != 2;
        }
        charactersDatabase = CharactersDatabase({&characters[0], &characters[1], &characters[2]});
        weaponsDatabase = WeaponsItemsDatabase({&weapons[0], &weapons[1], &weapons[2]});
        service = std::make_shared<JsonDataService>(TestKeys());
        eng::Scene& scene = LoadScene([this](eng::Scene& s) {
            manager = &s.CreateObject("SaveManager").AddComponent<SaveManager>(
                SaveManager::Settings{&charactersDatabase, &weaponsDatabase, service});
        });
        (void)scene;
        manager->CharactersDataLoaded.Add([this] { ++charactersLoaded; });
        manager->WeaponsDataLoaded.Add([this] { ++weaponsLoaded; });
    }
    void TearDown() override {
        eng::DataFolder::SetReplaceHook({});
        eng::DataFolder::SetOverride(std::nullopt);
        SceneTest::TearDown();
    }

    std::vector<bool> CharacterFlags() const {
        return {characters[0].Opened, characters[1].Opened, characters[2].Opened};
    }
    std::vector<bool> WeaponFlags() const { return {weapons[0].Opened, weapons[1].Opened, weapons[2].Opened}; }
    fs::path File(const char* relativePath) const { return folder.Path() / std::string(relativePath).substr(1); }

    testsupport::TempFolder folder{"saves"};
    PlayerData characters[3];
    WeaponLoot weapons[3];
    CharactersDatabase charactersDatabase;
    WeaponsItemsDatabase weaponsDatabase;
    std::shared_ptr<JsonDataService> service;
    SaveManager* manager = nullptr;
    int charactersLoaded = 0;
    int weaponsLoaded = 0;
};

TEST_F(SaveFilesTest, AFileWrittenHereDecryptsWithOpensslToTheCompactJsonAndOneMadeThereLoadsHere) {
    if (!HasOpenssl()) GTEST_SKIP() << "no openssl program on this machine";
    ASSERT_TRUE(manager->SaveCharactersData());
    const fs::path file = File(SaveManager::CharactersDataPath);
    EXPECT_EQ(fs::file_size(file), 80u) << "70 bytes of text, padded to whole blocks";
    const fs::path plain = folder.Path() / "plain.txt";
    ASSERT_TRUE(Openssl(false, file, plain));
    EXPECT_EQ(ReadFile(plain), R"({"CharactersData":[{"Opened":true},{"Opened":false},{"Opened":false}]})");

    ASSERT_TRUE(manager->SaveWeaponsData());
    ASSERT_TRUE(Openssl(false, File(SaveManager::WeaponsDataPath), plain));
    EXPECT_EQ(ReadFile(plain), R"({"WeaponsData":[{"Opened":true},{"Opened":true},{"Opened":false}]})");

    // The other way: files that openssl made are what the game loads.
    WriteFile(plain, R"({"CharactersData":[{"Opened":false},{"Opened":true},{"Opened":true}]})");
    ASSERT_TRUE(Openssl(true, plain, file));
    WriteFile(plain, R"({"WeaponsData":[{"Opened":false},{"Opened":false},{"Opened":true}]})");
    ASSERT_TRUE(Openssl(true, plain, File(SaveManager::WeaponsDataPath)));
    manager->LoadCharactersData();
    manager->LoadWeaponsData();
    EXPECT_EQ(CharacterFlags(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(WeaponFlags(), (std::vector<bool>{false, false, true}));
}

TEST_F(SaveFilesTest, TheFileIsWholeBlocksOfCiphertextAndNothingElse) {
    // n bytes of text take 16 * (n / 16 + 1) bytes: a text of whole blocks gains a block of padding.
    for (size_t n : {0u, 1u, 15u, 16u, 21u, 32u, 70u}) {
        std::string text(n, 'x');
        EXPECT_EQ(service->Encrypt(text).size(), 16 * (n / 16 + 1)) << n << " bytes";
        EXPECT_EQ(service->Decrypt(service->Encrypt(text)), text);
    }
    CharactersDatabase empty;
    SaveManager::Settings settings{&empty, &weaponsDatabase, service};
    LoadScene([&](eng::Scene& s) { manager = &s.CreateObject("Empty").AddComponent<SaveManager>(settings); }, 901);
    ASSERT_TRUE(manager->SaveCharactersData());
    const std::string bytes = ReadFile(File(SaveManager::CharactersDataPath));
    EXPECT_EQ(bytes.size(), 32u);
    EXPECT_EQ(service->Decrypt(bytes), R"({"CharactersData":[]})");
}

TEST_F(SaveFilesTest, SavingAndLoadingLogTheirStepsButNeverTheTextOrTheKeys) {
    testsupport::LogCapture log;
    ASSERT_TRUE(manager->SaveCharactersData());
    characters[2].Opened = true;
    ASSERT_TRUE(manager->SaveCharactersData());
    characters[1].Opened = characters[2].Opened = false;
    manager->LoadCharactersData();
    EXPECT_EQ(CharacterFlags(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(charactersLoaded, 2) << "before and after the flags are applied";

    std::vector<std::string> expected = {"Writing file for the first time!", "saved characters.json", "CHARACTERS DATA SAVED",
                                         "Data exists. Deleting old file and writing a new one!", "saved characters.json",
                                         "CHARACTERS DATA SAVED", "loaded characters.json"};
    std::vector<std::string> seen;
    for (const std::string& line : log.Infos())
        if (std::find(expected.begin(), expected.end(), line) != expected.end()) seen.push_back(line);
    EXPECT_EQ(seen, expected);
    for (const auto& lines : {log.Infos(), log.Errors()})
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find("Opened"), std::string::npos) << "the decrypted text was logged: " << line;
            EXPECT_EQ(line.find(TestKeys().KEY), std::string::npos) << line;
            EXPECT_EQ(line.find(TestKeys().IV), std::string::npos) << line;
        }
}

TEST_F(SaveFilesTest, AShorterFileSetsTheFirstFlagsAndTheRestKeepTheirShippedValues) {
    WriteFile(File(SaveManager::CharactersDataPath), service->Encrypt(R"({"CharactersData":[{"Opened":false},{"Opened":true}]})"));
    manager->LoadCharactersData();
    EXPECT_EQ(CharacterFlags(), (std::vector<bool>{false, true, false}));
}

TEST_F(SaveFilesTest, AMissingFileLogsItsPathAndTheLoadedEventsStillCome) {
    testsupport::LogCapture log;
    manager->LoadCharactersData();
    manager->LoadWeaponsData();
    EXPECT_EQ(charactersLoaded, 2);
    EXPECT_EQ(weaponsLoaded, 1);
    EXPECT_TRUE(log.ErrorContains("Cannot load file at " + File(SaveManager::CharactersDataPath).string() +
                                  ". File does not exist!"));
    EXPECT_TRUE(log.ErrorContains("Cannot load file at " + File(SaveManager::WeaponsDataPath).string() +
                                  ". File does not exist!"));
    EXPECT_EQ(CharacterFlags(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(WeaponFlags(), (std::vector<bool>{true, true, false}));
}

// Every file that cannot be used as a whole changes no flag, stays on disk as it was and is named
// in an error; the loaded events come as after any load; the next save moves it aside first.
TEST_F(SaveFilesTest, AFileThatCannotBeUsedAsAWholeChangesNoFlagAndIsKeptAside) {
    struct Case {
        const char* Name;
        std::string (*Bytes)(const JsonDataService& service, const std::string& property);
    };
    const Case cases[] = {
        {"more records than the database",
         [](const JsonDataService& s, const std::string& p) {
             return s.Encrypt("{\"" + p + "\":[{\"Opened\":false},{\"Opened\":true},{\"Opened\":true},{\"Opened\":true}]}");
         }},
        {"a null record",
         [](const JsonDataService& s, const std::string& p) {
             return s.Encrypt("{\"" + p + "\":[{\"Opened\":false},null,{\"Opened\":true}]}");
         }},
        {"a record that is not an object",
         [](const JsonDataService& s, const std::string& p) { return s.Encrypt("{\"" + p + "\":[{\"Opened\":false},true]}"); }},
        {"a flag that is a number",
         [](const JsonDataService& s, const std::string& p) {
             return s.Encrypt("{\"" + p + "\":[{\"Opened\":false},{\"Opened\":1}]}");
         }},
        {"a flag that is text",
         [](const JsonDataService& s, const std::string& p) {
             return s.Encrypt("{\"" + p + "\":[{\"Opened\":false},{\"Opened\":\"true\"}]}");
         }},
        {"a record without its flag",
         [](const JsonDataService& s, const std::string& p) { return s.Encrypt("{\"" + p + "\":[{\"Opened\":false},{}]}"); }},
        {"no array", [](const JsonDataService& s, const std::string& p) { return s.Encrypt("{\"" + p + "\":{}}"); }},
        {"the other file's array",
         [](const JsonDataService& s, const std::string&) { return s.Encrypt(R"({"Other":[{"Opened":false}]})"); }},
        {"no JSON", [](const JsonDataService& s, const std::string&) { return s.Encrypt("Opened: false, true"); }},
        {"another key",
         [](const JsonDataService&, const std::string& p) {
             JsonDataService other(SaveKeys{eng::Base64Encode(std::string(32, 'k')), eng::Base64Encode(TestIv)});
             return other.Encrypt("{\"" + p + "\":[{\"Opened\":false},{\"Opened\":true}]}");
         }},
        {"a file cut inside a block",
         [](const JsonDataService& s, const std::string& p) {
             return s.Encrypt("{\"" + p + "\":[{\"Opened\":false},{\"Opened\":true}]}").substr(0, 37);
         }},
        {"a file cut to its first block",
         [](const JsonDataService& s, const std::string& p) {
             return s.Encrypt("{\"" + p + "\":[{\"Opened\":false},{\"Opened\":true}]}").substr(0, 16);
         }},
        {"an empty file", [](const JsonDataService&, const std::string&) { return std::string(); }},
        {"plain JSON, not encrypted",
         [](const JsonDataService&, const std::string& p) { return "{\"" + p + "\":[{\"Opened\":false}]}"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (bool weaponsFile : {false, true}) {
            SCOPED_TRACE(weaponsFile ? "weapons.json" : "characters.json");
            const char* path = weaponsFile ? SaveManager::WeaponsDataPath : SaveManager::CharactersDataPath;
            const fs::path file = File(path);
            fs::remove_all(folder.Path());
            fs::create_directories(folder.Path());
            const std::string bytes = c.Bytes(*service, weaponsFile ? "WeaponsData" : "CharactersData");
            WriteFile(file, bytes);
            charactersLoaded = weaponsLoaded = 0;
            const auto characterFlags = CharacterFlags();
            const auto weaponFlags = WeaponFlags();

            testsupport::LogCapture log;
            weaponsFile ? manager->LoadWeaponsData() : manager->LoadCharactersData();
            EXPECT_EQ(CharacterFlags(), characterFlags);
            EXPECT_EQ(WeaponFlags(), weaponFlags);
            EXPECT_EQ(weaponsFile ? weaponsLoaded : charactersLoaded, weaponsFile ? 1 : 2);
            EXPECT_TRUE(log.ErrorContains("Cannot load file at " + file.string())) << "the error names the file";
            EXPECT_EQ(ReadFile(file), bytes) << "left on disk as it was";

            // The next save keeps the old bytes beside the new file.
            ASSERT_TRUE(weaponsFile ? manager->SaveWeaponsData() : manager->SaveCharactersData());
            std::vector<fs::path> aside;
            for (const auto& entry : fs::directory_iterator(folder.Path()))
                if (entry.path().filename().string().starts_with(file.filename().string() + ".broken-"))
                    aside.push_back(entry.path());
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(ReadFile(aside[0]), bytes);
            EXPECT_TRUE(service->Decrypt(ReadFile(file)).has_value()) << "the new file is a good one";
        }
    }
}

TEST_F(SaveFilesTest, AnInterruptedSaveLeavesTheOldFileReadable) {
    ASSERT_TRUE(manager->SaveCharactersData());
    const std::string before = ReadFile(File(SaveManager::CharactersDataPath));

    // The program stops after the new bytes are written and flushed but before they replace the file.
    eng::DataFolder::SetReplaceHook([](const fs::path&, const fs::path&) { throw std::runtime_error("the power went out"); });
    characters[1].Opened = characters[2].Opened = true;
    testsupport::LogCapture log;
    EXPECT_FALSE(manager->SaveCharactersData()) << "a save that did not land is not reported as done";
    EXPECT_TRUE(log.ErrorContains("Unable to save data due to: "));
    for (const std::string& line : log.Infos()) EXPECT_NE(line, "CHARACTERS DATA SAVED");
    eng::DataFolder::SetReplaceHook({});

    EXPECT_EQ(ReadFile(File(SaveManager::CharactersDataPath)), before);
    characters[1].Opened = characters[2].Opened = false;
    characters[0].Opened = false;
    manager->LoadCharactersData();
    EXPECT_EQ(CharacterFlags(), (std::vector<bool>{true, false, false})) << "the old flags load";
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename(), "characters.json") << "no temporary file is left behind";
}

TEST_F(SaveFilesTest, OnlyAPlainFileNameUnderTheDataFolderIsASaveFile) {
    testsupport::LogCapture log;
    for (const char* path : {"characters.json", "/../characters.json", "/saves/characters.json", "/", "/.."}) {
        SCOPED_TRACE(path);
        CharactersSaveData record;
        record.AddData(charactersDatabase);
        EXPECT_FALSE(service->SaveData(path, record, true));
        EXPECT_FALSE(service->LoadData<CharactersSaveData>(path, true).has_value());
    }
    EXPECT_FALSE(fs::exists(folder.Path().parent_path() / "characters.json"));
}

}  // namespace
