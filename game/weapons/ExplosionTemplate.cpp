#include "game/weapons/ExplosionTemplate.h"

#include "engine/physics/LayerMask.h"

namespace game {

void ExplosionTemplate::Read(ExplosionTemplate& t, const eng::AssetReader& r) {
    t.Radius = r.Float("Radius", eng::Bounds<float>::AboveAndAtMost(0, eng::OffsetLimit), t.Radius);
    t.DamageLayers = r.StringArray("DamageLayers", true);
    if (t.DamageLayers.empty()) r.Fail("DamageLayers", "needs at least one layer");
    t.DamageLayer = 0;
    for (size_t i = 0; i < t.DamageLayers.size(); ++i) {
        const int layer = eng::LayerMask::NameToLayer(t.DamageLayers[i]);
        if (layer < 0) r.Fail("DamageLayers[" + std::to_string(i) + "]", "no layer named \"" + t.DamageLayers[i] + "\"");
        t.DamageLayer |= 1 << layer;
    }
}

}  // namespace game
