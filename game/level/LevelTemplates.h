#pragma once
#include "engine/core/Prefab.h"

namespace game {

// Templates of the cave level, by name.
namespace LevelTemplates {
constexpr const char* Stone = "Stone";
// A stone that, when it breaks, either summons a few of the level's enemies or drops loot.
constexpr const char* RandomStone = "RandomStone";
constexpr const char* StoneHitEffect = "StoneHitEffect";
// What lies about the rooms' floors, by location; the levels list them under _decorations.
constexpr const char* CaveDecorations[] = {"CaveMushrooms", "CaveBones", "CavePebbles"};
constexpr const char* SnowDecorations[] = {"SnowDrift", "SnowIceShards", "SnowFrozenBones"};
// Set out among a level's floor traps: they blow up when a bullet hits them.
constexpr const char* ExplosiveBarrel = "ExplosiveBarrel";
constexpr const char* ExplosiveCrate = "ExplosiveCrate";

// Sorting orders of the cave's layers.
constexpr int FloorOrder = -100;
constexpr int DecorationOrder = -90;
constexpr int ShadowOrder = -50;
constexpr int StoneOrder = 0;
constexpr int CrystalOrder = 1;
constexpr int EffectOrder = 30;

// Registers the level's templates (stone, random stone, stone hit effect, decorations, the exploding
// barrel and crate).
void Register();
}  // namespace LevelTemplates

// The stone: a wall sprite and a 1 x 1 solid box on the Walls layer. Its shadow child (under stones
// that face floor below), its crystal child and the crystal's loot dropper are made when needed: a big
// cave holds tens of thousands of stones, most deep in the rock, and each object costs every frame.
void BuildStone(eng::GameObject& root);
// A stone with a StoneOfRandom wired to its breaking, its summoner and its loot.
void BuildRandomStone(eng::GameObject& root);

}  // namespace game
