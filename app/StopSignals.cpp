#include "app/StopSignals.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {
std::atomic<int> g_exitCode{0};
}  // namespace

void StopSignals::Install(Settings settings) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // A shell starts background jobs with SIGINT ignored, and an ignored signal never reaches sigwait.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Waits on its own, so a signal is seen even while the main thread is deep in one long step.
    std::thread([signals, settings] {
        int signal = 0;
        if (sigwait(&signals, &signal) != 0) return;
        g_exitCode = 128 + signal;
        std::fprintf(stderr, "cavebound: %s, stopping\n", signal == SIGINT ? "SIGINT" : "SIGTERM");
        std::this_thread::sleep_for(settings.Grace);
        // Still running: the main thread is stuck in a long step; end here.
        std::fflush(nullptr);
        ::_exit(g_exitCode);
    }).detach();
}

bool StopSignals::Requested() { return g_exitCode != 0; }

int StopSignals::ExitCode() { return g_exitCode; }
