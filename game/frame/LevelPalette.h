#pragma once
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace game {

// One level's look: the wall colour, the 16 wall-shape sprites, floor tiles and crystals.
// Sprites are named; the drawing side resolves the names in its sprite library.
class LevelPalette {
public:
    eng::Color WallsColor() const { return _wallsColor; }

    // The 16 wall sprites, in the order the tile drawer indexes them.
    std::string _singleTop, _top, _topCL, _topCR, _singleBottom, _bottom, _bottomCL, _bottomCR, _leftWall, _rightWall,
        _empty, _single, _leftSingle, _rightSingle, _singleMiddle, _singleCross;
    std::vector<std::string> _mainFloorTiles;
    std::vector<std::string> _decorationFloorTiles;

    const std::vector<std::string>& Crystalls() const { return _crystalls; }

    static void Read(LevelPalette& palette, const eng::AssetReader& reader);

private:
    eng::Color _wallsColor = eng::Color::White();
    std::vector<std::string> _crystalls;
};

}  // namespace game
