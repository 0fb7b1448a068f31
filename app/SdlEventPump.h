#pragma once
#include <cstdint>
#include <map>

union SDL_Event;
struct _SDL_GameController;

// Takes the window's events each frame and feeds the input module: the game's keys (WASD and the
// arrows, 1 2 3, E, Q, Enter, Space, Escape, P), the gamepads' left stick and buttons, the mouse and
// touches as pointers (for the on-screen stick and the interface).
// Pointer positions are renderer pixels from the top left, as Input takes them.
class SdlEventPump {
public:
    SdlEventPump();
    ~SdlEventPump();
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    // Handles every waiting event; false once the window (or a signal) asked to quit.
    bool Pump();

private:
    void Handle(const SDL_Event& e);
    int PointerFor(int64_t finger);
    float _pixelScaleX = 1, _pixelScaleY = 1;
    std::map<int, _SDL_GameController*> _pads;
    std::map<int64_t, int> _fingers;
    int _nextFinger = 1;  // 0 is the mouse
    bool _quit = false;
    bool _gamepadInit = false;
};
