#pragma once
#include "engine/core/Component.h"

namespace game {

class MapGenerator;

// Puts its object in the cave's main room once the cave stands: at the player's start cell, or at
// one of a few cells spread over the room (the ammunition points). The cave is built in the map's
// creation step, so the move happens on the first frame, after every creation step has run.
class MainRoomPlacer : public eng::Component {
public:
    struct Settings {
        MapGenerator* Map = nullptr;
        // -1: the start cell; otherwise spot `Spot` of `Spots` spread evenly over the room's cells.
        int Spot = -1;
        int Spots = 1;
    };

    explicit MainRoomPlacer(Settings settings) : _settings(settings) {}

    bool Placed() const { return _placed; }

protected:
    void Update() override;

private:
    Settings _settings;
    bool _placed = false;
};

}  // namespace game
