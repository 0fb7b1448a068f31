#pragma once

namespace game {

// The fixed build indexes of the game; levels and secret rooms take theirs from the level data.
namespace BuildIndex {
constexpr int Start = 0;
constexpr int MainMenu = 1;
constexpr int LevelMap = 3;
constexpr int Tutorial = 6;
constexpr int Final = 7;
}  // namespace BuildIndex

}  // namespace game
