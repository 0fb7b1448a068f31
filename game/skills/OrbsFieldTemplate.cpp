#include "game/skills/OrbsFieldTemplate.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Leaves `out` untouched when the name is unknown.
bool ParseMember(const std::string& name, OrbsFieldTemplate::Member& out) {
    using Member = OrbsFieldTemplate::Member;
    if (name == "Knife") out = Member::Knife;
    else if (name == "Shield") out = Member::Shield;
    else if (name == "Orb") out = Member::Orb;
    else return false;
    return true;
}

bool ParseDamageType(const std::string& name, DamageType& out) {
    if (name == "None") out = DamageType::None;
    else if (name == "Fire") out = DamageType::Fire;
    else if (name == "Ice") out = DamageType::Ice;
    else return false;
    return true;
}

}  // namespace

eng::Vector2 OrbsFieldTemplate::MemberPlace(size_t i) const {
    // Needs a ring that is not empty, since the angle is divided by its size; Read enforces that.
    // With four members, i = 1 gives a quarter turn and the place (0, Radius).
    const float a = 2 * eng::Pi * static_cast<float>(i) / static_cast<float>(Members.size());
    return {Radius * std::cos(a), Radius * std::sin(a)};
}

int OrbsFieldTemplate::Count(Member kind) const {
    return static_cast<int>(std::count(Members.begin(), Members.end(), kind));
}

void OrbsFieldTemplate::Read(OrbsFieldTemplate& t, const eng::AssetReader& r) {
    t.RotationSpeed = r.Float("RotationSpeed", t.RotationSpeed);
    t.ReactivateDelay = r.Float("ReactivateDelay", eng::Bounds<float>::AtLeast(0), t.ReactivateDelay);
    t.Radius = r.Float("Radius", eng::Bounds<float>::AboveAndAtMost(0, eng::OffsetLimit), t.Radius);
    t.Place = r.Vec2("Place", eng::Bounds<float>::Near(eng::OffsetLimit), t.Place);
    t.Members.clear();
    std::vector<std::string> members = r.StringArray("Members", true);
    for (size_t i = 0; i < members.size(); ++i) {
        Member kind;
        if (!ParseMember(members[i], kind))
            r.Fail("Members[" + std::to_string(i) + "]", "unknown member \"" + members[i] + "\" (Knife, Shield or Orb)");
        t.Members.push_back(kind);
    }
    // A ring of nothing: its card would switch on a field that never shows or fights.
    if (t.Members.empty()) r.Fail("Members", "needs at least one member");
    t.KnifeDamage = r.Int("KnifeDamage", eng::Bounds<int>::AtLeast(0), t.KnifeDamage);
    t.ShieldHp = r.Int("ShieldHp", eng::Bounds<int>::AtLeast(1), t.ShieldHp);
    t.OrbDamage = r.Int("OrbDamage", eng::Bounds<int>::AtLeast(0), t.OrbDamage);
    std::string type = r.String("OrbDamageType", "None");
    if (!ParseDamageType(type, t.OrbDamageType)) r.Fail("OrbDamageType", "unknown damage type \"" + type + "\"");
}

}  // namespace game
