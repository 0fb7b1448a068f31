/*
 * Samples a colour from a list of timed keys by walking it to the first key not earlier than the
 * given time.
 */
#include "game/ui/ColorGradient.h"

namespace game {

namespace {
eng::Color Blend(eng::Color a, eng::Color b, float t) {
    using eng::Mathf::Lerp;
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
}  // namespace

eng::Color ColorGradient::Evaluate(float time) const {
    if (Keys.empty()) return eng::Color::White();
    if (time <= Keys.front().Time) return Keys.front().Value;
    for (size_t i = 1; i < Keys.size(); ++i) {
        const Key& before = Keys[i - 1];
        const Key& after = Keys[i];
        if (time > after.Time) continue;
        float span = after.Time - before.Time;
        // Here time is past the earlier key and not past the later one. With keys at 0 and 0.5, a
        // time of 0.2 blends at 0.2 / 0.5 = 0.4.
        return span > 0 ? Blend(before.Value, after.Value, (time - before.Time) / span) : after.Value;
    }
    return Keys.back().Value;
}

}  // namespace game
