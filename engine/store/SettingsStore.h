#pragma once
#include <map>
#include <string>

#include "engine/store/SettingsBatch.h"

namespace eng {

// Integer settings by name, written through to "settings.json" in the data folder on every change.
// A name that is not stored reads as the default (0 unless given).
//
// Nothing stored is lost: a file that is not a JSON object is moved aside (and the move logged)
// before the game starts from defaults; a file that cannot be read is never overwritten during the
// run; entries that are not 32-bit integers read as absent and are written back exactly as they were.
class SettingsStore {
public:
    static constexpr const char* FileName = "settings.json";

    static int GetInt(const std::string& name, int defaultValue = 0);
    static void SetInt(const std::string& name, int value);
    static bool HasKey(const std::string& name);
    static void DeleteKey(const std::string& name);
    static void DeleteAll();
    // Every change of the batch in one file update.
    static void Apply(const SettingsBatch& batch);

    // Reads the file of the current data folder again (after the folder changes, and in tests).
    static void Reload();
    // False when the file was there but could not be read: changes then live in memory only.
    static bool CanSave();

private:
    struct State;
    static State& Current();
    static void Save();
    static void EnsureLoaded();
};

}  // namespace eng
