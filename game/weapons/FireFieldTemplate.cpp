#include "game/weapons/FireFieldTemplate.h"

namespace game {

void FireFieldTemplate::Read(FireFieldTemplate& t, const eng::AssetReader& r) {
    t.LifeTime = r.Float("LifeTime", eng::Bounds<float>::AtLeast(0), t.LifeTime);
    t.Radius = r.Float("Radius", eng::Bounds<float>::AboveAndAtMost(0, eng::OffsetLimit), t.Radius);
    t.HurtsThrower = r.Bool("HurtsThrower", false);
    t.Elements.clear();
    for (const eng::AssetReader& element : r.Children("Elements", true)) t.Elements.push_back(element.Vec2("At", eng::Bounds<float>::Near(eng::OffsetLimit)));
    // The fade draws flames from the list: a field needs one to show and to put out.
    if (t.Elements.empty()) r.Fail("Elements", "needs at least one flame");
}

}  // namespace game
