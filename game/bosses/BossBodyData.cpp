#include "game/bosses/BossBodyData.h"

#include "engine/anim/AnimatorController.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/render/SpriteLibrary.h"
#include "game/level/ArenaLayout.h"

namespace game {

namespace {

constexpr const char* ArenaLayoutAsset = "levels/arenas/BossArena";

std::vector<const eng::AudioClip*> Clips(const eng::AssetReader& r, const std::string& field) {
    std::vector<const eng::AudioClip*> out;
    const auto names = r.StringArray(field, true);
    if (names.empty()) r.Fail(field, "needs at least one clip");
    for (size_t i = 0; i < names.size(); ++i) {
        const eng::AudioClip* clip = eng::ClipLibrary::Shared().Find(names[i]);
        if (!clip) r.Fail(field + "[" + std::to_string(i) + "]", "no sound clip named \"" + names[i] + "\"");
        out.push_back(clip);
    }
    return out;
}

}  // namespace

const eng::AudioClip* BossBodyData::Clip(const eng::AssetReader& r, const std::string& field) {
    const std::string name = r.String(field);
    const eng::AudioClip* clip = eng::ClipLibrary::Shared().Find(name);
    if (!clip) r.Fail(field, "no sound clip named \"" + name + "\"");
    return clip;
}

void BossBodyData::RequireOnFloor(const eng::AssetReader& r, const std::string& field, eng::Vector2 cell) {
    const ArenaLayout& arena = eng::Assets::Get<ArenaLayout>(ArenaLayoutAsset);
    if (!arena.Contains(cell))
        r.Fail(field, "lies outside the " + std::to_string(arena.Width) + " x " + std::to_string(arena.Height) +
                          " floor of " + ArenaLayoutAsset);
}

void BossBodyData::Read(BossBodyData& d, const eng::AssetReader& r) {
    d.Name = r.String("Name");
    if (d.Name.empty() || d.Name.find(' ') != std::string::npos) r.Fail("Name", "must be one word, for the log");
    d.Hp = r.Int("_hp", eng::Bounds<int>::AtLeast(1), d.Hp);
    const std::string body = r.String("Body");
    d.Body = eng::SpriteLibrary::Find(body);
    if (!d.Body) r.Fail("Body", "no sprite named \"" + body + "\"");
    d.Animation = &r.Asset<eng::AnimatorController>("Animation");
    d.HitSounds = Clips(r, "HitSounds");
    d.DeathSounds = Clips(r, "DeathSounds");
    d.Start = r.Vec2("Start");
    RequireOnFloor(r, "Start", d.Start);
    d.AmmoPoint = r.Vec2("AmmoPoint");
    RequireOnFloor(r, "AmmoPoint", d.AmmoPoint);
    d.MinAmmoSpawnTime = r.Float("MinAmmoSpawnTime", eng::Bounds<float>::Above(0), d.MinAmmoSpawnTime);
    d.MaxAmmoSpawnTime =
        r.Float("MaxAmmoSpawnTime", eng::Bounds<float>::AtLeast(d.MinAmmoSpawnTime), d.MaxAmmoSpawnTime);
    d.CreditsChest = r.Vec2("CreditsChest");
    RequireOnFloor(r, "CreditsChest", d.CreditsChest);
    d.MinCredits = r.Int("MinCredits", eng::Bounds<int>::AtLeast(0), d.MinCredits);
    d.MaxCredits = r.Int("MaxCredits", eng::Bounds<int>::AtLeast(d.MinCredits), d.MaxCredits);
    BossAbilities::CastTimes& t = d.Times;
    t.MinCastTime = r.Float("_minCastTime", eng::Bounds<float>::Above(0), t.MinCastTime);
    t.MaxCastTime = r.Float("_maxCastTime", eng::Bounds<float>::AtLeast(t.MinCastTime), t.MaxCastTime);
    t.MinCastDelay = r.Float("_minCastDelay", eng::Bounds<float>::Above(0), t.MinCastDelay);
    t.MaxCastDelay = r.Float("_maxCastDelay", eng::Bounds<float>::AtLeast(t.MinCastDelay), t.MaxCastDelay);
    d.BulletsPool = r.Int("BulletsPool", eng::Bounds<int>::AtLeast(1), d.BulletsPool);
    d.HitEffectsPool = r.Int("HitEffectsPool", eng::Bounds<int>::AtLeast(1), d.HitEffectsPool);
}

}  // namespace game
