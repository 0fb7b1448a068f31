#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The program under test: the one built with this benchmark, or CAVEBOUND_EXE (to time another build).
std::string Program() {
    if (const char* exe = std::getenv("CAVEBOUND_EXE")) return exe;
    return CAVEBOUND_EXE;
}

struct Timing {
    double ToMarker = 0;  // seconds from the start until the program logged the marker line
    double Total = 0;     // until it exited
    std::string Error;    // empty when all went well
};

// One run of the program, its log read as it comes.
Timing Run(const std::vector<std::string>& args, const std::string& marker) {
    Timing t;
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return {0, 0, "no pipe"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return {0, 0, "cannot start " + args[0]};
    }
    std::string log;
    bool seen = false;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        log.append(buffer, static_cast<size_t>(n));
        if (!seen && log.find(marker + "\n") != std::string::npos) {
            seen = true;
            t.ToMarker = std::chrono::duration<double>(Clock::now() - start).count();
        }
    }
    close(out[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return {0, 0, "lost track of " + args[0]};
    t.Total = std::chrono::duration<double>(Clock::now() - start).count();
    if (WIFSIGNALED(status)) t.Error = args[0] + " died of signal " + std::to_string(WTERMSIG(status));
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) t.Error = args[0] + " exited with " + std::to_string(WEXITSTATUS(status));
    else if (!seen) t.Error = args[0] + " never logged \"" + marker + "\"";
    return t;
}

}  // namespace

// From the start of a fresh process to the first frame of a cave level, headless: loading the program,
// reading the designer data and the art, the start scene and its frame (at whose end the level
// loads), and the level with its cave, stones, enemies and player, up to its log line
// "scene 2 loaded", which comes right before the level's first frame. The process then runs that
// frame and exits; the whole run is the "total" counter, in seconds.
static void BM_StartToFirstCaveFrame(benchmark::State& state) {
    auto data = std::filesystem::temp_directory_path() / ("cavebound-startup-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(data);
    const std::vector<std::string> args = {Program(), "--headless", "--scene", "2", "--frames", "2",
                                           "--seed", "1", "--data-dir", data.string()};
    double total = 0;
    for (auto _ : state) {
        Timing t = Run(args, "scene 2 loaded");
        if (!t.Error.empty()) {
            state.SkipWithError(t.Error.c_str());
            break;
        }
        state.SetIterationTime(t.ToMarker);
        total += t.Total;
    }
    state.counters["total"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}
BENCHMARK(BM_StartToFirstCaveFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

BENCHMARK_MAIN();
