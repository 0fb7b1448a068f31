#include "engine/core/AssetCatalog.h"

#include <algorithm>
#include <filesystem>
#include <new>

namespace eng {
namespace fs = std::filesystem;

AssetCatalog& AssetCatalog::Folder(std::string folder, std::string extension, Loader load) {
    _entries.push_back({std::move(folder), std::move(extension), std::move(load), true, nullptr});
    return *this;
}

AssetCatalog& AssetCatalog::File(std::string file, Loader load) {
    _entries.push_back({std::move(file), "", std::move(load), false, nullptr});
    return *this;
}

AssetCatalog& AssetCatalog::Documentation(std::string file) {
    // The empty loader makes ValidateAll pass over the file, but its path still claims it, both
    // against a folder entry and in Unclaimed.
    _entries.push_back({std::move(file), "", nullptr, false, nullptr});
    return *this;
}

AssetCatalog& AssetCatalog::Check(std::string what, std::function<void()> check) {
    Entry entry;
    entry.Path = std::move(what);
    entry.Check = std::move(check);
    _entries.push_back(std::move(entry));
    return *this;
}

bool AssetCatalog::ClaimedByFileEntry(const std::string& file) const {
    // Checks are left out because their Path is a label that could happen to equal a file name.
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& e) { return !e.IsFolder && !e.Check && e.Path == file; });
}

std::vector<std::string> AssetCatalog::FilesOf(const Entry& entry) const {
    // Whether a single file exists is left to its loader to find out.
    if (!entry.IsFolder) return {entry.Path};
    std::error_code ec;
    fs::path folder = Assets::PathOf(entry.Path);
    if (!fs::is_directory(folder, ec)) throw AssetError(entry.Path, "", "the folder " + folder.string() + " is missing");
    std::vector<std::string> files;
    for (const auto& item : fs::directory_iterator(folder, ec)) {
        // The extension includes the dot and is compared case-sensitively, so ".JSON" does not
        // match ".json".
        if (!item.is_regular_file() || item.path().extension() != entry.Extension) continue;
        // Forward slashes on every platform let the name match the paths given to the catalog.
        std::string file = (fs::path(entry.Path) / item.path().filename()).generic_string();
        if (!ClaimedByFileEntry(file)) files.push_back(file);
    }
    // Directory order is unspecified; sorting makes the first error and the returned list
    // repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

namespace {
// Runs one step; anything but an AssetError is reported against `file`.
template <class F>
void Attributed(const std::string& file, F&& step) {
    try {
        step();
    } catch (const AssetError&) {
        throw;
    } catch (const std::bad_alloc&) {
        // Every count and length the readers know is bounded; this is one they do not.
        throw AssetError(file, "", "asks for more memory than there is (a count or a length in it far too large)");
    } catch (const std::exception& e) {
        throw AssetError(file, "", e.what());
    }
}
}  // namespace

std::vector<std::string> AssetCatalog::ValidateAll() const {
    std::vector<std::string> read;
    for (const Entry& entry : _entries) {
        if (entry.Check) {
            Attributed(entry.Path, entry.Check);
            continue;
        }
        if (!entry.Load) continue;
        for (const std::string& file : FilesOf(entry)) {
            Attributed(file, [&] { entry.Load(file); });
            read.push_back(file);
        }
    }
    return read;
}

std::vector<std::string> AssetCatalog::Unclaimed() const {
    std::vector<std::string> out;
    std::error_code ec;
    const fs::path root = Assets::Root();
    // An iteration error ends the walk without throwing, and a root that cannot be opened gives an
    // empty list.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        fs::path relative = it->path().lexically_relative(root);
        std::string file = relative.generic_string();
        std::string folder = relative.parent_path().generic_string();
        bool claimed = std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) {
            if (e.Check) return false;
            // The parent folder must be equal, not just a prefix: an entry for "weapons" does not
            // claim "weapons/old/Pistol.json".
            return e.IsFolder ? e.Path == folder && relative.extension() == e.Extension : e.Path == file;
        });
        if (!claimed) out.push_back(file);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace eng
