#pragma once
#include <chrono>

// SIGINT and SIGTERM end the program promptly at any time, with the shell's exit codes (130 and 143).
// The main loop sees the request between frames and shuts down in order; if the program is still busy
// after a short grace (a cave generating, data loading), it ends there with the same code. Settings
// are safe either way: every save replaces its file whole.
class StopSignals {
public:
    struct Settings {
        std::chrono::milliseconds Grace{200};
    };
    // Blocks both signals, so that one arriving before Install waits for it instead of being lost:
    // the kernel drops an ignored signal unless it is blocked, and a shell's background job starts
    // with SIGINT ignored. The program calls it before anything else runs (main.cpp).
    static void BlockEarly();
    // Blocks both signals in this thread and every thread started after it, and starts the thread that
    // waits for them. Call once, before any other thread starts.
    static void Install(Settings settings);
    static void Install() { Install(Settings{}); }
    static bool Requested();
    // 128 + the signal's number once one has arrived, else 0.
    static int ExitCode();
};
