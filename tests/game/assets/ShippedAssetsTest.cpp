// Every asset the game ships goes through the start-up check, and every shipped file is read by it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/AssetCatalog.h"
#include "game/Game.h"
#include "game/GameAssets.h"

namespace {

namespace fs = std::filesystem;

TEST(ShippedAssets, EveryShippedFileIsReadAndValidAtStart) {
    game::RegisterGame();
    eng::AssetCatalog catalog;
    game::RegisterGameAssets(catalog);
    std::vector<std::string> read;
    try {
        read = catalog.ValidateAll();
    } catch (const eng::AssetError& e) {
        FAIL() << e.what();
    }
    for (const std::string& file : catalog.Unclaimed())
        ADD_FAILURE() << file << " is shipped but no asset kind reads it: add its kind to RegisterGameAssets "
                      << "(game/GameAssets.cpp) or remove the file";

    // The kinds the game is made of are all there, so a kind cannot drop out unnoticed.
    for (const char* file : {"config/physics_layers.json", "config/safe_prefs.json", "sprites/player.txt",
                             "sounds/clips.json", "localization/Localization.xml", "localization/en.json",
                             "localization/ru.json", "animations/Player.json", "palettes/Caves.json",
                             "weapons/Pistol.json", "weapons/templates/Pistol.json", "characters/Miner.json",
                             "characters/RunData.json", "levels/Cave1.json", "levels/LevelsConfig.json"})
        EXPECT_NE(std::find(read.begin(), read.end(), file), read.end()) << file << " was not read";
}

}  // namespace
