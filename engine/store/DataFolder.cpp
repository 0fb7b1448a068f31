#include "engine/store/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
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

// "a named pipe", "a folder": what stands where a regular file should.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Less free space than this, and the next saves would fail: a settings file, two save files, some events.
constexpr unsigned long long MinFreeBytes = 64 * 1024;

const std::string OtherFolder = "give another folder with --data-dir or CAVEBOUND_DATA_DIR";

// Opens without waiting (a pipe without a writer would block an ordinary open) and refuses anything but
// a regular file. -1 with errno set on failure; EINVAL and `kind` filled for a file of another kind.
int OpenRegular(const fs::path& path, int flags, std::string& kind) {
    int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        int error = errno;
        struct stat st{};
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) kind = KindOf(st.st_mode);  // a folder: EISDIR
        errno = error;
        return -1;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        kind = KindOf(st.st_mode);
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    // Back to ordinary reads and writes for a regular file.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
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

std::optional<std::string> DataFolder::WriteProblem(const fs::path& folder) {
    // A name of its own, so that two programs probing one folder do not meet.
    const fs::path probe = folder / (".cavebound-probe-" + std::to_string(::getpid()));
    int error = 0;
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = errno;
    } else {
        // About the size of the settings file. Not flushed (that would cost every start a disk wait):
        // a file system that puts off its allocation is asked for its free space below instead.
        const std::string bytes(4096, ' ');
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) error = errno;
        else if (static_cast<size_t>(n) < bytes.size()) error = ENOSPC;
        if (::close(fd) != 0 && !error) error = errno;
        ::unlink(probe.c_str());
        struct statvfs space{};
        if (!error && ::statvfs(folder.c_str(), &space) == 0 && space.f_blocks > 0 &&
            static_cast<unsigned long long>(space.f_bavail) * space.f_frsize < MinFreeBytes)
            error = ENOSPC;
    }
    if (!error) return std::nullopt;
    const std::string why = " (" + ErrnoText(error) + ")";
    if (error == ENOSPC || error == EDQUOT)
        return "the disk of the data folder " + folder.string() + " is full" + why + ": free some space, or " + OtherFolder;
    if (error == EROFS || error == EACCES || error == EPERM)
        return "the data folder " + folder.string() + " cannot be written" + why + ": make it writable, or " + OtherFolder;
    return "the data folder " + folder.string() + " takes no file" + why + ": " + OtherFolder;
}

void DataFolder::CheckUsable(const std::vector<std::string>& files) {
    const fs::path folder = Path();
    std::error_code ec;
    struct stat st{};
    const bool there = ::stat(folder.c_str(), &st) == 0;
    if (there && !S_ISDIR(st.st_mode))
        throw DataFolderError("the data folder " + folder.string() + " is " +
                              (S_ISREG(st.st_mode) ? std::string("a file") : KindOf(st.st_mode)) +
                              ", not a folder: move it away, or " + OtherFolder);
    if (!there) {
        fs::create_directories(folder, ec);
        if (ec) throw DataFolderError("cannot make the data folder " + folder.string() + " (" + ec.message() + "): " + OtherFolder);
    }
    if (auto problem = WriteProblem(folder)) throw DataFolderError(*problem);
    for (const std::string& name : files) {
        if (::stat(FileAt(name).c_str(), &st) != 0 || S_ISREG(st.st_mode)) continue;
        throw DataFolderError(FileAt(name).string() + " is " + KindOf(st.st_mode) +
                              ", not a regular file: the game keeps its " + name + " there; move it away, or " + OtherFolder);
    }
}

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
    std::string kind;
    int fd = OpenRegular(path, O_RDONLY, kind);
    if (fd < 0) {
        int error = errno;
        if (error == ENOENT) return result;  // a dangling link counts as missing too
        result.Status = DataFileRead::Result::Unreadable;
        result.Error = kind.empty() ? ErrnoText(error) : kind + ", not a regular file";
        return result;
    }
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.Status = DataFileRead::Result::Unreadable;
            result.Error = ErrnoText(errno);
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

namespace {
void AppendTo(const fs::path& path, const std::string& text, bool ownLine) {
    std::string kind;
    int fd = OpenRegular(path, O_RDWR | O_APPEND | O_CREAT, kind);
    if (fd < 0) {
        int error = errno;
        throw std::runtime_error("cannot append to " + path.string() + ": " +
                                 (kind.empty() ? ErrnoText(error) : kind + ", not a regular file"));
    }
    std::string bytes = text;
    if (ownLine) {
        struct stat st{};
        char last = '\n';
        if (::fstat(fd, &st) == 0 && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n')
            bytes.insert(bytes.begin(), '\n');
    }
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int error = n < 0 ? errno : ENOSPC;
            ::close(fd);
            throw std::runtime_error("cannot append to " + path.string() + ": " + ErrnoText(error));
        }
        done += static_cast<size_t>(n);
    }
    ::close(fd);
}
}  // namespace

void DataFolder::Append(const std::string& name, const std::string& text) {
    std::error_code ec;
    fs::create_directories(Path(), ec);
    AppendTo(FileAt(name), text, false);
}

void DataFolder::AppendLine(const std::string& name, const std::string& line) {
    std::error_code ec;
    fs::create_directories(Path(), ec);
    AppendTo(FileAt(name), line, true);
}

// Errors are ignored, and a missing file is not one. For a symbolic link the link goes and its
// target stays.
void DataFolder::Delete(const std::string& name) {
    std::error_code ec;
    fs::remove(FileAt(name), ec);
}

}  // namespace eng
