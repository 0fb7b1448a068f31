#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteTextParser.h"

namespace eng {

// The map is built on the first call, so code that runs during static initialisation can already
// use it.
std::map<std::string, SpriteLibrary::Entry>& SpriteLibrary::Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}

std::map<std::string, std::vector<Sprite>>& SpriteLibrary::Checked() {
    static std::map<std::string, std::vector<Sprite>> checked;
    return checked;
}

size_t SpriteLibrary::Check(const std::string& text, const std::string& fileName) {
    auto sprites = SpriteTextParser::Parse(text, fileName);
    size_t count = sprites.size();
    Checked()[text] = std::move(sprites);
    return count;
}

void SpriteLibrary::Put(const std::string& name, std::shared_ptr<Sprite> sprite, const std::string& file) {
    auto& e = Entries();
    if (auto it = e.find(name); it != e.end())
        throw std::runtime_error("sprite '" + name + "' is defined in both " + it->second.File + " and " + file);
    e.emplace(name, Entry{std::move(sprite), file});
}

void SpriteLibrary::LoadText(const std::string& text, const std::string& fileName) {
    // A parse depends on the text alone, so a sheet checked before needs no second one.
    std::vector<Sprite> sprites;
    if (auto kept = Checked().find(text); kept != Checked().end()) {
        sprites = std::move(kept->second);
        Checked().erase(kept);
    } else {
        sprites = SpriteTextParser::Parse(text, fileName);
    }
    // Check every name first, so a clash leaves the library as it was.
    for (auto& s : sprites) {
        auto check = [&](const std::string& n) {
            if (auto it = Entries().find(n); it != Entries().end())
                throw std::runtime_error("sprite '" + n + "' is defined in both " + it->second.File + " and " + fileName);
        };
        check(s.Name);
        if (s.Name.ends_with("_0")) check(s.Name.substr(0, s.Name.size() - 2));
    }
    for (auto& s : sprites) {
        auto kept = std::make_shared<Sprite>(std::move(s));
        Put(kept->Name, kept, fileName);
        // A sprite's bare name is its first frame.
        if (kept->Name.ends_with("_0")) Put(kept->Name.substr(0, kept->Name.size() - 2), kept, fileName);
    }
}

void SpriteLibrary::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read sprite file " + file.string());
    std::ostringstream ss;
    ss << in.rdbuf();
    LoadText(ss.str(), file.string());
}

void SpriteLibrary::LoadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // With the error code, a failed query returns false instead of throwing, so a missing folder
    // costs only a warning.
    if (!std::filesystem::is_directory(folder, ec)) {
        Log::Warning("no sprite folder at " + folder.string());
        return;
    }
    std::vector<std::filesystem::path> files;
    for (auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    // Directory iteration has no specified order; sorting makes the load order, and the file named
    // first in a clash message, repeatable.
    std::sort(files.begin(), files.end());
    for (auto& f : files) LoadFile(f);
}

void SpriteLibrary::EnsureLoaded() {
    if (_defaultLoaded) return;
    // Set before the load, so later lookups do not start it again even when LoadFolder throws.
    _defaultLoaded = true;
    LoadFolder(Assets::Root() / "sprites");
}

// Registers the exact name only: adding "x_0" does not make "x" findable. The word "code" stands
// in for the file name in clash messages.
const Sprite& SpriteLibrary::Add(Sprite sprite) {
    auto kept = std::make_shared<Sprite>(std::move(sprite));
    Put(kept->Name, kept, "code");
    return *kept;
}

const Sprite* SpriteLibrary::Find(const std::string& name) {
    EnsureLoaded();
    auto& e = Entries();
    auto it = e.find(name);
    return it == e.end() ? nullptr : it->second.SpriteRef.get();
}

const Sprite& SpriteLibrary::Get(const std::string& name) {
    if (const Sprite* s = Find(name)) return *s;
    throw std::runtime_error("no sprite named '" + name + "'");
}

std::vector<const Sprite*> SpriteLibrary::Frames(const std::string& baseName) {
    std::vector<const Sprite*> out;
    // Stops at the first gap: with frames 0, 1 and 3 the result holds two sprites, and without a
    // frame 0 it is empty.
    for (int i = 0;; ++i) {
        const Sprite* s = Find(baseName + "_" + std::to_string(i));
        if (!s) break;
        out.push_back(s);
    }
    return out;
}

std::vector<std::string> SpriteLibrary::Names() {
    EnsureLoaded();
    std::vector<std::string> out;
    for (auto& [name, entry] : Entries()) out.push_back(name);
    return out;
}

void SpriteLibrary::Clear() {
    Entries().clear();
    Checked().clear();
    // An emptied library stays empty: tests fill it themselves.
    _defaultLoaded = true;
}

}  // namespace eng
