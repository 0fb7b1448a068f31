/*
 * Finds the data folder and reads, replaces, renames, appends to and deletes files in it by name.
 * The folder is worked out afresh through Path() on each use, so a new override or a changed
 * environment variable counts from the next call. Replacing a file runs through TempFile in a
 * fixed order: Open, Write, the optional hook, RenameTo, then a flush of the folder. The override
 * and the hook are process-wide state.
 */
#include "engine/store/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace eng {
namespace fs = std::filesystem;

namespace {
// A function-local static is built at its first use, so it is ready even when another static's
// constructor asks for the path.
std::optional<fs::path>& Override() {
    static std::optional<fs::path> path;
    return path;
}

DataFolder::ReplaceHook& Hook() {
    static DataFolder::ReplaceHook hook;
    return hook;
}

std::string ErrnoText(int error) { return std::strerror(error); }

// Closes the descriptor and removes the temporary file unless the write got through.
class TempFile {
public:
    explicit TempFile(fs::path path) : _path(std::move(path)) {}
    // A throw from Open, Write, the hook or RenameTo unwinds through here, so WriteAtomic needs no
    // cleanup code of its own.
    ~TempFile() {
        if (_fd >= 0) ::close(_fd);
        if (!_kept) ::unlink(_path.c_str());
    }
    // A copy would close the same descriptor and unlink the same path a second time.
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    void Open(mode_t mode) {
        // A file left by an earlier crash goes first; O_EXCL then never follows a link planted there.
        ::unlink(_path.c_str());
        _fd = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (_fd < 0) Fail("cannot create", errno);
    }
    void Write(const std::string& bytes) {
        size_t done = 0;
        // One write may take only part of the bytes: of 10000 with 4096 taken, the next call
        // offers the remaining 5904.
        while (done < bytes.size()) {
            ssize_t n = ::write(_fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            // A result of 0 sets no errno, so it is reported as a full disk instead of looping
            // forever.
            if (n <= 0) Fail("cannot write", n < 0 ? errno : ENOSPC);
            done += static_cast<size_t>(n);
        }
        if (::fsync(_fd) != 0) Fail("cannot flush", errno);
        int fd = _fd;
        // Cleared before the close, so that the destructor does not close the same descriptor
        // again when Fail throws.
        _fd = -1;
        if (::close(fd) != 0) Fail("cannot close", errno);
    }
    void RenameTo(const fs::path& target) {
        if (::rename(_path.c_str(), target.c_str()) != 0) {
            // Copied first, because building the message may change errno.
            int error = errno;
            throw std::runtime_error("cannot replace " + target.string() + ": " + ErrnoText(error));
        }
        // The temporary name no longer exists, so the destructor has nothing to unlink.
        _kept = true;
    }
    const fs::path& Path() const { return _path; }

private:
    [[noreturn]] void Fail(const char* what, int error) {
        throw std::runtime_error(std::string(what) + " " + _path.string() + ": " + ErrnoText(error));
    }
    fs::path _path;
    int _fd = -1;
    bool _kept = false;
};

// The rename is only on disk once the folder's entry is; a failure here loses nothing that was there.
void FlushFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Local time as eight digits, a dash and six digits: 15 characters, which fit the buffer with the
// terminator.
std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}
}  // namespace

// The first match wins, and a variable that is set but empty counts as unset. With none of them
// usable, the folder is cavebound-data under the current directory.
fs::path DataFolder::Path() {
    if (Override()) return *Override();
    if (const char* d = std::getenv("CAVEBOUND_DATA_DIR"); d && *d) return d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "cavebound";
    if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local/share/cavebound";
    return fs::current_path() / "cavebound-data";
}

void DataFolder::SetOverride(std::optional<fs::path> path) { Override() = std::move(path); }

void DataFolder::SetReplaceHook(ReplaceHook hook) { Hook() = std::move(hook); }

// Follows links, so a dangling link gives false, just as Read calls it missing.
bool DataFolder::Exists(const std::string& name) { return fs::exists(FileAt(name)); }

fs::path DataFolder::ResolveLinks(const fs::path& path) {
    fs::path p = path;
    // As many hops as the system allows before it reports a loop.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        // symlink_status looks at the entry itself, not at what it points to. A path that does not
        // exist is no link either, so it is returned as the end of the chain.
        if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
        fs::path target = fs::read_symlink(p, ec);
        if (ec) return p;
        // A relative target counts from the link's own folder: /a/b/s.json pointing to ../c/t.json
        // gives /a/c/t.json.
        p = target.is_absolute() ? target : (p.parent_path() / target).lexically_normal();
    }
    throw std::runtime_error("too many symbolic links at " + path.string());
}

// An empty file gives an empty string, not nullopt.
std::optional<std::string> DataFolder::ReadAll(const std::string& name) {
    DataFileRead read = Read(name);
    if (read.Status != DataFileRead::Result::Read) return std::nullopt;
    return std::move(read.Bytes);
}

DataFileRead DataFolder::Read(const std::string& name) {
    DataFileRead result;
    fs::path path = FileAt(name);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int error = errno;
        if (error == ENOENT) return result;  // a dangling link counts as missing too
        result.Status = DataFileRead::Result::Unreadable;
        result.Error = ErrnoText(error);
        return result;
    }
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the call before it read anything, so it is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.Status = DataFileRead::Result::Unreadable;
            result.Error = ErrnoText(errno);
            // Bytes from before the error are dropped, so a caller never takes half a file for the
            // whole.
            result.Bytes.clear();
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        result.Bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    result.Status = DataFileRead::Result::Read;
    return result;
}

void DataFolder::WriteAtomic(const std::string& name, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(Path(), ec);
    if (ec) throw std::runtime_error("cannot make the data folder " + Path().string() + ": " + ec.message());
    // Renaming over a link would replace the link itself, so the chain is followed first.
    const fs::path target = ResolveLinks(FileAt(name));
    // Beside the file it replaces, so the rename stays on one file system.
    TempFile temp(target.parent_path() / (target.filename().string() + ".tmp"));
    struct stat old{};
    // A replaced file keeps the permissions it had.
    temp.Open(::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0666);
    temp.Write(bytes);
    // A hook that throws stops the update here, with the target still holding its old bytes.
    if (Hook()) Hook()(temp.Path(), target);
    temp.RenameTo(target);
    FlushFolder(target.parent_path());
}

fs::path DataFolder::MoveAside(const std::string& name, const std::string& reason) {
    const fs::path file = ResolveLinks(FileAt(name));
    const std::string stem = file.filename().string() + "." + reason + "-" + TimeStamp();
    fs::path aside = file.parent_path() / stem;
    // A taken name gets -2, then -3 and so on. symlink_status makes a dangling link count as taken
    // too, since the rename would replace it without notice.
    for (int n = 2; fs::exists(fs::symlink_status(aside)); ++n) aside = file.parent_path() / (stem + "-" + std::to_string(n));
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) throw std::runtime_error("cannot rename " + file.string() + " to " + aside.string() + ": " + ec.message());
    FlushFolder(file.parent_path());
    return aside;
}

// Writes straight into the file, creating it if needed. If the folder could not be made, the open
// fails and that is what throws.
void DataFolder::Append(const std::string& name, const std::string& text) {
    std::error_code ec;
    fs::create_directories(Path(), ec);
    std::ofstream out(FileAt(name), std::ios::binary | std::ios::app);
    if (!out) throw std::runtime_error("cannot append to " + FileAt(name).string());
    out << text;
}

// Errors are ignored, and a missing file is not one. For a symbolic link the link goes and its
// target stays.
void DataFolder::Delete(const std::string& name) {
    std::error_code ec;
    fs::remove(FileAt(name), ec);
}

}  // namespace eng
