#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SettingsStore.h"

// Every test program gets a fresh, empty data folder of its own and a quiet log.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("cavebound-test-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    eng::DataFolder::SetOverride(dir);
    eng::SettingsStore::Reload();
    if (!std::getenv("CAVEBOUND_TEST_VERBOSE")) eng::Log::SetQuiet(true);
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return rc;
}
