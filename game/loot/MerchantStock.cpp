/*
 * Fills a MerchantStock from its asset and reports data that does not fit together to the reader,
 * under the name of the field concerned.
 */
#include "game/loot/MerchantStock.h"

#include <string>

#include "engine/audio/ClipLibrary.h"
#include "game/loot/StoreItemTemplate.h"

namespace game {

void MerchantStock::Read(MerchantStock& stock, const eng::AssetReader& reader) {
    stock.StorePoints = reader.Vec2Array("StorePoints", true);
    stock.StoreItems = reader.AssetArray<StoreItemTemplate>("StoreItems", true);
    // Templates are paired with points by index, so a shortage would leave the last points without
    // one. Spare templates pass: 3 points accept 4 templates but not 2.
    if (stock.StoreItems.size() < stock.StorePoints.size())
        reader.Fail("StoreItems", "needs an item template for every store point: " +
                                      std::to_string(stock.StorePoints.size()) + " points, " +
                                      std::to_string(stock.StoreItems.size()) + " templates");
    stock.Position = reader.Vec2("Position");
    const std::string sound = reader.String("BuySound");
    stock.BuySound = eng::ClipLibrary::Shared().Find(sound);
    if (!stock.BuySound) reader.Fail("BuySound", "no sound clip named \"" + sound + "\"");
}

}  // namespace game
