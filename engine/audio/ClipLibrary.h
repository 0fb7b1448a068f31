#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

// Clips by name. A clips file is a JSON object {"clips": {name: entry}}, where an entry is either
// {"file": "x.wav"} (next to the clips file) or synthesis settings: a tone ("wave", "frequency", ...)
// or a song ("beat", "voices": [...]).
class ClipLibrary {
public:
    static constexpr const char* DefaultFile = "sounds/clips.json";

    // Reads and makes every clip of the file (relative to the assets root); a clip of the same name is
    // replaced. Throws AssetError naming the file and the clip's field; nothing is added then.
    void LoadFile(const std::string& relative = DefaultFile);
    void Add(std::shared_ptr<AudioClip> clip);

    const AudioClip* Find(const std::string& name) const;
    // Throws std::out_of_range naming the clip when it is not there.
    const AudioClip& Get(const std::string& name) const;
    // A clip set (hit sounds, coin sounds) by names; throws like Get.
    std::vector<const AudioClip*> GetSet(const std::vector<std::string>& names) const;

    bool Has(const std::string& name) const { return _clips.contains(name); }
    size_t Count() const { return _clips.size(); }
    std::vector<std::string> Names() const;
    void Clear() { _clips.clear(); }

    // The game's clips, loaded from DefaultFile on first use. If that load fails it throws, and the
    // next call tries again.
    static ClipLibrary& Shared();

private:
    std::map<std::string, std::shared_ptr<AudioClip>> _clips;
};

}  // namespace eng
