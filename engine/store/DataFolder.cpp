#include "engine/store/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace eng {
namespace {
std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> path;
    return path;
}
}  // namespace

std::filesystem::path DataFolder::Path() {
    if (Override()) return *Override();
    if (const char* d = std::getenv("CAVEBOUND_DATA_DIR"); d && *d) return d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "cavebound";
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local/share/cavebound";
    return std::filesystem::current_path() / "cavebound-data";
}

void DataFolder::SetOverride(std::optional<std::filesystem::path> path) { Override() = std::move(path); }

bool DataFolder::Exists(const std::string& name) { return std::filesystem::exists(FileAt(name)); }

std::optional<std::string> DataFolder::ReadAll(const std::string& name) {
    std::ifstream in(FileAt(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void DataFolder::WriteAtomic(const std::string& name, const std::string& bytes) {
    std::filesystem::path dir = Path();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::filesystem::path target = dir / name;
    std::filesystem::path temp = dir / (name + ".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + temp.string());
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) throw std::runtime_error("cannot replace " + target.string() + ": " + ec.message());
}

void DataFolder::Append(const std::string& name, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(Path(), ec);
    std::ofstream out(FileAt(name), std::ios::binary | std::ios::app);
    if (!out) throw std::runtime_error("cannot append to " + FileAt(name).string());
    out << text;
}

void DataFolder::Delete(const std::string& name) {
    std::error_code ec;
    std::filesystem::remove(FileAt(name), ec);
}

}  // namespace eng
