#pragma once
#include <string>
#include <vector>

namespace game {

// Registers one trap template per file of assets/enemies/traps (named after the file). Safe to call
// again.
void RegisterTrapPrefabs();
// The names of the trap templates found in assets/enemies/traps, sorted.
std::vector<std::string> TrapTemplateNames();
// Reads every trap template now, so bad data stops the start naming the file and field.
void ValidateTrapData();

}  // namespace game
