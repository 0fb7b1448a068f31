#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace game {

// A level's theme. Its name is also the trigger the level exits fire when they open.
enum class LevelType : int32_t { Caves = 0, Snow = 1 };

inline std::string ToString(LevelType type) { return type == LevelType::Snow ? "Snow" : "Caves"; }

inline std::optional<LevelType> ParseLevelType(const std::string& name) {
    if (name == "Caves") return LevelType::Caves;
    if (name == "Snow") return LevelType::Snow;
    return std::nullopt;
}

}  // namespace game
