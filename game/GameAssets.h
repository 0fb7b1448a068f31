#pragma once

namespace eng {
class AssetCatalog;
}

namespace game {

// Every kind of designer data the game ships, one entry each, checked when the program starts.
// A new kind of asset is one more line here (see the catalog's header for the forms).
void RegisterGameAssets(eng::AssetCatalog& catalog);

}  // namespace game
