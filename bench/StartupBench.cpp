#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The program under test: the one built with this benchmark, or CAVEBOUND_EXE (to time another build).
std::string Program() {
    if (const char* exe = std::getenv("CAVEBOUND_EXE")) return exe;
    return CAVEBOUND_EXE;
}

// One run of the program; empty when it went well, else what went wrong.
std::string Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return "cannot start " + args[0];
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return "lost track of " + args[0];
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
    if (WIFSIGNALED(status)) return args[0] + " died of signal " + std::to_string(WTERMSIG(status));
    return args[0] + " exited with " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

// From the start of a fresh process to the first frame of a cave level, headless: reading the
// designer data and the art, the start scene, the level with its cave, stones and player, one frame.
// The process's exit is counted too, so this is a little above the time to the first frame.
static void BM_StartToFirstCaveFrame(benchmark::State& state) {
    auto data = std::filesystem::temp_directory_path() / ("cavebound-startup-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(data);
    const std::vector<std::string> args = {Program(), "--headless", "--scene", "2", "--frames", "1",
                                           "--seed", "1", "--data-dir", data.string()};
    for (auto _ : state)
        if (std::string error = Run(args); !error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}
BENCHMARK(BM_StartToFirstCaveFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

BENCHMARK_MAIN();
