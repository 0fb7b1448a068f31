#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {

// What reading a file of the data folder found.
struct DataFileRead {
    enum class Result { Missing, Read, Unreadable };
    Result Status = Result::Missing;
    std::string Bytes;  // when read
    std::string Error;  // why it could not be read
};

// A fault of the data folder that the game cannot work around, worded for the person who can mend it.
class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The persistent data folder: --data-dir, else $CAVEBOUND_DATA_DIR, else $XDG_DATA_HOME/cavebound,
// else ~/.local/share/cavebound.
class DataFolder {
public:
    static std::filesystem::path Path();
    static void SetOverride(std::optional<std::filesystem::path> path);
    static std::filesystem::path FileAt(const std::string& name) { return Path() / name; }

    // Throws DataFolderError unless the folder is there (or can be made), is a folder, and takes a new
    // file with bytes in it (the probe file is removed again whatever happens), and unless every one of
    // `files` that exists is a regular file: a pipe or a device there would block or never end.
    static void CheckUsable(const std::vector<std::string>& files);
    // The probe of CheckUsable for one folder: nothing when a file can be written there, else why.
    static std::optional<std::string> WriteProblem(const std::filesystem::path& folder);

    static bool Exists(const std::string& name);
    // The bytes, or nothing when the file is missing or cannot be read.
    static std::optional<std::string> ReadAll(const std::string& name);
    // Tells a missing file from one that is there but cannot be read. Anything but a regular file
    // (a pipe, a device, a folder) is refused as unreadable without waiting on it.
    static DataFileRead Read(const std::string& name);
    // Written to a temporary file next to the real one, flushed to disk and renamed over it, so the
    // file always holds either the old bytes or the new ones. A symbolic link is written through (the
    // file it points to is replaced, the link stays). Throws std::runtime_error on failure; the
    // temporary file is gone then and the old file is untouched.
    static void WriteAtomic(const std::string& name, const std::string& bytes);
    // Renames the file (the one a link points to) to "<name>.<reason>-<date>-<time>" beside it and
    // returns the new path. Throws std::runtime_error when it cannot.
    static std::filesystem::path MoveAside(const std::string& name, const std::string& reason);
    // Appends to a regular file (made if missing); throws std::runtime_error otherwise.
    static void Append(const std::string& name, const std::string& text);
    // Appends `line` (ending in a line feed) on a line of its own: after a file cut mid-line the line
    // feed the cut took is put back first.
    static void AppendLine(const std::string& name, const std::string& line);
    static void Delete(const std::string& name);

    // Called by WriteAtomic after the temporary file is written and flushed, right before the rename.
    // Tests use it to stand for a crash at that moment. Empty to remove it.
    using ReplaceHook = std::function<void(const std::filesystem::path& temp, const std::filesystem::path& target)>;
    static void SetReplaceHook(ReplaceHook hook);

    // The path a chain of symbolic links ends at (the path itself when it is no link). The end need
    // not exist.
    static std::filesystem::path ResolveLinks(const std::filesystem::path& path);
};

}  // namespace eng
