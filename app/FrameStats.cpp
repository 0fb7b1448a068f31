#include "app/FrameStats.h"

#include <time.h>

#include <cstdio>

#include "engine/render/Graphics.h"

double FrameStats::ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void FrameStats::FrameStarted() {
    if (_start < 0) _start = ProcessSeconds();
}

void FrameStats::FrameEnded() {
    ++_frames;
    _lastDraws = eng::Graphics::LastFrameDrawCount();
    _draws += _lastDraws;
    _end = ProcessSeconds();
}

std::string FrameStats::Line() const {
    const double frames = _frames > 0 ? static_cast<double>(_frames) : 1.0;
    const double cpu = _start < 0 ? 0.0 : (_end - _start) * 1000.0 / frames;
    char line[160];
    std::snprintf(line, sizeof line, "draw stats: %ld frames, %.1f draw calls a frame (last %d), %.2f ms of processor time a frame",
                  _frames, static_cast<double>(_draws) / frames, _lastDraws, cpu);
    return line;
}
