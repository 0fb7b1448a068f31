// The local analytics service: readiness checked on a worker thread, events as JSON lines.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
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

}  // namespace
