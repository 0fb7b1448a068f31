#include "app/WindowRunner.h"

#include <SDL.h>

#include <iostream>
#include <memory>

#include "app/Bootstrap.h"
#include "app/FrameLimiter.h"
#include "app/FrameStats.h"
#include "app/SdlEventPump.h"
#include "app/StopSignals.h"
#include "engine/core/GameLoop.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullBackend.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteTextParser.h"
#include "engine/ui/EventSystem.h"

namespace {

// A screenshot without --frames shows the game one second in.
constexpr long DefaultScreenshotFrames = 60;

bool WriteScreenshot(const std::string& path) {
    auto image = eng::Graphics::TakeCapture();
    if (!image) {
        std::cerr << "cavebound: no frame was captured for " << path << "\n";
        return false;
    }
    try {
        eng::PngWriter::Write(path, *image);
    } catch (const std::exception& e) {
        std::cerr << "cavebound: " << e.what() << "\n";
        return false;
    }
    eng::Log::Info("screenshot written to " + path);
    return true;
}

}  // namespace

bool LoadArt() {
    try {
        eng::SpriteLibrary::EnsureLoaded();
    } catch (const eng::SpriteFormatError& e) {
        std::cerr << "cavebound: bad sprite file: " << e.what() << "\n";
        return false;
    } catch (const std::exception& e) {
        std::cerr << "cavebound: cannot load sprites: " << e.what() << "\n";
        return false;
    }
    return true;
}

void InstallHeadlessDrawing() {
    auto backend = std::make_unique<eng::NullBackend>(1280, 720);
    backend->SetTakesDraws(false);  // nothing shows: the scenes build no draw lists
    eng::Graphics::SetBackend(std::move(backend));
    eng::EventSystem::Install();
}

int RunWindow(const Options& options) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the program's own stop signals stay in charge
    const bool screenshot = options.Screenshot.has_value();
    eng::SdlBackend::Options settings;
    settings.Offscreen = options.Headless;  // only here with a screenshot to take
    std::string error;
    auto backend = eng::SdlBackend::Create(settings, error);
    if (!backend && !settings.Offscreen) {
        if (!screenshot) {
            std::cerr << "cavebound: no display to open a window on (" << error << "); run with --headless\n";
            return 1;
        }
        eng::Log::Info("no display (" + error + "); drawing the screenshot off screen");
        settings.Offscreen = true;
        backend = eng::SdlBackend::Create(settings, error);
    }
    if (!backend) {
        std::cerr << "cavebound: cannot draw: " << error << "\n";
        return 1;
    }
    const bool offscreen = backend->IsOffscreen();
    eng::Graphics::SetBackend(std::move(backend));
    eng::EventSystem::Install();
    SdlEventPump pump;

    StartFirstScene();
    StartInputScript(options);
    long frames = options.Frames ? *options.Frames : (screenshot ? DefaultScreenshotFrames : -1);
    // Screenshots and counted runs step a fixed frame time, so the same flags give the same picture.
    const bool fixedStep = screenshot || options.Frames.has_value() || offscreen;
    FrameLimiter limiter;
    FrameStats stats;
    for (long frame = 0; frames < 0 || frame < frames; ++frame) {
        if (!pump.Pump() || StopSignals::Requested()) break;
        if (screenshot && frame == frames - 1) eng::Graphics::RequestCapture();
        // Screenshot runs go as fast as they can; a watched window keeps the frame rate.
        float dt = screenshot ? 1.0f / 60.0f : limiter.Wait();
        if (options.DrawStats) stats.FrameStarted();
        eng::GameLoop::RunFrame(fixedStep ? 1.0f / 60.0f : dt);
        if (options.DrawStats) stats.FrameEnded();
    }
    if (options.DrawStats) eng::Log::Info(stats.Line());
    int rc = 0;
    if (screenshot && !WriteScreenshot(*options.Screenshot)) rc = 1;
    eng::EventSystem::Uninstall();
    // The window goes before SDL's subsystems do.
    eng::Graphics::SetBackend(nullptr);
    return rc;
}
