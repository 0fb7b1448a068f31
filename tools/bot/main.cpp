// The scripted player as a program: one whole run from a first start, headless, with a fresh data
// folder, its per-level record written as CSV. scripts/balance runs it over many seeds.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/Bootstrap.h"
#include "app/StopSignals.h"
#include "app/WindowRunner.h"
#include "bot/RunPlayer.h"

namespace {

const char* Usage =
    "usage: cavebound-bot --seed S --data-dir DIR [--csv FILE] [--trace] [--scene N] [--levels N]\n"
    "  plays one whole run from a first start (DIR should be new) and writes one CSV row a level\n"
    "  --trace     the player's decisions, as \"bot: ...\" lines among the game's log lines\n"
    "  --scene N   starts at scene N as the game's --scene does, not from a first start\n"
    "  --levels N  ends the run after N levels\n";

}  // namespace

int main(int argc, char** argv) {
    Options options;
    options.Headless = true;
    std::string csv;
    bool trace = false;
    int levels = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "cavebound-bot: " << arg << " needs a value\n" << Usage;
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--seed") {
            options.Seed = std::stoull(value());
        } else if (arg == "--data-dir") {
            options.DataDir = value();
        } else if (arg == "--csv") {
            csv = value();
        } else if (arg == "--trace") {
            trace = true;
        } else if (arg == "--scene") {
            options.Scene = std::stoi(value());
        } else if (arg == "--levels") {
            levels = std::stoi(value());
        } else {
            std::cerr << "cavebound-bot: unknown argument " << arg << "\n" << Usage;
            return 2;
        }
    }
    if (!options.Seed || !options.DataDir) {
        std::cerr << Usage;
        return 2;
    }
    std::filesystem::create_directories(*options.DataDir);
    StopSignals::Install();
    if (!Bootstrap(options) || !LoadArt()) return 1;
    InstallHeadlessDrawing();
    StartFirstScene();

    bot::RunPlayer::Settings settings;
    // On the game log's own stream, so that a decision stands right before what it caused.
    if (trace)
        settings.Trace = [](const std::string& line) {
            std::fprintf(stdout, "bot: %s\n", line.c_str());
            std::fflush(stdout);
        };
    settings.LevelLimit = levels;
    settings.StopRequested = [] { return StopSignals::Requested(); };
    bot::RunPlayer player(settings);
    const bot::RunRecord record = player.Play();
    Shutdown(options);

    std::ofstream file;
    if (!csv.empty()) file.open(csv);
    std::ostream& out = csv.empty() ? std::cout : file;
    out << bot::RunRecord::CsvHeader() << "\n";
    record.WriteCsv(out, *options.Seed);
    std::cerr << "cavebound-bot: seed " << *options.Seed << " " << record.End << " after " << record.Levels.size()
              << " levels, " << int(record.Seconds) << " s of game time\n";
    return out ? 0 : 1;
}
