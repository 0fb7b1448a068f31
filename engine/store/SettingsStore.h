#pragma once
#include <map>
#include <string>

namespace eng {

// Integer settings by name, written through to "settings.json" in the data folder on every change.
// A name that is not stored reads as the default (0 unless given).
class SettingsStore {
public:
    static int GetInt(const std::string& name, int defaultValue = 0);
    static void SetInt(const std::string& name, int value);
    static bool HasKey(const std::string& name);
    static void DeleteKey(const std::string& name);
    static void DeleteAll();

    // Reads the file of the current data folder again (after the folder changes, and in tests).
    static void Reload();

private:
    static std::map<std::string, int>& Values();
    static void Save();
    static void EnsureLoaded();
};

}  // namespace eng
