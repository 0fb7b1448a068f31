#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// The persistent data folder: --data-dir, else $CAVEBOUND_DATA_DIR, else $XDG_DATA_HOME/cavebound,
// else ~/.local/share/cavebound.
class DataFolder {
public:
    static std::filesystem::path Path();
    static void SetOverride(std::optional<std::filesystem::path> path);
    static std::filesystem::path FileAt(const std::string& name) { return Path() / name; }

    static bool Exists(const std::string& name);
    static std::optional<std::string> ReadAll(const std::string& name);
    // Written to a temporary file and renamed over the old one; throws std::runtime_error on failure.
    static void WriteAtomic(const std::string& name, const std::string& bytes);
    static void Append(const std::string& name, const std::string& text);
    static void Delete(const std::string& name);
};

}  // namespace eng
