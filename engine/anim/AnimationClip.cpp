/*
 * Turns clip JSON into frames and timed events, and answers which frame and sprite show at a given
 * time. Read validates as it goes and reports bad fields through the reader, and Finish derives
 * the length and event order that playback relies on.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <filesystem>

#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"

namespace eng {

void AnimationClip::Finish() {
    _length = 0;
    for (auto& f : Frames) _length += f.Duration;
    // The stable sort keeps events with equal times in their listed order, so they also fire in
    // that order.
    std::stable_sort(Events.begin(), Events.end(), [](const Event& a, const Event& b) { return a.Time < b.Time; });
}

// A frame owns its start but not its end: with three frames of 0.1 s, time 0.05 gives frame 0,
// 0.15 gives 1, and 0.3 or later gives 2. A clip without frames gives -1, which SpriteOf turns
// into null.
int AnimationClip::FrameAt(float time) const {
    if (Frames.empty()) return -1;
    float t = 0;
    for (size_t i = 0; i < Frames.size(); ++i) {
        t += Frames[i].Duration;
        if (time < t) return static_cast<int>(i);
    }
    return static_cast<int>(Frames.size()) - 1;
}

const Sprite* AnimationClip::SpriteOf(int frame) const {
    if (frame < 0 || frame >= static_cast<int>(Frames.size())) return nullptr;
    // Not cached: the library may be cleared and refilled (tests do), which frees its sprites.
    const Sprite* sprite = SpriteLibrary::Find(Frames[frame].SpriteName);
    if (!sprite) {
        // Shared by all clips, so a missing name is logged once even when several clips use it.
        static std::unordered_set<std::string> reported;
        if (reported.insert(Frames[frame].SpriteName).second)
            Log::Warning("clip \"" + Name + "\" shows sprite \"" + Frames[frame].SpriteName + "\", which does not exist");
    }
    return sprite;
}

void AnimationClip::Read(AnimationClip& clip, const AssetReader& r) {
    std::string stem = std::filesystem::path(r.File()).stem().string();
    clip.Name = r.String("name", stem);
    if (clip.Name.empty()) r.Fail("name", "must not be empty");
    clip.Loop = r.Bool("loop", true);
    clip.Frames.clear();
    clip.Events.clear();
    const Json& raw = r.Raw();
    if (!raw.contains("frames")) r.Fail("frames", "missing (a list of sprite names or frames is required)");
    const Json& frames = raw["frames"];
    if (!frames.is_array() || frames.empty()) r.Fail("frames", "expected a non-empty list");
    // The first entry decides the form of the whole list: plain names share one frameDuration,
    // objects carry their own.
    if (frames[0].is_string()) {
        float duration = r.Float("frameDuration");
        if (duration <= 0) r.Fail("frameDuration", "must be above 0");
        for (auto& name : r.StringArray("frames", true)) clip.Frames.push_back({name, duration});
    } else {
        for (auto& f : r.Children("frames", true)) {
            Frame frame{f.String("sprite"), f.Float("duration")};
            if (frame.Duration <= 0) f.Fail("duration", "must be above 0");
            clip.Frames.push_back(std::move(frame));
        }
    }
    // The length is needed now to check event times. The second call below sorts the events once
    // they are read.
    clip.Finish();
    for (auto& e : r.Children("events")) {
        Event ev{e.Float("time"), e.String("method")};
        // The small tolerance accepts an event placed at the very end when summing the float
        // durations came out slightly short.
        if (ev.Time < 0 || ev.Time > clip.Length() + 1e-5f)
            e.Fail("time", "must lie within the clip (0 to " + std::to_string(clip.Length()) + " s)");
        if (ev.Method.empty()) e.Fail("method", "must not be empty");
        clip.Events.push_back(std::move(ev));
    }
    clip.Finish();
}

const AnimationClip* AnimationClip::TryLoad(const std::string& path) {
    std::string file = path.ends_with(".json") ? path : path + ".json";
    // The error_code form makes a missing file a plain null instead of an exception. A file that
    // exists goes through Assets::Get.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(Assets::PathOf(file), ec)) return nullptr;
    return &Assets::Get<AnimationClip>(file);
}

}  // namespace eng
