// The two save files. The first byte chooses what the rest is: the file's bytes as they are (0), or a
// plaintext that is encrypted with the shipped keys first (1), so that the record readers behind the
// cipher are reached too. Any file either loads or is reported, and the hub goes on.
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "game/hub/CharactersSaveData.h"
#include "game/hub/JsonDataService.h"
#include "game/hub/WeaponsSaveData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    const fs::path folder = fuzzsupport::Scratch() / "data";
    static const bool set = [&] {
        eng::DataFolder::SetOverride(folder);
        fs::create_directories(folder);
        return true;
    }();
    (void)set;
    if (size == 0) return 0;
    static game::JsonDataService service;  // reads the shipped keys once
    const std::string rest(fuzzsupport::Text(data + 1, size - 1));
    const std::string bytes = data[0] & 1 ? service.Encrypt(rest) : rest;
    for (const char* name : {"characters.json", "weapons.json"}) fuzzsupport::WriteFile(folder / name, bytes);
    service.LoadData<game::CharactersSaveData>("/characters.json", true);
    service.LoadData<game::WeaponsSaveData>("/weapons.json", true);
    return 0;
}
