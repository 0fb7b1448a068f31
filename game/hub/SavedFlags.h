#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// The shape both save files share: an object whose one property is an array of {"Opened": bool},
// one element per database entry, in the database's order.
struct SavedFlags {
    static nlohmann::json ToJson(const char* property, const std::vector<bool>& opened);
    // The flags when the whole document has that shape; otherwise none, and `problem` says why.
    static std::optional<std::vector<bool>> FromJson(const nlohmann::json& json, const char* property, std::string& problem);
};

}  // namespace game
