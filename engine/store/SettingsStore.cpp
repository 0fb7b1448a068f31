#include "engine/store/SettingsStore.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"

namespace eng {
namespace {
constexpr const char* FileName = "settings.json";
bool& Loaded() {
    static bool loaded = false;
    return loaded;
}
}  // namespace

std::map<std::string, int>& SettingsStore::Values() {
    static std::map<std::string, int> values;
    return values;
}

void SettingsStore::Reload() {
    Values().clear();
    Loaded() = true;
    auto text = DataFolder::ReadAll(FileName);
    if (!text) return;
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        // Keep the broken file for a person to look at; start from empty settings.
        Log::Error("settings file " + DataFolder::FileAt(FileName).string() + " is not a JSON object; ignored");
        return;
    }
    for (auto& [name, value] : json.items()) {
        if (value.is_number_integer()) {
            auto v = value.get<long long>();
            Values()[name] = static_cast<int>(static_cast<unsigned int>(v));
        } else {
            Log::Warning("setting \"" + name + "\" is not an integer; ignored");
        }
    }
}

void SettingsStore::EnsureLoaded() {
    if (!Loaded()) Reload();
}

void SettingsStore::Save() {
    nlohmann::json json = nlohmann::json::object();
    for (auto& [name, value] : Values()) json[name] = value;
    try {
        DataFolder::WriteAtomic(FileName, json.dump(2) + "\n");
    } catch (const std::exception& e) {
        Log::Error(std::string("cannot save settings: ") + e.what());
    }
}

int SettingsStore::GetInt(const std::string& name, int defaultValue) {
    EnsureLoaded();
    auto it = Values().find(name);
    return it == Values().end() ? defaultValue : it->second;
}

void SettingsStore::SetInt(const std::string& name, int value) {
    EnsureLoaded();
    Values()[name] = value;
    Save();
}

bool SettingsStore::HasKey(const std::string& name) {
    EnsureLoaded();
    return Values().contains(name);
}

void SettingsStore::DeleteKey(const std::string& name) {
    EnsureLoaded();
    if (Values().erase(name)) Save();
}

void SettingsStore::DeleteAll() {
    EnsureLoaded();
    Values().clear();
    Save();
}

}  // namespace eng
