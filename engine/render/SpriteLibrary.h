#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace eng {

// Every sprite by name ("player_idle_0", or "player_idle" for its first frame), read from the text
// files of assets/sprites at start. Sprites live until the program ends, so renderers keep plain
// pointers to them.
class SpriteLibrary {
public:
    // Reads every *.txt of the folder, in name order. Throws SpriteFormatError for a malformed file
    // and std::runtime_error for a name two files define.
    static void LoadFolder(const std::filesystem::path& folder);
    static void LoadFile(const std::filesystem::path& file);
    static void LoadText(const std::string& text, const std::string& fileName);
    // The assets' sprites folder, once; lookups call it, the program calls it at start to fail early.
    static void EnsureLoaded();
    // Parses a sheet as LoadText does (throwing the same errors) and returns how many sprites it
    // holds. The result is kept for the next LoadText of the same text, so checking the sheets at
    // start and loading them afterwards parses each once.
    static size_t Check(const std::string& text, const std::string& fileName);

    // Adds a sprite made in code under its name (and returns the kept copy).
    static const Sprite& Add(Sprite sprite);

    // Null when no sprite has the name.
    static const Sprite* Find(const std::string& name);
    // Throws std::runtime_error naming the sprite when there is none.
    static const Sprite& Get(const std::string& name);
    // Frames name_0, name_1, ... for as long as they exist.
    static std::vector<const Sprite*> Frames(const std::string& baseName);
    static std::vector<std::string> Names();

    // Forgets everything and stops the lazy load of the assets' sprites (tests fill it themselves).
    // Pointers handed out before become invalid.
    static void Clear();

private:
    struct Entry {
        std::shared_ptr<Sprite> SpriteRef;
        std::string File;
    };
    static void Put(const std::string& name, std::shared_ptr<Sprite> sprite, const std::string& file);
    static std::map<std::string, Entry>& Entries();
    // Sheets checked but not loaded yet, by their text.
    static std::map<std::string, std::vector<Sprite>>& Checked();
    static inline bool _defaultLoaded = false;
};

}  // namespace eng
