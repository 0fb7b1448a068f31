// The settings file: any bytes either give settings or start from defaults, never lose a byte of what
// was there (a broken file is moved aside whole) and never stop the program.
#include <cstdlib>

#include "engine/store/DataFolder.h"
#include "engine/store/SettingsStore.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    const fs::path folder = fuzzsupport::Scratch() / "data";
    static const bool set = [&] {
        eng::DataFolder::SetOverride(folder);
        return true;
    }();
    (void)set;
    std::error_code ec;
    fs::remove_all(folder, ec);
    fuzzsupport::WriteFile(folder / eng::SettingsStore::FileName, fuzzsupport::Text(data, size));
    eng::SettingsStore::Reload();
    eng::SettingsStore::GetInt("TutorialDone");
    // Either the file stayed, or it was moved aside with every byte.
    const fs::path file = folder / eng::SettingsStore::FileName;
    if (!fs::exists(file)) {
        for (const auto& entry : fs::directory_iterator(folder))
            if (fs::file_size(entry.path()) != size) std::abort();
    }
    return 0;
}
