#pragma once
#include <string>

namespace game {

// How the panels show numbers: a current value before its maximum, a bar's fill and a gain.
inline std::string CurrentOfMax(int current, int max) { return std::to_string(current) + "/" + std::to_string(max); }
// What a bar fills: current / max; an empty bar for a maximum of 0 or less.
inline float Fraction(int current, int max) { return max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f; }
inline std::string Gain(int amount) { return "(+" + std::to_string(amount) + ")"; }

}  // namespace game
