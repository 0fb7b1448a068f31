// The window's events as the pump hands them to the input module: SDL's own events, pushed onto its
// queue, come out as the game's keys and actions.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "app/SdlEventPump.h"
#include "engine/input/Input.h"

namespace {

class SdlEventPumpTest : public ::testing::Test {
protected:
    SdlEventPump pump;
    std::vector<eng::Action> actions;
    eng::Connection connection;

    SdlEventPumpTest() {
        eng::Input::Reset();
        connection = eng::Input::ActionPressed().Add([this](eng::Action a) { actions.push_back(a); });
    }
    ~SdlEventPumpTest() override {
        connection.Remove();
        eng::Input::Reset();
    }
    void Key(SDL_Keycode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = code;
        SDL_PushEvent(&e);
    }
    void PadButton(SDL_GameControllerButton button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = static_cast<Uint8>(button);
        SDL_PushEvent(&e);
    }
};

TEST_F(SdlEventPumpTest, KeysAndPadButtonsBecomeTheGamesActions) {
    using eng::Action;
    struct Case {
        SDL_Keycode key;
        SDL_GameControllerButton button;  // used when key is 0
        std::vector<Action> actions;
    } cases[] = {
        {SDLK_e, {}, {Action::Interact}},
        {SDLK_q, {}, {Action::Ability}},
        {SDLK_RETURN, {}, {Action::Confirm}},
        {SDLK_KP_ENTER, {}, {Action::Confirm}},
        {SDLK_SPACE, {}, {Action::Confirm}},
        {SDLK_ESCAPE, {}, {Action::Pause}},
        {SDLK_p, {}, {Action::Pause}},
        {SDLK_3, {}, {Action::Slot3}},
        {SDLK_LEFT, {}, {Action::Left}},
        {0, SDL_CONTROLLER_BUTTON_A, {Action::Interact, Action::Confirm}},
        {0, SDL_CONTROLLER_BUTTON_X, {Action::Ability}},
        {0, SDL_CONTROLLER_BUTTON_B, {Action::Back}},
        {0, SDL_CONTROLLER_BUTTON_START, {Action::Pause}},
        {0, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {Action::PreviousSlot}},
        {0, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {Action::NextSlot}},
        {0, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {Action::Right}},
    };
    for (const Case& c : cases) {
        actions.clear();
        if (c.key) {
            Key(c.key, true);
            Key(c.key, false);
        } else {
            PadButton(c.button, true);
            PadButton(c.button, false);
        }
        pump.Pump();
        EXPECT_EQ(actions, c.actions) << c.key << " " << c.button;
    }
}

TEST_F(SdlEventPumpTest, AHeldPadDpadMovesThePlayer) {
    PadButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    pump.Pump();
    EXPECT_EQ(eng::Input::GetAxis(eng::Axis::Vertical), 1);
    PadButton(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    pump.Pump();
    EXPECT_EQ(eng::Input::GetAxis(eng::Axis::Vertical), 0);
}

}  // namespace
