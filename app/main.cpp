#include <iostream>

#include "app/Bootstrap.h"
#include "app/Options.h"
#include "app/StopSignals.h"
#include "app/WindowRunner.h"

// Before the constructors of the program and of its libraries: from here on no stop signal is lost.
[[gnu::section(".preinit_array"), gnu::used]] static void (*const BlockStopSignals)() = &StopSignals::BlockEarly;

int main(int argc, char** argv) {
    std::string error;
    auto options = ParseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "cavebound: " << error << "\n" << UsageText();
        return 2;
    }
    if (options->Help) {
        std::cout << UsageText();
        return 0;
    }
    // Precedes Bootstrap so that threads started there inherit the blocked signals.
    StopSignals::Install();
    if (!Bootstrap(*options) || !LoadArt()) return StopSignals::Requested() ? StopSignals::ExitCode() : 1;
    int rc = 0;
    if (options->Headless && !options->Screenshot) {
        InstallHeadlessDrawing();
        StartFirstScene();
        StartInputScript(*options);
        RunHeadless(*options);
    } else {
        rc = RunWindow(*options);  // a window, or off screen for a screenshot
    }
    if (!Shutdown(*options)) rc = 1;
    // A stop signal's code takes precedence over rc, even when an output failed.
    return StopSignals::Requested() ? StopSignals::ExitCode() : rc;
}
