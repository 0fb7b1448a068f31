#pragma once
#include "engine/core/Prefab.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace game {

class Merchant;
struct MerchantStock;
struct StoreItemTemplate;

// A store item of that kind on its stand, with its price over it while the player stands there.
void BuildStoreItem(eng::GameObject& root, const StoreItemTemplate& item);
// The template of a store item of that kind; `item` must outlive it (the shipped kinds are assets).
eng::Prefab StoreItemPrefab(const StoreItemTemplate& item);

// The shop's merchant at his place, with the stock he lays out on his store points; the stock's cells
// are floor cells of the shop room.
Merchant& AddMerchant(eng::Scene& scene, const MerchantStock& stock);

}  // namespace game
