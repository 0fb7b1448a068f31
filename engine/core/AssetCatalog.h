#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace eng {

// The designer data a program checks when it starts: each kind of asset is one entry naming its
// folder or file and the loader that reads and validates one file. ValidateAll reads every file of
// every kind and runs the checks, all in the order they were added (add first what later kinds refer
// to), so a bad file stops the start with its file and field named instead of half-building a scene.
//
//   catalog.Folder<WeaponLoot>("weapons");                          // every *.json directly inside
//   catalog.File<LevelsConfig>("levels/LevelsConfig.json");         // one file; wins over its folder
//   catalog.Folder("sprites", ".txt", [](const std::string& file) { ... throw AssetError ... });
//   catalog.Check("levels", [] { ... });                            // after the kinds added before it
class AssetCatalog {
public:
    // Reads and validates one file, named relative to the assets root ("weapons/Pistol.json");
    // throws AssetError naming the file and field. Other exceptions are reported against the file.
    using Loader = std::function<void(const std::string& file)>;

    // Every file with the extension directly in the folder (not in its subfolders). A missing
    // folder is an error; an empty one is not.
    AssetCatalog& Folder(std::string folder, std::string extension, Loader load);
    // A JSON data asset type read through the registry (Assets::Get<T>), then `check`ed if given.
    template <class T>
    AssetCatalog& Folder(std::string folder, std::function<void(const T&, const std::string& file)> check = {}) {
        return Folder(std::move(folder), ".json", Reader<T>(std::move(check)));
    }
    // One file; it is read by this entry rather than by the entry of its folder.
    AssetCatalog& File(std::string file, Loader load);
    template <class T>
    AssetCatalog& File(std::string file, std::function<void(const T&, const std::string& file)> check = {}) {
        return File(std::move(file), Reader<T>(std::move(check)));
    }
    // A file shipped for people (a README); nothing reads it.
    AssetCatalog& Documentation(std::string file);
    // A check across files, run after the kinds added before it. `what` names the files it is about.
    AssetCatalog& Check(std::string what, std::function<void()> check);

    // Reads every file; throws the first AssetError. Returns the files read, in order.
    std::vector<std::string> ValidateAll() const;
    // Files below the assets root that no entry claims: shipped data nothing would read.
    std::vector<std::string> Unclaimed() const;

private:
    struct Entry {
        std::string Path;       // folder or file, relative to the root
        std::string Extension;  // folders only
        Loader Load;            // empty for documentation
        bool IsFolder = false;
        std::function<void()> Check;  // a check stands in the list with no path
    };
    template <class T>
    static Loader Reader(std::function<void(const T&, const std::string& file)> check) {
        return [check = std::move(check)](const std::string& file) {
            const T& asset = Assets::Get<T>(file);
            if (check) check(asset, file);
        };
    }
    std::vector<std::string> FilesOf(const Entry& entry) const;
    bool ClaimedByFileEntry(const std::string& file) const;
    std::vector<Entry> _entries;
};

}  // namespace eng
