// What the data folder does with what it cannot use: pipes, devices and folders where its files should
// be, a file where the folder should be, and event logs cut mid-line.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/store/DataFolder.h"
#include "support/TempFolder.h"

namespace {

using eng::DataFileRead;
using eng::DataFolder;
using eng::DataFolderError;
namespace fs = std::filesystem;

class DataFolderFaults : public ::testing::Test {
protected:
    void SetUp() override { DataFolder::SetOverride(_dir); }
    void TearDown() override { DataFolder::SetOverride(_saved); }
    // The message CheckUsable gives, or "usable".
    std::string Problem(const std::vector<std::string>& files = {}) {
        try {
            DataFolder::CheckUsable(files);
        } catch (const DataFolderError& e) {
            return e.what();
        }
        return "usable";
    }
    testsupport::TempFolder _folder{"data-faults"};
    const fs::path _saved = DataFolder::Path();
    const fs::path _dir = _folder.Path();
};

// A pipe without a writer would block an ordinary open for ever; a folder or a device is no file.
TEST_F(DataFolderFaults, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo((_dir / "settings.json").c_str(), 0600), 0);
    fs::create_directory(_dir / "language.txt");
    fs::create_symlink("/dev/zero", _dir / "weapons.json");
    const std::pair<const char*, const char*> cases[] = {
        {"settings.json", "a named pipe"}, {"language.txt", "a folder"}, {"weapons.json", "a device"}};
    for (auto& [name, kind] : cases) {
        SCOPED_TRACE(name);
        DataFileRead read = DataFolder::Read(name);
        EXPECT_EQ(read.Status, DataFileRead::Result::Unreadable);
        EXPECT_EQ(read.Error, std::string(kind) + ", not a regular file");
        try {
            DataFolder::AppendLine(name, "{}\n");
            ADD_FAILURE() << "appended";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(kind), std::string::npos) << e.what();
        }
        const std::string problem = Problem({"characters.json", name});
        EXPECT_NE(problem.find((_dir / name).string() + " is " + kind + ", not a regular file"), std::string::npos)
            << problem;
        EXPECT_NE(problem.find("move it away"), std::string::npos) << problem;
    }
}

TEST_F(DataFolderFaults, TheFolderMustBeAFolderThatTakesAFileAndTheProbeGoesAgain) {
    EXPECT_EQ(Problem({"settings.json"}), "usable");
    EXPECT_TRUE(fs::is_empty(_dir)) << "the probe was left behind";

    // A folder not there yet is made.
    DataFolder::SetOverride(_dir / "new" / "cavebound");
    EXPECT_EQ(Problem(), "usable");
    EXPECT_TRUE(fs::is_directory(_dir / "new" / "cavebound"));

    // A file where the folder should be, and a file on the way to it.
    std::ofstream(_dir / "file") << "x";
    DataFolder::SetOverride(_dir / "file");
    EXPECT_NE(Problem().find("the data folder " + (_dir / "file").string() + " is a file, not a folder: move it away, "
                             "or give another folder with --data-dir or CAVEBOUND_DATA_DIR"),
              std::string::npos)
        << Problem();
    DataFolder::SetOverride(_dir / "file" / "cavebound");
    EXPECT_NE(Problem().find("cannot make the data folder " + (_dir / "file" / "cavebound").string()), std::string::npos)
        << Problem();

    // The probe's own report for a folder that takes no file at all.
    EXPECT_NE(DataFolder::WriteProblem(_dir / "missing")->find("the data folder " + (_dir / "missing").string()),
              std::string::npos);
    EXPECT_FALSE(DataFolder::WriteProblem(_dir).has_value());
    EXPECT_EQ(std::distance(fs::directory_iterator(_dir), fs::directory_iterator()), 2) << "only 'new' and 'file'";
}

// An event log cut mid-line (a crash, a full disk) gets its line feed back before the next event, so
// every event stays a line of its own.
TEST_F(DataFolderFaults, AppendedLinesStartOnALineOfTheirOwn) {
    std::ofstream(_dir / "log.jsonl", std::ios::binary) << "{\"event\": \"a\"}\n{\"event\": \"b";
    DataFolder::AppendLine("log.jsonl", "{\"event\": \"c\"}\n");
    DataFolder::AppendLine("log.jsonl", "{\"event\": \"d\"}\n");
    DataFolder::AppendLine("new.jsonl", "{\"event\": \"e\"}\n");
    std::ifstream in(_dir / "log.jsonl", std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(text, "{\"event\": \"a\"}\n{\"event\": \"b\n{\"event\": \"c\"}\n{\"event\": \"d\"}\n");
    std::ifstream fresh(_dir / "new.jsonl", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(fresh), {}), "{\"event\": \"e\"}\n");
}

}  // namespace
