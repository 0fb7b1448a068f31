#include "game/hub/SavedFlags.h"

namespace game {

nlohmann::json SavedFlags::ToJson(const char* property, const std::vector<bool>& opened) {
    nlohmann::json array = nlohmann::json::array();
    for (bool flag : opened) array.push_back({{"Opened", flag}});
    return {{property, std::move(array)}};
}

std::optional<std::vector<bool>> SavedFlags::FromJson(const nlohmann::json& json, const char* property, std::string& problem) {
    if (!json.is_object() || !json.contains(property) || !json[property].is_array()) {
        problem = std::string("it is not an object with the array \"") + property + "\"";
        return std::nullopt;
    }
    std::vector<bool> flags;
    const nlohmann::json& array = json[property];
    for (size_t i = 0; i < array.size(); ++i) {
        const nlohmann::json& element = array[i];
        if (!element.is_object() || !element.contains("Opened") || !element["Opened"].is_boolean()) {
            problem = std::string("record ") + std::to_string(i) + " of \"" + property +
                      "\" is not an object with a true or false \"Opened\"";
            return std::nullopt;
        }
        flags.push_back(element["Opened"].get<bool>());
    }
    return flags;
}

}  // namespace game
