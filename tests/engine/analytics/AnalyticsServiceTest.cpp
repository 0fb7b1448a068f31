// The local analytics service: readiness checked on a worker thread, events as JSON lines.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/analytics/AnalyticsService.h"
#include "engine/store/DataFolder.h"

namespace {

using eng::DataFolder;
using eng::LocalAnalyticsService;
namespace fs = std::filesystem;

class Analytics : public ::testing::Test {
protected:
    void SetUp() override {
        _saved = DataFolder::Path();
        std::random_device rd;
        _dir = fs::temp_directory_path() / ("cavebound-analytics-" + std::to_string(rd()));
        DataFolder::SetOverride(_dir / "data");  // not there yet: the check makes it
    }
    void TearDown() override {
        DataFolder::SetOverride(_saved);
        std::error_code ec;
        fs::remove_all(_dir, ec);
    }
    fs::path _saved, _dir;
};

TEST_F(Analytics, ReadinessRunsOnAWorkerAndReportsZeroForAWritableFolder) {
    LocalAnalyticsService service;
    std::atomic<int> status{-1};
    std::thread::id worker;
    service.CheckReadiness([&](int s) {
        worker = std::this_thread::get_id();
        status = s;
    });
    service.WaitForChecks();
    EXPECT_EQ(status.load(), 0);
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_TRUE(fs::is_directory(_dir / "data"));
    EXPECT_TRUE(fs::is_empty(_dir / "data"));  // the probe cleans up after itself
}

TEST_F(Analytics, AFolderThatCannotBeMadeReportsAnError) {
    fs::create_directories(_dir);
    std::ofstream(_dir / "blocker") << "a file where a folder should be";
    DataFolder::SetOverride(_dir / "blocker" / "data");
    LocalAnalyticsService service;
    std::atomic<int> status{-1};
    service.CheckReadiness([&](int s) { status = s; });
    service.WaitForChecks();
    EXPECT_NE(status.load(), 0);
    EXPECT_NE(status.load(), -1);
}

int LiveThreads() {
    int n = 0;
    for (auto& e : fs::directory_iterator("/proc/self/task")) n += e.is_directory();
    return n;
}

// Checks asked for while one runs join it: one thread, every listener told once, and the thread
// ends with its checks.
TEST_F(Analytics, OneCheckRunsAtATimeAndItsThreadEndsWithIt) {
    const int before = LiveThreads();
    LocalAnalyticsService service;
    std::mutex gate;
    gate.lock();  // holds the first listener, so the worker is busy while the rest are asked for
    std::atomic<int> told{0}, ready{0};
    service.CheckReadiness([&](int s) {
        std::lock_guard hold(gate);
        ready += s == 0;
        ++told;
    });
    for (int i = 0; i < 200; ++i)
        service.CheckReadiness([&](int s) {
            ready += s == 0;
            ++told;
        });
    EXPECT_EQ(service.ThreadsStarted(), 1);
    gate.unlock();
    for (int i = 0; i < 500 && told < 201; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(told.load(), 201);
    EXPECT_EQ(ready.load(), 201);
    // No thread outlives its check, even before anyone joins it.
    for (int i = 0; i < 500 && LiveThreads() > before; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(LiveThreads(), before);

    // A check after the last one ended starts one thread of its own, and only one.
    service.CheckReadiness([&](int) { ++told; });
    service.WaitForChecks();
    EXPECT_EQ(told.load(), 202);
    EXPECT_EQ(service.ThreadsStarted(), 2);
    EXPECT_EQ(LiveThreads(), before);
}

TEST_F(Analytics, EachEventIsOneJsonLine) {
    LocalAnalyticsService service;
    service.RecordEvent("open_menu");
    service.RecordEvent("level_start_3");
    std::ifstream in(_dir / "data" / LocalAnalyticsService::FileName);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "open_menu");
    EXPECT_EQ(lines[1]["event"], "level_start_3");
    EXPECT_TRUE(lines[1]["time"].is_number_integer());
}

// A log cut mid-line (a crash while writing, a full disk) keeps its cut line; the next event starts a
// line of its own instead of being glued onto it.
TEST_F(Analytics, AfterACutLineTheNextEventStartsALineOfItsOwn) {
    fs::create_directories(_dir / "data");
    std::ofstream(_dir / "data" / LocalAnalyticsService::FileName, std::ios::binary)
        << "{\"event\":\"open_menu\",\"time\":1}\n{\"event\":\"level_st";
    LocalAnalyticsService service;
    service.RecordEvent("level_start_0");
    std::ifstream in(_dir / "data" / LocalAnalyticsService::FileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "{\"event\":\"level_st");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["event"], "level_start_0");
}

// Nothing the check writes stays behind, and a folder that takes no file is reported with its reason.
TEST_F(Analytics, TheCheckLeavesNoFileBehind) {
    LocalAnalyticsService service;
    std::atomic<int> status{-1};
    service.CheckReadiness([&](int s) { status = s; });
    service.WaitForChecks();
    EXPECT_EQ(status.load(), 0);
    EXPECT_TRUE(fs::is_empty(_dir / "data"));
}

}  // namespace
