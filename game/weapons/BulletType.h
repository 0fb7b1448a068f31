#pragma once

namespace game {

// The look of a bullet.
enum class BulletType : int {
    RectangeSmall = 0,
    RectangleBig = 1,
    RoundExtraSmall = 2,
    RoundSmall = 3,
    RoundBig = 4,
    RoundExtraBig = 5,
    Lazer = 6,
    MegaBullet = 7,
};

}  // namespace game
