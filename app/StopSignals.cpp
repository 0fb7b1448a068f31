#include "app/StopSignals.h"

#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {
std::atomic<int> g_exitCode{0};
}  // namespace

void StopSignals::BlockEarly() {
    // The kernel's own call: this runs before the C library and the sanitizers are set up. The
    // kernel's signal set is one 64-bit word.
    unsigned long long mask = (1ull << (SIGINT - 1)) | (1ull << (SIGTERM - 1));
    ::syscall(SYS_rt_sigprocmask, SIG_BLOCK, &mask, nullptr, sizeof mask);
}

void StopSignals::Install(Settings settings) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Blocked first: a signal that arrives from here on waits for sigwait whatever its handling was.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // A shell starts background jobs with SIGINT ignored. Made default while blocked, which keeps a
    // signal already waiting; ignoring would have dropped it.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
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
