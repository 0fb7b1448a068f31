#pragma once

namespace game {

// Template names of the bosses' pooled and copied objects.
namespace BossPrefabNames {
inline constexpr const char* RemoteMine = "RemoteMine";
// The blast of a mine: it hurts the player.
inline constexpr const char* MineExplosion = "MineExplosion";
}  // namespace BossPrefabNames

// Registers the king's mine and its blast (from assets/bosses/MaraudersKing.json). Safe to call again.
void RegisterBossPrefabs();

}  // namespace game
