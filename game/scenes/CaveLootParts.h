#pragma once

namespace eng {
class Scene;
}

namespace game {

class AmmoSpawner;
class DialogZone;
class LootPool;
class MapGenerator;

// The dialog the cave levels start with: the chosen character says its line when it first stands in
// the main room ("<skin>CaveStartDialog" in the translations) and falls silent once it walks away.
constexpr const char* CaveStartDialog = "CaveStart";
// The ammunition points spread over the main room.
constexpr int CaveAmmoPoints = 3;

// A zone at the player's start cell whose reactions type and clear the start line, in a speech label
// above the middle of the screen (under the level's panels).
DialogZone& AddCaveStartDialog(eng::Scene& scene, MapGenerator& map);

// An ammunition box now and then at one of a few points spread over the main room.
AmmoSpawner& AddCaveAmmoSpawner(eng::Scene& scene, MapGenerator& map, LootPool& pool);

}  // namespace game
