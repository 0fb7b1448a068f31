// SIGINT and SIGTERM end the program within a second whatever it is doing, with 130 and 143.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include "app/StopSignals.h"
#include "game/level/CaveGeneration.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Ending {
    int ExitCode = -1;
    double SecondsAfterSignal = 0;
};

// Runs `work` in a child process with the stop signals installed, sends `signal` once the child is
// under way and waits for it to end.
Ending SignalDuring(const std::function<void()>& work, int signal) {
    pid_t child = fork();
    if (child == 0) {
        StopSignals::Install();
        work();
        _exit(99);  // the work ended before the signal
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto sent = Clock::now();
    kill(child, signal);
    int status = 0;
    waitpid(child, &status, 0);
    Ending ending;
    ending.SecondsAfterSignal = std::chrono::duration<double>(Clock::now() - sent).count();
    ending.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    return ending;
}

// A cave this size takes minutes to generate: far longer than the program may take to stop.
void GenerateAHugeCave() {
    game::CaveSettings settings;
    settings.Width = settings.Height = 2500;
    game::CaveGeneration(settings).Generate(1);
}

// A main loop that looks for the request between its short frames.
void RunFramesUntilAsked() {
    while (!StopSignals::Requested()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    _exit(StopSignals::ExitCode() - 100);  // told apart from the end the grace gives
}

TEST(StopSignals, EndTheProgramPromptlyWithTheShellsExitCodes) {
    struct Case {
        const char* what;
        std::function<void()> work;
        int signal;
        int exitCode;
    };
    const Case cases[] = {
        {"SIGINT during a long cave generation", GenerateAHugeCave, SIGINT, 130},
        {"SIGTERM during a long cave generation", GenerateAHugeCave, SIGTERM, 143},
        {"SIGINT seen by the main loop", RunFramesUntilAsked, SIGINT, 30},
        {"SIGTERM seen by the main loop", RunFramesUntilAsked, SIGTERM, 43},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ending ending = SignalDuring(c.work, c.signal);
        EXPECT_EQ(ending.ExitCode, c.exitCode);
        EXPECT_LT(ending.SecondsAfterSignal, 1.0);
    }
}

// A script's background job starts with SIGINT ignored, and the kernel drops an ignored signal unless
// it is blocked. The program blocks both signals before any of its code runs, so a SIGINT that comes
// before the stop handling is set up waits for it and ends the run as soon as it is.
TEST(StopSignals, ASignalBeforeTheHandlingIsKeptEvenWhenItWasIgnored) {
    pid_t child = fork();
    if (child == 0) {
        std::signal(SIGINT, SIG_IGN);
        StopSignals::BlockEarly();
        kill(getpid(), SIGINT);
        StopSignals::Install();
        RunFramesUntilAsked();
        _exit(99);
    }
    // A lost signal would leave the child waiting: it is stopped after a while and the test fails.
    int status = 0;
    for (int i = 0; i < 200 && waitpid(child, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (kill(child, 0) == 0 && waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the early SIGINT was lost";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 30);  // 130 as the main loop reports it here
}

}  // namespace
