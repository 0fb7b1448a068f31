/*
 * Keeps integer settings in one process-wide State and rewrites the whole file when they change.
 * Reads and changes first pass EnsureLoaded, which loads the file once. Reload sorts its entries
 * into Values, the 32-bit integers, and Kept, the raw text of the rest; a name sits in one of the
 * two at a time. Apply edits both maps and calls Save at most once, and Save merges them back into
 * one object.
 */
#include "engine/store/SettingsStore.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/RawJsonMembers.h"

namespace eng {

struct SettingsStore::State {
    bool Loaded = false;
    bool Writable = true;
    bool ToldNotSaved = false;
    std::map<std::string, int> Values;
    // Entries the game does not understand, as their exact text.
    std::map<std::string, std::string> Kept;
};

namespace {
std::string FilePath() { return DataFolder::FileAt(SettingsStore::FileName).string(); }

// The parser stores non-negative integers as unsigned and negative ones as signed, so each kind
// has its own range check. 2147483648 fails, and so does 3.0, which is a float.
bool IsInt32(const nlohmann::json& v) {
    if (v.is_number_unsigned()) return v.get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX);
    if (v.is_number_integer()) return v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX;
    return false;
}
}  // namespace

SettingsStore::State& SettingsStore::Current() {
    static State state;
    return state;
}

void SettingsStore::Reload() {
    State& s = Current();
    s = State{};
    // Set before the read, so a missing or unreadable file also counts as loaded and is not tried
    // again on every call.
    s.Loaded = true;
    DataFileRead read = DataFolder::Read(FileName);
    // Writable stays true, so the first save creates the file.
    if (read.Status == DataFileRead::Result::Missing) return;
    if (read.Status == DataFileRead::Result::Unreadable) {
        s.Writable = false;
        Log::Error("cannot read the settings file " + FilePath() + " (" + read.Error +
                   "); starting from default settings, and the file is left as it is");
        return;
    }
    // With false as the third argument, bad input gives a discarded value instead of an exception.
    auto json = nlohmann::json::parse(read.Bytes, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        // Kept for a person to look at, out of the way of the next save.
        try {
            // Once the file is moved, its name is free and saving stays allowed.
            auto aside = DataFolder::MoveAside(FileName, "broken");
            Log::Error("the settings file " + FilePath() + " is not a JSON object; moved to " + aside.string() +
                       "; starting from default settings");
        } catch (const std::exception& e) {
            s.Writable = false;
            Log::Error("the settings file " + FilePath() + " is not a JSON object and cannot be moved aside (" +
                       e.what() + "); starting from default settings, and the file is left as it is");
        }
        return;
    }
    // Works on the raw text because a parsed value would lose its exact spelling, such as 1.50.
    // For a duplicate name the last entry wins, whatever its kind: "a": 1 followed by "a": "x"
    // leaves a in Kept only.
    for (auto& [name, raw] : RawJsonMembers(read.Bytes)) {
        auto value = nlohmann::json::parse(raw);
        if (IsInt32(value)) {
            s.Values[name] = value.get<int>();
            s.Kept.erase(name);
        } else {
            s.Values.erase(name);
            s.Kept[name] = raw;
            Log::Warning("setting \"" + name + "\" is not a 32-bit integer; read as absent and kept as it is");
        }
    }
}

void SettingsStore::EnsureLoaded() {
    if (!Current().Loaded) Reload();
}

bool SettingsStore::CanSave() {
    EnsureLoaded();
    return Current().Writable;
}

void SettingsStore::Save() {
    State& s = Current();
    if (!s.Writable) {
        // Logged once per load, not on every change.
        if (!s.ToldNotSaved)
            Log::Error("settings are not saved this run: " + FilePath() + " could not be read and is left as it is");
        s.ToldNotSaved = true;
        return;
    }
    std::map<std::string, std::string> entries = s.Kept;
    // Both maps now hold JSON text, so they can be written alike, sorted by name.
    for (auto& [name, value] : s.Values) entries[name] = std::to_string(value);
    std::string text = "{";
    // The first entry follows a bare line break, later ones a comma as well; with no entries the
    // file is just {}.
    const char* separator = "\n";
    for (auto& [name, value] : entries) {
        text += separator;
        text += "  " + nlohmann::json(name).dump() + ": " + value;
        separator = ",\n";
    }
    text += entries.empty() ? "}\n" : "\n}\n";
    try {
        DataFolder::WriteAtomic(FileName, text);
    } catch (const std::exception& e) {
        // A failed write is logged, not thrown; the new values stay in memory and go out with the
        // next save.
        Log::Error(std::string("cannot save settings: ") + e.what());
    }
}

// A name held in Kept gives the default too.
int SettingsStore::GetInt(const std::string& name, int defaultValue) {
    EnsureLoaded();
    auto& values = Current().Values;
    auto it = values.find(name);
    return it == values.end() ? defaultValue : it->second;
}

void SettingsStore::SetInt(const std::string& name, int value) { Apply(SettingsBatch().SetInt(name, value)); }

bool SettingsStore::HasKey(const std::string& name) {
    EnsureLoaded();
    return Current().Values.contains(name);
}

void SettingsStore::DeleteKey(const std::string& name) { Apply(SettingsBatch().DeleteKey(name)); }

void SettingsStore::DeleteAll() {
    EnsureLoaded();
    Current().Values.clear();
    Current().Kept.clear();
    Save();
}

// Setting a value always counts as a change, even to the same number. Deleting a name found in
// neither map does not, so such a batch writes nothing.
void SettingsStore::Apply(const SettingsBatch& batch) {
    EnsureLoaded();
    State& s = Current();
    bool changed = false;
    for (auto& change : batch.Changes()) {
        // The game's own value replaces whatever it did not understand under that name.
        changed |= s.Kept.erase(change.Name) > 0;
        if (change.Value) {
            s.Values[change.Name] = *change.Value;
            changed = true;
        } else {
            changed |= s.Values.erase(change.Name) > 0;
        }
    }
    if (changed) Save();
}

}  // namespace eng
