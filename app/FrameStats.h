#pragma once
#include <string>

// What --draw-stats logs at the end of a run: the frames run, the draw calls a frame (the mean and the
// last frame's) and the processor time a frame (all the program's threads, the frame loop's share and
// the drawing's, from the first frame to the last).
class FrameStats {
public:
    void FrameStarted();
    void FrameEnded();
    // "draw stats: 600 frames, 61.2 draw calls a frame (last 60), 2.31 ms of processor time a frame".
    std::string Line() const;

private:
    static double ProcessSeconds();

    long _frames = 0;
    long _draws = 0;
    int _lastDraws = 0;
    double _start = -1;
    double _end = 0;
};
