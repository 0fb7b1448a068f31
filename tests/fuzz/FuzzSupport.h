#pragma once
// Helpers of the fuzz targets: a scratch folder that lives as long as the fuzzing process, on a memory
// file system where there is one, so that targets whose reader takes a file write it quickly.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzzsupport {

// The readers log every fault they meet; a fuzzer meets millions.
inline const bool QuietLog = (eng::Log::SetQuiet(true), true);

inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path path = [] {
        std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        auto dir = base / ("cavebound-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // Removed when the fuzzer ends (also after a crash report: the inputs are kept by libFuzzer).
        static struct Cleanup {
            std::filesystem::path dir;
            ~Cleanup() {
                std::error_code ec;
                std::filesystem::remove_all(dir, ec);
            }
        } cleanup{dir};
        return dir;
    }();
    return path;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzzsupport
