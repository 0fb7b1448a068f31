#include "game/level/MainRoomPlacer.h"

#include "engine/core/GameObject.h"
#include "game/level/MapGenerator.h"

namespace game {

void MainRoomPlacer::Update() {
    if (_placed) return;
    MapGenerator* map = _settings.Map;
    if (!map || !map->IsGenerated() || map->SurvivingRooms().empty()) return;
    _placed = true;
    SetEnabled(false);
    const Room& room = map->MainRoom();
    eng::Vector2 spot = room.GetCenterTilePoint();
    if (_settings.Spot >= 0 && _settings.Spots > 0 && !room.tiles.empty()) {
        // Spots sit between the ends of the room's cell list, never on its first or last cell.
        const size_t cells = room.tiles.size();
        const size_t index = cells * static_cast<size_t>(_settings.Spot + 1) / static_cast<size_t>(_settings.Spots + 1);
        const Coord cell = room.tiles[index < cells ? index : cells - 1];
        spot = {static_cast<float>(cell.tileX), static_cast<float>(cell.tileY)};
    }
    GetTransform().SetPosition(spot);
}

}  // namespace game
