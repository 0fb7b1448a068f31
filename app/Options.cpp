#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
// One finite number and nothing after it.
bool ParseFloat(const std::string& text, float& value) {
    char extra = 0;
    return std::sscanf(text.c_str(), "%f%c", &value, &extra) == 1 && std::isfinite(value);
}

bool ParsePoint(const std::string& text, eng::Vector2& point) {
    float x = 0, y = 0;
    char extra = 0;
    if (std::sscanf(text.c_str(), "%f,%f%c", &x, &y, &extra) != 2) return false;
    if (!std::isfinite(x) || !std::isfinite(y) || !(x >= 0) || !(y >= 0)) return false;
    point = {x, y};
    return true;
}

// "H,V,SECONDS;H,V,SECONDS@X,Y;H,V,SECONDS@X,Y>X2,Y2;...": each axis in [-1, 1], each duration above
// 0; a step may begin with a tap at the screen pixel X,Y (origin top left), each at least 0, or with a
// press there that drags to X2,Y2 and is held until the step ends.
bool ParseInputScript(const std::string& text, std::vector<eng::InputStep>& steps) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        std::string step = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::optional<eng::Vector2> tap;
        std::optional<eng::Vector2> dragTo;
        if (size_t at = step.find('@'); at != std::string::npos) {
            std::string where = step.substr(at + 1);
            eng::Vector2 point{};
            if (size_t to = where.find('>'); to != std::string::npos) {
                if (!ParsePoint(where.substr(to + 1), point)) return false;
                dragTo = point;
                where.erase(to);
            }
            if (!ParsePoint(where, point)) return false;
            tap = point;
            step.erase(at);
        }
        float h = 0, v = 0, seconds = 0;
        char extra = 0;
        if (std::sscanf(step.c_str(), "%f,%f,%f%c", &h, &v, &seconds, &extra) != 3) return false;
        // Comparisons let NaN through; infinity would hold a step for ever.
        if (!std::isfinite(h) || !std::isfinite(v) || !std::isfinite(seconds)) return false;
        if (h < -1 || h > 1 || v < -1 || v > 1 || !(seconds > 0)) return false;
        steps.push_back({seconds, h, v, tap, dragTo});
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return !steps.empty();
}

// "KEY,SECONDS[,HOLD];...": KEY a key's name (1, 2, 3, E, Q, Enter, Space, PadA, ...; see
// Input::KeyNamed), SECONDS from 0 on; with HOLD (above 0) the key stays down that long.
bool ParseKeyScript(const std::string& text, std::vector<eng::KeyPress>& presses) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        std::string press = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        size_t comma = press.find(',');
        if (comma == std::string::npos) return false;
        std::optional<eng::Key> key = eng::Input::KeyNamed(press.substr(0, comma));
        std::string times = press.substr(comma + 1);
        size_t second = times.find(',');
        float seconds = 0, hold = 0;
        if (!key || !ParseFloat(times.substr(0, second), seconds)) return false;
        if (second != std::string::npos && !(ParseFloat(times.substr(second + 1), hold) && hold > 0)) return false;
        if (!(seconds >= 0)) return false;
        presses.push_back({seconds, *key, hold});
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return !presses.empty();
}

// Accepts the text only if from_chars consumes all of it: "12x" stops at the x and fails. Empty
// text, a leading space or '+', and a number too large for T fail as well. A minus sign is read
// for signed types only, so callers with a signed T check for negatives themselves.
template <class T>
bool ParseNumber(const char* text, T& out) {
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

const char* UsageText() {
    return "usage: cavebound [--headless] [--frames N] [--seed S] [--data-dir DIR] [--scene INDEX]\n"
           "                 [--dump-map FILE] [--screenshot FILE] [--input H,V,SECONDS[@X,Y[>X2,Y2]];...]\n"
           "                 [--keys KEY,SECONDS[,HOLD];...] [--draw-stats]\n"
           "  --headless         run without a window or sound, with a fixed frame time\n"
           "  --frames N         run N frames, then exit\n"
           "  --seed S           seed the random generator (a whole run repeats)\n"
           "  --data-dir DIR     keep settings and saves in DIR\n"
           "  --scene INDEX      start at that scene (development)\n"
           "  --dump-map FILE    after the last frame, write the current cave as text (development)\n"
           "  --screenshot FILE  after the last frame, write it as a PNG\n"
           "  --input STEPS      hold the movement axes at H,V for SECONDS, step after step, from the\n"
           "                     first frame on (scripted play for tests), e.g. 1,0,3;0,-1,2; a step\n"
           "                     ending in @X,Y begins with a tap at that pixel (from the top left), one\n"
           "                     ending in @X,Y>X2,Y2 with a press there dragged to X2,Y2 and held\n"
           "  --keys PRESSES     press KEY SECONDS after the first frame (held HOLD seconds if given),\n"
           "                     press after press (scripted play for tests), e.g. 1,0.5;E,2;Enter,4;D,5,1.5\n"
           "                     keys: 1 2 3 E Q Enter Space Escape P W A S D Up Down Left Right, and the\n"
           "                     pad's PadA PadB PadX PadY PadLB PadRB PadStart PadBack PadUp PadDown\n"
           "                     PadLeft PadRight\n"
           "  --draw-stats       at the end, log the draw calls a frame and the processor time a frame\n"
           "                     (in a window or for a screenshot; headless runs draw nothing)\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--headless") {
            o.Headless = true;
        } else if (arg == "--draw-stats") {
            o.DrawStats = true;
        } else if (arg == "--help" || arg == "-h") {
            o.Help = true;
        } else if (arg == "--frames") {
            const char* v = value("--frames");
            long n = 0;
            if (!v) return std::nullopt;
            if (!ParseNumber(v, n) || n < 0) {
                error = "--frames takes a whole number of frames, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
            o.Frames = n;
        } else if (arg == "--seed") {
            const char* v = value("--seed");
            uint64_t s = 0;
            if (!v) return std::nullopt;
            if (!ParseNumber(v, s)) {
                error = "--seed takes a whole number, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
            o.Seed = s;
        } else if (arg == "--data-dir") {
            const char* v = value("--data-dir");
            if (!v) return std::nullopt;
            // An empty name would put the saves in whatever folder the program happens to start in.
            if (!*v) {
                error = "--data-dir needs a folder, not an empty name";
                return std::nullopt;
            }
            o.DataDir = v;
        } else if (arg == "--scene") {
            const char* v = value("--scene");
            int n = 0;
            if (!v) return std::nullopt;
            if (!ParseNumber(v, n) || n < 0) {
                error = "--scene takes a build index, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
            o.Scene = n;
        } else if (arg == "--dump-map") {
            const char* v = value("--dump-map");
            if (!v) return std::nullopt;
            o.DumpMap = v;
        } else if (arg == "--screenshot") {
            const char* v = value("--screenshot");
            if (!v) return std::nullopt;
            o.Screenshot = v;
        } else if (arg == "--input") {
            const char* v = value("--input");
            if (!v) return std::nullopt;
            if (!ParseInputScript(v, o.InputScript)) {
                error = "--input takes steps H,V,SECONDS[@X,Y] separated by ';' (axes in -1..1, seconds above 0, "
                        "tap pixels at least 0), not \"" +
                        std::string(v) + "\"";
                return std::nullopt;
            }
        } else if (arg == "--keys") {
            const char* v = value("--keys");
            if (!v) return std::nullopt;
            if (!ParseKeyScript(v, o.KeyScript)) {
                error = "--keys takes presses KEY,SECONDS[,HOLD] separated by ';' (KEY a key's name such as 1, E, Q, "
                        "Enter or PadA, seconds from 0 on, a hold above 0), not \"" +
                        std::string(v) + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown argument \"" + arg + "\"";
            return std::nullopt;
        }
    }
    return o;
}
