#include "app/SdlEventPump.h"

#include <SDL.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace {

bool KeyOf(SDL_Keycode code, eng::Key& key) {
    switch (code) {
        case SDLK_w: key = eng::Key::W; return true;
        case SDLK_a: key = eng::Key::A; return true;
        case SDLK_s: key = eng::Key::S; return true;
        case SDLK_d: key = eng::Key::D; return true;
        case SDLK_UP: key = eng::Key::Up; return true;
        case SDLK_DOWN: key = eng::Key::Down; return true;
        case SDLK_LEFT: key = eng::Key::Left; return true;
        case SDLK_RIGHT: key = eng::Key::Right; return true;
        case SDLK_1: case SDLK_KP_1: key = eng::Key::Alpha1; return true;
        case SDLK_2: case SDLK_KP_2: key = eng::Key::Alpha2; return true;
        case SDLK_3: case SDLK_KP_3: key = eng::Key::Alpha3; return true;
        case SDLK_e: key = eng::Key::E; return true;
        case SDLK_q: key = eng::Key::Q; return true;
        case SDLK_RETURN: case SDLK_KP_ENTER: key = eng::Key::Enter; return true;
        case SDLK_SPACE: key = eng::Key::Space; return true;
        case SDLK_ESCAPE: key = eng::Key::Escape; return true;
        case SDLK_p: key = eng::Key::P; return true;
        default: return false;
    }
}

bool PadKeyOf(Uint8 button, eng::Key& key) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: key = eng::Key::PadA; return true;
        case SDL_CONTROLLER_BUTTON_B: key = eng::Key::PadB; return true;
        case SDL_CONTROLLER_BUTTON_X: key = eng::Key::PadX; return true;
        case SDL_CONTROLLER_BUTTON_Y: key = eng::Key::PadY; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: key = eng::Key::PadLeftShoulder; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: key = eng::Key::PadRightShoulder; return true;
        case SDL_CONTROLLER_BUTTON_START: key = eng::Key::PadStart; return true;
        case SDL_CONTROLLER_BUTTON_BACK: key = eng::Key::PadBack; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: key = eng::Key::PadDpadUp; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: key = eng::Key::PadDpadDown; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: key = eng::Key::PadDpadLeft; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: key = eng::Key::PadDpadRight; return true;
        default: return false;
    }
}

// Sint16 reaches -32768, one step further than its positive end, and would give slightly less than
// -1 without the fmax.
float StickAxis(Sint16 v) { return std::fmax(-1.0f, v / 32767.0f); }

}  // namespace

SdlEventPump::SdlEventPump() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches come as fingers, not as a second mouse
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    // A failure here is tolerated: the game runs without gamepads, and the flag keeps the
    // destructor from stopping a subsystem that never started.
    _gamepadInit = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlEventPump::~SdlEventPump() {
    // Pads are closed while their subsystem is still running.
    for (auto& [id, pad] : _pads) SDL_GameControllerClose(pad);
    if (_gamepadInit) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// A finger keeps its number until it lifts. Numbers are not reused: if fingers 1 and 2 are down
// and 1 lifts, the next touch becomes 3.
int SdlEventPump::PointerFor(int64_t finger) {
    auto it = _fingers.find(finger);
    if (it != _fingers.end()) return it->second;
    return _fingers[finger] = _nextFinger++;
}

bool SdlEventPump::Pump() {
    // Mouse positions come in window points; the interface works in renderer pixels (HiDPI screens).
    if (SDL_Window* w = SDL_GetMouseFocus()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        // Avoids dividing by zero; the previous scale then stays in force. A window 1280 points
        // wide drawn at 2560 pixels gives a scale of 2, so a click at x 100 becomes 200.
        if (ww > 0 && wh > 0) {
            _pixelScaleX = static_cast<float>(eng::Screen::Width()) / ww;
            _pixelScaleY = static_cast<float>(eng::Screen::Height()) / wh;
        }
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    return !_quit;
}

void SdlEventPump::Handle(const SDL_Event& e) {
    using eng::Input;
    const float w = static_cast<float>(eng::Screen::Width()), h = static_cast<float>(eng::Screen::Height());
    switch (e.type) {
        case SDL_QUIT: _quit = true; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            eng::Key key;
            if (!e.key.repeat && KeyOf(e.key.keysym.sym, key)) Input::SetKeyDown(key, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Keys released while another window has the focus would stay held.
                Input::ReleaseKeys();
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                _pads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = _pads.find(e.cdevice.which); it != _pads.end()) {
                SDL_GameControllerClose(it->second);
                _pads.erase(it);
                Input::SetGamepadStick({0, 0});
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            eng::Key key;
            if (PadKeyOf(e.cbutton.button, key)) Input::SetKeyDown(key, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                if (auto it = _pads.find(e.caxis.which); it != _pads.end()) {
                    SDL_GameController* pad = it->second;
                    float x = StickAxis(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
                    float y = StickAxis(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
                    Input::SetGamepadStick({x, -y});  // the stick's y grows downwards
                }
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Input::PointerDown(0, {e.button.x * _pixelScaleX, e.button.y * _pixelScaleY});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                Input::PointerMove(0, {e.motion.x * _pixelScaleX, e.motion.y * _pixelScaleY});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                Input::PointerMove(0, {e.button.x * _pixelScaleX, e.button.y * _pixelScaleY});
                Input::PointerUp(0);
            }
            break;
        case SDL_FINGERDOWN: Input::PointerDown(PointerFor(e.tfinger.fingerId), {e.tfinger.x * w, e.tfinger.y * h}); break;
        case SDL_FINGERMOTION: Input::PointerMove(PointerFor(e.tfinger.fingerId), {e.tfinger.x * w, e.tfinger.y * h}); break;
        case SDL_FINGERUP: {
            int id = PointerFor(e.tfinger.fingerId);
            Input::PointerMove(id, {e.tfinger.x * w, e.tfinger.y * h});
            Input::PointerUp(id);
            _fingers.erase(e.tfinger.fingerId);
            break;
        }
        default: break;
    }
}
