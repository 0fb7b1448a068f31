#pragma once
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"

namespace eng {

// A sprite animation: frames shown one after another for their durations, looping or holding the last,
// and events that call a method by name on the object when the clip passes their time.
class AnimationClip {
public:
    struct Frame {
        std::string SpriteName;
        float Duration = 0;
    };
    struct Event {
        float Time = 0;
        std::string Method;
    };

    std::string Name;
    bool Loop = true;
    std::vector<Frame> Frames;
    std::vector<Event> Events;  // sorted by time

    float Length() const { return _length; }
    // The frame showing at `time` seconds into the clip (the last one from the end on).
    int FrameAt(float time) const;
    // The frame's sprite, looked up by name in the SpriteLibrary; null (logged once) when it has none.
    const Sprite* SpriteOf(int frame) const;

    // From JSON: {"name", "loop", "frames": ["a", "b"] with "frameDuration", or [{"sprite", "duration"}],
    // "events": [{"time", "method"}]}. A clip file without a name is named after the file.
    static void Read(AnimationClip& clip, const AssetReader& reader);
    // Recomputes the length and sorts the events after the fields were set by hand.
    void Finish();
    // The clip stored at `path` under the assets folder, or null when there is no such file.
    static const AnimationClip* TryLoad(const std::string& path);

private:
    float _length = 0;
};

}  // namespace eng
