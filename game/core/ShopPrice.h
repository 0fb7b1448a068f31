#pragma once

namespace game {

// The largest price a designer may give an item or a weapon: the discount works on three times the
// price, which must still fit an int.
inline constexpr int MaxShopPrice = 1'000'000;

}  // namespace game
