#include "engine/audio/ClipLibrary.h"

#include <filesystem>
#include <stdexcept>

#include "engine/audio/ClipSynthesizer.h"
#include "engine/core/Assets.h"

namespace eng {

void ClipLibrary::LoadFile(const std::string& relative) {
    const Json& json = Assets::LoadJson(relative);
    AssetReader root(json, relative);
    if (!root.Has("clips") || !json["clips"].is_object()) root.Fail("clips", "expected an object of clips by name");

    const std::filesystem::path folder = std::filesystem::path(relative).parent_path();
    std::map<std::string, std::shared_ptr<AudioClip>> loaded;
    for (const auto& [name, entry] : json["clips"].items()) {
        std::string path = "clips." + name;
        if (!entry.is_object()) throw AssetError(relative, path, "expected an object");
        AssetReader r(entry, relative, path);
        if (r.Has("file")) {
            std::string file = (folder / r.String("file")).generic_string();
            try {
                loaded[name] = AudioClip::LoadWav(Assets::PathOf(file), name);
            } catch (const AudioClipError& e) {
                r.Fail("file", e.what());
            }
            if (loaded[name]->Length() > AudioClip::MaxLength)
                r.Fail("file", "lasts " + NumberText(loaded[name]->Length()) + " s; a clip may last at most " +
                                   NumberText(AudioClip::MaxLength) + " s");
        } else if (r.Has("voices")) {
            loaded[name] = ClipSynthesizer::Song(name, SongSettings::Read(r));
        } else if (r.Has("wave")) {
            loaded[name] = ClipSynthesizer::Tone(name, ToneSettings::Read(r));
        } else {
            r.Fail("file", "a clip needs a \"file\", a \"wave\" (a tone) or \"voices\" (a song)");
        }
    }
    for (auto& [name, clip] : loaded) _clips[name] = std::move(clip);
}

void ClipLibrary::Add(std::shared_ptr<AudioClip> clip) {
    if (!clip) return;
    std::string name = clip->Name();
    _clips[name] = std::move(clip);
}

const AudioClip* ClipLibrary::Find(const std::string& name) const {
    auto it = _clips.find(name);
    return it == _clips.end() ? nullptr : it->second.get();
}

const AudioClip& ClipLibrary::Get(const std::string& name) const {
    if (auto* clip = Find(name)) return *clip;
    throw std::out_of_range("no sound clip named '" + name + "'");
}

// Keeps the order and any duplicates of the names, so out[i] belongs to names[i].
std::vector<const AudioClip*> ClipLibrary::GetSet(const std::vector<std::string>& names) const {
    std::vector<const AudioClip*> out;
    out.reserve(names.size());
    for (const auto& n : names) out.push_back(&Get(n));
    return out;
}

std::vector<std::string> ClipLibrary::Names() const {
    std::vector<std::string> out;
    for (auto& [name, clip] : _clips) out.push_back(name);
    return out;
}

ClipLibrary& ClipLibrary::Shared() {
    static ClipLibrary library;
    static bool loaded = false;
    if (!loaded) {
        library.LoadFile(DefaultFile);
        // Set only after the load returns; an exception skips it, which is what makes the next
        // call load again.
        loaded = true;
    }
    return library;
}

}  // namespace eng
