#pragma once
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

namespace eng {
class AudioClip;
}

namespace game {

struct StoreItemTemplate;

// What a shop's merchant lays out (assets/shop/Merchant.json): "StorePoints", the floor cells of the
// shop room the items stand on; "StoreItems", the item templates, the i-th on the i-th point (at least
// as many as points); "Position", the merchant's own cell; "BuySound", the clip of every purchase.
struct MerchantStock {
    static constexpr const char* DefaultAsset = "shop/Merchant";

    std::vector<eng::Vector2> StorePoints;
    std::vector<StoreItemTemplate*> StoreItems;
    eng::Vector2 Position{};
    const eng::AudioClip* BuySound = nullptr;

    static void Read(MerchantStock& stock, const eng::AssetReader& reader);
};

}  // namespace game
