#pragma once
#include <string>

namespace game {

// Registers the game's templates and scenes; call once before the first scene loads.
void RegisterGame();
// Loads the designer data every run needs, so a bad file stops the start with its name and field.
void ValidateData();
// Writes the current cave level's grid as text (development). False (and an error logged) when no
// cave is loaded or the file cannot be written.
bool DumpCurrentMap(const std::string& path);

}  // namespace game
