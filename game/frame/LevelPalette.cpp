/*
 * Fills a palette from its asset. The wall sprites and floor tiles sit in child sections, while
 * the wall colour and the crystals are read from the top level.
 */
#include "game/frame/LevelPalette.h"

namespace game {

void LevelPalette::Read(LevelPalette& p, const eng::AssetReader& r) {
    p._wallsColor = r.ColorValue("_wallsColor", eng::Color::White());
    auto walls = r.Child("Walls");
    // The two tables run in parallel: fields[2] is _topCL and is filled from names[2], "_topCL".
    // Reordering one table alone would put sprite names into the wrong wall shapes.
    std::string* fields[] = {&p._singleTop, &p._top,       &p._topCL,        &p._topCR,
                             &p._singleBottom, &p._bottom, &p._bottomCL,     &p._bottomCR,
                             &p._leftWall,  &p._rightWall, &p._empty,        &p._single,
                             &p._leftSingle, &p._rightSingle, &p._singleMiddle, &p._singleCross};
    const char* names[] = {"_singleTop", "_top",      "_topCL",      "_topCR",      "_singleBottom", "_bottom",
                           "_bottomCL",  "_bottomCR", "_leftWall",   "_rightWall",  "_empty",        "_single",
                           "_leftSingle", "_rightSingle", "_singleMiddle", "_singleCross"};
    // The 16 is the length of both tables, so a new shape needs an entry in each and a higher
    // bound here.
    for (int i = 0; i < 16; ++i) *fields[i] = walls.String(names[i]);
    auto floor = r.Child("Floor");
    p._mainFloorTiles = floor.StringArray("_mainFloorTiles", true);
    // Only the main floor has this check; the decoration and crystal lists have none here.
    if (p._mainFloorTiles.empty()) floor.Fail("_mainFloorTiles", "needs at least one floor tile");
    p._decorationFloorTiles = floor.StringArray("_decorationFloorTiles");
    p._crystalls = r.StringArray("_crystalls");
}

}  // namespace game
