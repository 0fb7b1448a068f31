#pragma once
#include <string>

#include "engine/core/Assets.h"
#include "game/enemies/PatternGrid.h"

namespace game {

// A bullet pattern of the pattern shotgun: a text grid of numbers in which a column is a direction in
// a fan and a cell how far along it a bullet starts (0: no bullet); the rows only order the bullets.
// The asset is shared, so every shotgun with this pattern shares one grid.
class FerrowPattern {
public:
    std::string _pattern;
    float _bulletsDistance = 0;
    float _bulletSpeedMultiplayer = 0;
    // Where the grid text came from, for messages.
    std::string Source;

    float BulletsDistance() const { return _bulletsDistance; }
    float BulletSpeed() const { return _bulletSpeedMultiplayer; }
    const PatternGrid& BulletsArray() const { return _bulletsArray; }

    // Rebuilds the grid from the text. A fault is logged naming the source and row; the cells read
    // before it keep their values and the rest stay 0. False on a fault.
    bool InitArray();

    // { "_patternFile": "patterns/x.txt", "_bulletsDistance": ..., "_bulletSpeedMultiplayer": ... }.
    // The grid is checked here, so a broken pattern stops the start naming its file and row.
    static void Read(FerrowPattern& pattern, const eng::AssetReader& reader);

    // Every nonzero cell is a bullet of every shot, from one pool.
    static constexpr size_t MaxCells = 1024;

private:
    PatternGrid _bulletsArray;
};

}  // namespace game
