#pragma once

namespace eng {

// The engine skips work whose outcome it already knows: objects with nothing to do in a frame phase,
// colliders that did not move, draws that nothing shows, clips that nobody plays, path-finding cells
// that nothing touched. With CAVEBOUND_FULL_WORK=1 in the environment it does all of that work again,
// every time, the way a plain engine would; a run must come out the same either way (the replay test
// compares the two).
class FastPaths {
public:
    static bool On();
    // For tests; the environment is read once otherwise.
    static void Set(bool on);

private:
    static int& State();
};

}  // namespace eng
