#pragma once
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/GameLoop.h"
#include "engine/render/Graphics.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SdlBackend.h"

namespace testsupport {

// Draws with SDL, in a window when there is a display and off screen otherwise. Empty when it could;
// otherwise why not (a test then skips).
inline std::string UseSdlDrawing() {
    eng::SdlBackend::Options options;
    options.Offscreen = std::getenv("DISPLAY") == nullptr;
    options.Resizable = false;
    std::string error;
    auto backend = eng::SdlBackend::Create(options, error);
    if (!backend) return error.empty() ? "no SDL backend" : error;
    eng::Graphics::SetBackend(std::move(backend));
    return "";
}

// Runs one frame and takes what it drew; with CAVEBOUND_KEEP_FRAMES set, also writes it there as `name`.
inline std::optional<eng::PixelImage> CaptureFrame(const std::string& name, float dt = 1.0f / 60) {
    eng::Graphics::RequestCapture();
    eng::GameLoop::RunFrame(dt);
    auto image = eng::Graphics::TakeCapture();
    if (image)
        if (const char* dir = std::getenv("CAVEBOUND_KEEP_FRAMES")) eng::PngWriter::Write(std::string(dir) + "/" + name, *image);
    return image;
}

}  // namespace testsupport
