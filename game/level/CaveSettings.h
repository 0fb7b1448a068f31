#pragma once

namespace game {

// The knobs of one cave: inner size, border and the automaton's thresholds.
struct CaveSettings {
    int Width = 25;
    int Height = 25;
    // Width of the wall border, and the lower bound of the range test.
    int BorderSize = 2;
    // Chance in percent that a non-edge inner cell starts as wall.
    int RandomFillPercent = 47;
    int SmoothIterations = 5;
    // Wall regions with fewer cells become floor.
    int WallThresholdSize = 50;
    // Floor regions with fewer cells become wall.
    int RoomThreshholdSize = 24;
};

}  // namespace game
