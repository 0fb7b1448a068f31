#include "game/enemies/EnemyShotgun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/enemies/FerrowPattern.h"
#include "game/weapons/BulletsPool.h"

namespace game {

void EnemyShotgun::Init(BulletsPool* bullets) {
    _pool = bullets;
    if (_ferrowPattern) _ferrowPattern->InitArray();
}

void EnemyShotgun::Shoot(eng::Vector2 s) {
    if (!_pool) {
        eng::Log::Error("POOL IS NULL");
        return;
    }
    if (!_ferrowPattern) return;
    const PatternGrid& grid = _ferrowPattern->BulletsArray();
    // The column that flies straight along s. Five columns give h = 2 and sideways steps -2 to 2;
    // four also give 2, but steps -2 to 1, so an even grid leans to one side.
    const int h = grid.Columns / 2;
    const eng::Vector2 perp{-s.y, s.x};
    const eng::Vector2 own = GetTransform().Position();
    for (int i = 0; i < grid.Rows; ++i)
        for (int j = 0; j < grid.Columns; ++j) {
            const float v = grid.At(i, j);
            if (v == 0) continue;
            // Not normalised: the outer columns fly faster.
            const eng::Vector2 d = s + perp * (_ferrowPattern->BulletsDistance() * static_cast<float>(j - h));
            Bullet* bullet = _pool->GetArrow(own + d * v, {});
            if (!bullet) continue;  // an exhausted pool costs that one bullet
            bullet->Shoot(d, 1, _ferrowPattern->BulletSpeed(), BulletType::RoundExtraBig);
        }
}

}  // namespace game
