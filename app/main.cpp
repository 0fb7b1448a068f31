#include <iostream>

#include "app/Bootstrap.h"
#include "app/Options.h"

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
    if (!Bootstrap(*options)) return 1;
    // The window backend is not part of this build yet: every run is headless.
    StartFirstScene();
    RunHeadless(*options);
    Shutdown(*options);
    return 0;
}
