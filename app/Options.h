#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

// What the command line asks of the program.
struct Options {
    bool Headless = false;
    std::optional<long> Frames;          // run this many frames, then exit
    std::optional<uint64_t> Seed;        // seed of the global random generator
    std::optional<std::string> DataDir;  // the persistent data folder
    std::optional<int> Scene;            // start at this scene (development)
    std::optional<std::string> DumpMap;  // write the cave grid after the last frame (development)
    std::optional<std::string> Screenshot;  // write the last frame as a PNG
    std::vector<eng::InputStep> InputScript;  // axis values played from the first frame (tests)
    std::vector<eng::KeyPress> KeyScript;     // number keys pressed from the first frame on (tests)
    bool DrawStats = false;  // log the draw calls and processor time a frame at the end
    bool Help = false;
};

// Parses argv; on a bad argument returns nothing and sets `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* UsageText();
