#pragma once
#include <optional>
#include <string>
#include <vector>

namespace eng {

// Changes to the settings store that belong together, written in one file update by
// SettingsStore::Apply: after a crash the file holds all of them or none.
class SettingsBatch {
public:
    struct Change {
        std::string Name;
        std::optional<int> Value;  // nothing: the entry is deleted
    };

    SettingsBatch& SetInt(std::string name, int value) {
        _changes.push_back({std::move(name), value});
        return *this;
    }
    SettingsBatch& DeleteKey(std::string name) {
        _changes.push_back({std::move(name), std::nullopt});
        return *this;
    }
    // In the order they were given; a later change of a name wins.
    const std::vector<Change>& Changes() const { return _changes; }

private:
    std::vector<Change> _changes;
};

}  // namespace eng
