#pragma once
#include <string>

#include "engine/core/Assets.h"

namespace game {

// The key and the initialisation vector of the save files, as Base64 text: a 44-character key that
// decodes to 32 bytes and a 24-character IV that decodes to 16. They ship in a data file
// (config/save_keys.json), never in the code, and are never logged.
struct SaveKeys {
    static constexpr const char* DefaultAsset = "config/save_keys";
    static constexpr const char* DefaultFile = "config/save_keys.json";

    std::string KEY;
    std::string IV;

    // The shipped pair.
    static const SaveKeys& Default();
    static void Read(SaveKeys& keys, const eng::AssetReader& reader);
};

}  // namespace game
