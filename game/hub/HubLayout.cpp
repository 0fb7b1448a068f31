#include "game/hub/HubLayout.h"

#include "game/frame/LevelPalette.h"
#include "game/level/ArenaLayout.h"

namespace game {

const HubLayout& HubLayout::Default() { return eng::Assets::Get<HubLayout>(DefaultAsset); }

eng::Vector2 HubLayout::Entrance() const { return Room->ExitPoints.front(); }

void HubLayout::Read(HubLayout& layout, const eng::AssetReader& r) {
    layout.Room = &r.Asset<ArenaLayout>("Room");
    layout.Palette = &r.Asset<LevelPalette>("Palette");
    layout.FigurePoints = r.Vec2Array("FigurePoints", true);
    layout.ItemsPoints = r.Vec2Array("ItemsPoints", true);
    layout.ClosedCharacterColor = r.ColorValue("ClosedCharacterColor", layout.ClosedCharacterColor);
    layout.BuySound = r.String("BuySound", "");
    if (layout.ItemsPoints.size() < 2) r.Fail("ItemsPoints", "the contraband shop needs at least two item points");
    // Every figure, item and the entrance on a floor cell of its own.
    std::vector<eng::Vector2> taken = {layout.Entrance()};
    auto place = [&](const std::string& field, eng::Vector2 cell) {
        if (!layout.Room->Contains(cell)) r.Fail(field, "lies outside the room's floor");
        for (eng::Vector2 other : taken)
            if (other == cell) r.Fail(field, "shares its cell with the entrance, a figure or an item");
        taken.push_back(cell);
    };
    for (size_t i = 0; i < layout.FigurePoints.size(); ++i) place("FigurePoints[" + std::to_string(i) + "]", layout.FigurePoints[i]);
    for (size_t i = 0; i < layout.ItemsPoints.size(); ++i) place("ItemsPoints[" + std::to_string(i) + "]", layout.ItemsPoints[i]);
}

}  // namespace game
