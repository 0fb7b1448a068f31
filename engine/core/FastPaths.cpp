/*
 * Holds one process-wide switch, read from the environment on first use: unset, empty or exactly
 * "0" leaves it on.
 */
#include "engine/core/FastPaths.h"

#include <cstdlib>
#include <cstring>

namespace eng {

int& FastPaths::State() {
    static int state = [] {
        const char* full = std::getenv("CAVEBOUND_FULL_WORK");
        return full && *full && std::strcmp(full, "0") != 0 ? 0 : 1;
    }();
    return state;
}

bool FastPaths::On() { return State() != 0; }

void FastPaths::Set(bool on) { State() = on ? 1 : 0; }

}  // namespace eng
