#include "game/bosses/DuckBossData.h"

namespace game {

void DuckBossData::Read(DuckBossData& d, const eng::AssetReader& r) {
    BossBodyData::Read(d.Body, r);
    d.Abilities.Times = d.Body.Times;
    d.MoveSpeed = r.Float("MoveSpeed", eng::Bounds<float>::Above(0), d.MoveSpeed);
    d.DetectionRange = r.Float("DetectionRange", eng::Bounds<float>::Above(0), d.DetectionRange);
    d.Abilities.FireballsToShot = r.Int("_fireballsToShot", eng::Bounds<int>::AtLeast(0), d.Abilities.FireballsToShot);
    d.Abilities.BulletsFireSpread =
        r.Float("_bulletsFireSpread", eng::Bounds<float>::AtLeast(0), d.Abilities.BulletsFireSpread);
    d.Abilities.JumpTimeout = r.Float("JumpTimeout", eng::Bounds<float>::Above(0), d.Abilities.JumpTimeout);
    d.ShootingPoint = r.Vec2("_shootingPoint", d.ShootingPoint);
    d.BulletsFirePoint = r.Vec2("_bulletsFirePoint", d.BulletsFirePoint);
    const auto rows = r.Children("_drillRows", true);
    // The first step switches row 1 off: the drill needs two rows at least.
    if (rows.size() < 2) r.Fail("_drillRows", "needs at least two rows, not " + std::to_string(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        Row row{rows[i].Vec2("From"), rows[i].Vec2("To")};
        const std::string field = "_drillRows[" + std::to_string(i) + "]";
        BossBodyData::RequireOnFloor(r, field + ".From", row.From);
        BossBodyData::RequireOnFloor(r, field + ".To", row.To);
        d.DrillRows.push_back(row);
    }
    d.Sounds.CastSound = BossBodyData::Clip(r, "CastSound");
    d.Sounds.BazookaEquipSound = BossBodyData::Clip(r, "BazookaEquipSound");
    d.Sounds.BazookaShotSound = BossBodyData::Clip(r, "BazookaShotSound");
}

}  // namespace game
