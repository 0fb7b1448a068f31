#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/SceneClock.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/OnScreenJoystick.h"

using namespace eng;

namespace {

class InputTest : public ::testing::Test {
protected:
    // As a member, the clock is built before the constructor body runs Reset and is destroyed
    // after the destructor body, so both resets happen while it exists.
    SceneClock clock;
    InputTest() { Input::Reset(); }
    ~InputTest() override { Input::Reset(); }
    Vector2 Axes() const { return {Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")}; }
    // The stick belongs to the clock's scene, so the reference is good until its object is
    // destroyed.
    OnScreenJoystick& Stick(OnScreenJoystick::Settings s = {}) {
        return clock.Scene().CreateObject("stick").AddComponent<OnScreenJoystick>(s);
    }
};

TEST_F(InputTest, KeyboardCombinations) {
    // The arrays behind the initializer lists live as long as the brace-initialised table itself.
    // A Case copied out of this function would be left with a dangling list.
    struct Case {
        std::initializer_list<Key> keys;
        Vector2 axes;
    } cases[] = {
        {{}, {0, 0}},
        {{Key::D}, {1, 0}},
        {{Key::Left}, {-1, 0}},
        {{Key::A, Key::D}, {0, 0}},          // opposite keys cancel
        {{Key::D, Key::Right}, {1, 0}},      // the same way twice is still 1
        {{Key::Left, Key::D}, {0, 0}},
        {{Key::W, Key::Up}, {0, 1}},
        {{Key::S}, {0, -1}},
        {{Key::W, Key::D}, {1, 1}},          // raw: diagonals are not shortened
        {{Key::Down, Key::A, Key::W}, {-1, 0}},
    };
    for (auto& c : cases) {
        // Keys stay down until they are released, so without this reset each row would add to the
        // keys of the one before.
        Input::Reset();
        for (Key k : c.keys) Input::SetKeyDown(k, true);
        EXPECT_EQ(Axes(), c.axes) << c.keys.size();
    }
    // Builds on the last row of the table, whose keys Down, A and W are still held. Releasing one
    // must not release the others.
    Input::SetKeyDown(Key::W, false);
    EXPECT_FALSE(Input::GetKey(Key::W));
    EXPECT_TRUE(Input::GetKey(Key::A));
}

// The stick is judged by its length. (0.1, -0.1) is about 0.14 long and reads as zero, 0.5 passes
// through without being rescaled, and (1, 1) is about 1.41 long and is cut back to length 1, which
// leaves 0.707 on each axis.
TEST_F(InputTest, GamepadStickDeadZoneAndClamp) {
    struct Case {
        Vector2 raw, axes;
    } cases[] = {
        {{0.1f, -0.1f}, {0, 0}},  // drift
        {{0.5f, 0}, {0.5f, 0}},
        {{0, -0.75f}, {0, -0.75f}},
        {{2, 0}, {1, 0}},
        {{1, 1}, {std::sqrt(0.5f), std::sqrt(0.5f)}},  // kept inside the unit circle
    };
    for (auto& c : cases) {
        Input::SetGamepadStick(c.raw);
        EXPECT_NEAR(Axes().x, c.axes.x, 1e-5);
        EXPECT_NEAR(Axes().y, c.axes.y, 1e-5);
    }
}

// Each axis takes the value with the larger magnitude. For x the key's 1 beats the stick's -0.5,
// while for y no key is down and the stick's 0.3 stays.
TEST_F(InputTest, StrongestSourceWinsEachAxis) {
    Input::SetGamepadStick({-0.5f, 0.3f});
    Input::SetKeyDown(Key::D, true);
    EXPECT_EQ(Axes(), (Vector2{1, 0.3f}));
    // The stick was not set again, so its last value has to come back as soon as the key lets go.
    Input::SetKeyDown(Key::D, false);
    EXPECT_EQ(Axes(), (Vector2{-0.5f, 0.3f}));
}

TEST_F(InputTest, ScriptedStepsRunFrameByFrameAndEnd) {
    // A step is seconds, x and y. With frames of 0.1 s the steps fill 5, 0, 3 and 2 frames.
    Input::PlayScript({{0.5f, 1, 0}, {0, 0.3f, 0.3f}, {0.3f, -0.5f, 1}, {0.2f, 0, -2}});
    EXPECT_EQ(Axes(), (Vector2{}));  // starts with the next frame
    std::vector<Vector2> seen;
    // The steps add up to 1.0 s, or ten frames. The eleventh shows that the axes go back to zero
    // when the script ends.
    for (int i = 0; i < 11; ++i) {
        clock.Frames(1);
        seen.push_back(Axes());
    }
    for (int i = 0; i < 5; ++i) EXPECT_EQ(seen[i], (Vector2{1, 0})) << i;
    for (int i = 5; i < 8; ++i) EXPECT_EQ(seen[i], (Vector2{-0.5f, 1})) << i;  // the empty step is skipped
    for (int i = 8; i < 10; ++i) EXPECT_EQ(seen[i], (Vector2{0, -1})) << i;   // clamped
    EXPECT_EQ(seen[10], (Vector2{}));
    EXPECT_FALSE(Input::IsScriptRunning());
}

TEST_F(InputTest, ScriptRunsOnRealTimeCarriesOverAndCanBeReplaced) {
    Input::PlayScript({{0.5f, 1, 0}, {1, 0, 1}});
    Time::SetTimeScale(0);  // a paused game still takes its scripted input
    // The script's time starts at zero on its first frame, so these two frames stand at 0 and 0.3
    // s, both inside the first step. The third stands at 0.6 s, and the overshoot past 0.5 s
    // counts toward the second step.
    clock.Frames(2, 0.3f);
    EXPECT_EQ(Axes(), (Vector2{1, 0}));
    clock.Frames(1, 0.3f);  // 0.6 s: 0.1 s into the second step
    EXPECT_EQ(Axes(), (Vector2{0, 1}));
    // The new script starts from its own beginning on the next frame, whatever was left of the old
    // one. StopScript below works at once, without a frame in between.
    Input::PlayScript({{1, -1, 0}});
    clock.Frames(1);
    EXPECT_EQ(Axes(), (Vector2{-1, 0}));
    Input::StopScript();
    EXPECT_EQ(Axes(), (Vector2{}));
}

TEST_F(InputTest, AKeyPressIsRaisedOnceUntilTheKeyIsReleased) {
    std::vector<Key> pressed;
    Connection c = Input::KeyPressed().Add([&](Key k) { pressed.push_back(k); });
    Input::SetKeyDown(Key::Alpha2, true);
    Input::SetKeyDown(Key::Alpha2, true);  // held: no second press
    Input::SetKeyDown(Key::Alpha2, false);
    Input::SetKeyDown(Key::Alpha2, true);
    Input::SetKeyDown(Key::Alpha1, false);  // a release alone is no press
    // Two entries from three key-down calls: the first press and the one after the release. The
    // repeat while the key was held and the release of an untouched key add nothing.
    EXPECT_EQ(pressed, (std::vector<Key>{Key::Alpha2, Key::Alpha2}));
    Input::ReleaseKeys();
    EXPECT_FALSE(Input::GetKey(Key::Alpha2));
    EXPECT_EQ(Axes(), (Vector2{}));  // number keys move nothing
    c.Remove();
}

TEST_F(InputTest, ScriptedKeyPressesComeInTimeOrderOnRealTime) {
    std::vector<std::pair<int, Key>> pressed;
    // The listener reads this counter by reference and the loop below counts with it, so each
    // press is stamped with its frame number.
    int frame = 0;
    Connection c = Input::KeyPressed().Add([&](Key k) { pressed.emplace_back(frame, k); });
    // The list is out of order on purpose: Alpha1 at 0 s has to come first. Alpha3 and Alpha2
    // share a time and keep their written order. The frames stand at 0, 0.1, 0.2 and 0.3 s, so the
    // fourth is the first to reach 0.25 s.
    Input::PlayKeyScript({{0.25f, Key::Alpha3}, {0, Key::Alpha1}, {0.25f, Key::Alpha2}});
    EXPECT_TRUE(pressed.empty());  // from the next frame on
    Time::SetTimeScale(0);         // a paused game still takes its scripted keys
    for (frame = 1; frame <= 4; ++frame) clock.Frames(1);  // 0.1 s a frame
    EXPECT_EQ(pressed, (std::vector<std::pair<int, Key>>{{1, Key::Alpha1}, {4, Key::Alpha3}, {4, Key::Alpha2}}));
    EXPECT_FALSE(Input::IsKeyScriptRunning());
    EXPECT_FALSE(Input::GetKey(Key::Alpha3));  // pressed and let go
    c.Remove();
}

TEST_F(InputTest, AScriptedTapPressesAsItsStepBeginsAndReleasesOnTheNextFrame) {
    std::vector<std::string> trace;
    auto pressed = Input::PointerPressed().Add([&](int id, Vector2 p) {
        trace.push_back("down " + std::to_string(id) + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
    });
    auto released = Input::PointerReleased().Add([&](int id) { trace.push_back("up " + std::to_string(id)); });
    // The optional fourth value is the point to tap. The steps cover frames 0 to 1, 2 to 4 and 5
    // to 6, and the middle one has no tap.
    Input::PlayScript({{0.2f, 1, 0, Vector2{10, 20}}, {0.3f, 0, 0}, {0.2f, 0, 1, Vector2{30, 40}}});
    const std::string id = std::to_string(Input::ScriptPointerId);
    std::vector<std::vector<std::string>> frames;
    for (int i = 0; i < 8; ++i) {
        // Clearing before each frame makes every entry of frames hold just the events of that
        // frame.
        trace.clear();
        clock.Frames(1);
        frames.push_back(trace);
    }
    using Frame = std::vector<std::string>;
    EXPECT_EQ(frames[0], (Frame{"down " + id + " 10,20"}));
    // The tap lasts one frame even though its step runs on for another, so a long step gives a
    // short tap and not a long press.
    EXPECT_EQ(frames[1], (Frame{"up " + id}));
    EXPECT_EQ(frames[2], Frame{});
    EXPECT_EQ(frames[4], Frame{});
    EXPECT_EQ(frames[5], (Frame{"down " + id + " 30,40"})) << "the third step begins at 0.5 s";
    EXPECT_EQ(frames[6], (Frame{"up " + id}));
    EXPECT_EQ(frames[7], Frame{});

    // A script replaced or stopped while its tap is held lets go of it.
    Input::PlayScript({{1, 0, 0, Vector2{5, 5}}});
    clock.Frames(1);
    trace.clear();
    // The step lasts a second and its tap went down one frame ago, so no frame has released it
    // yet. The release has to come from inside StopScript, because no further frame runs before
    // the check.
    Input::StopScript();
    EXPECT_EQ(trace, (Frame{"up " + id}));
    pressed.Remove();
    released.Remove();
}

// A floating stick puts its centre where the finger lands. Screen y grows downward while the
// stick's vertical value grows upward, so the two have opposite signs throughout the table.
TEST_F(InputTest, FloatingStickDragClampAndRelease) {
    OnScreenJoystick::Settings s;
    s.Radius = 80;
    s.DeadZone = 0.1f;
    s.Area = {0, 300, 400, 300};  // the lower left of the screen
    s.RestCenter = {100, 500};
    auto& stick = Stick(s);

    EXPECT_FALSE(stick.Press(1, {600, 500}));  // outside its area
    EXPECT_TRUE(stick.Press(1, {200, 400}));
    // The centre jumps to the finger, so a fresh press reads zero until it is dragged.
    EXPECT_EQ(stick.Center(), (Vector2{200, 400}));
    EXPECT_EQ(stick.Direction(), (Vector2{}));
    EXPECT_FALSE(stick.Press(2, {250, 450}));  // one finger at a time

    // The value is the drag divided by the radius: 40 / 80 = 0.5. A drag of 5 gives 0.0625, under
    // the dead zone of 0.1, so the value is zero although the handle still moves. A drag of 200
    // stops the handle 80 from the centre, at x 280.
    struct Case {
        Vector2 to, value, handle;
    } cases[] = {
        {{240, 400}, {0.5f, 0}, {240, 400}},
        {{200, 360}, {0, 0.5f}, {200, 360}},     // up the screen is +1
        {{205, 400}, {0, 0}, {205, 400}},        // inside the dead zone
        {{400, 400}, {1, 0}, {280, 400}},        // held at the rim
        {{100, 500}, {-std::sqrt(0.5f), -std::sqrt(0.5f)}, {200 - 80 * std::sqrt(0.5f), 400 + 80 * std::sqrt(0.5f)}},
    };
    for (auto& c : cases) {
        stick.Drag(1, c.to);
        EXPECT_NEAR(stick.Horizontal(), c.value.x, 1e-5);
        EXPECT_NEAR(stick.Vertical(), c.value.y, 1e-5);
        EXPECT_NEAR(stick.Handle().x, c.handle.x, 1e-3);
        EXPECT_NEAR(stick.Handle().y, c.handle.y, 1e-3);
        EXPECT_LE(stick.Direction().Magnitude(), 1 + 1e-6);
    }
    stick.Drag(2, {200, 400});  // another finger moves nothing
    EXPECT_NEAR(stick.Horizontal(), -std::sqrt(0.5f), 1e-5);
    // A finger the stick does not hold can neither move nor release it. The release by finger 1
    // then sends the centre back to its resting place.
    stick.Release(2);
    EXPECT_TRUE(stick.IsPressed());
    stick.Release(1);
    EXPECT_FALSE(stick.IsPressed());
    EXPECT_EQ(stick.Direction(), (Vector2{}));
    EXPECT_EQ(stick.Center(), (Vector2{100, 500}));
}

TEST_F(InputTest, FixedStickTakesPressesOnItsBaseOnly) {
    OnScreenJoystick::Settings s;
    s.Floating = false;
    s.Radius = 50;
    s.RestCenter = {100, 100};
    auto& stick = Stick(s);
    // This press is 100 from the centre, outside the radius of 50. The next one is 20 away and is
    // taken.
    EXPECT_FALSE(stick.Press(0, {200, 100}));
    EXPECT_TRUE(stick.Press(0, {120, 100}));
    EXPECT_EQ(stick.Center(), (Vector2{100, 100}));
    // The centre stays put, so the press itself already counts as a drag: 20 / 50 = 0.4.
    EXPECT_NEAR(stick.Horizontal(), 0.4f, 1e-5);
}

TEST_F(InputTest, PointersReachTheStickUnlessTheInterfaceClaimsThem) {
    auto& stick = Stick({});
    std::vector<std::string> events;
    auto c1 = Input::PointerPressed().Add([&](int id, Vector2) { events.push_back("down" + std::to_string(id)); });
    auto c2 = Input::PointerReleased().Add([&](int id) { events.push_back("up" + std::to_string(id)); });

    // Returning true claims the pointer and keeps it from the sticks. The listeners still hear it,
    // which is why "down7" and "up7" are in the final list.
    Input::SetPointerFilter([](int, Vector2 p) { return p.x > 500; });  // a button on the right
    Input::PointerDown(7, {600, 100});
    EXPECT_FALSE(stick.IsPressed());
    Input::PointerUp(7);

    Input::PointerDown(3, {100, 100});
    Input::PointerMove(3, {140, 100});
    EXPECT_TRUE(stick.IsPressed());
    // A drag of 40 reads 0.5, which goes with a default radius of 80.
    EXPECT_NEAR(Input::GetAxis(Axis::Horizontal), 0.5f, 1e-5);  // the stick feeds the axes

    stick.GetGameObject().SetActive(false);  // a hidden stick lets go and reads nothing
    EXPECT_EQ(Axes(), (Vector2{}));
    // Showing the stick again does not pick up the finger still on the screen; a new press is
    // needed. Pointer 3 is still down for Input, so lifting it raises "up3" although the stick let
    // go earlier.
    stick.GetGameObject().SetActive(true);
    EXPECT_FALSE(stick.IsPressed());
    Input::PointerUp(3);
    EXPECT_EQ(events, (std::vector<std::string>{"down7", "up7", "down3", "up3"}));
    c1.Remove();
    c2.Remove();
}

TEST_F(InputTest, NewestStickTakesAPressFirst) {
    auto& first = Stick({});
    auto& second = Stick({});
    // Both sticks cover this point, and the one created last is asked first.
    Input::PointerDown(1, {50, 50});
    EXPECT_TRUE(second.IsPressed());
    EXPECT_FALSE(first.IsPressed());
    Input::PointerDown(2, {60, 60});  // the busy stick passes it on
    EXPECT_TRUE(first.IsPressed());
    clock.Scene().Destroy(second.GetGameObject());
    // The destroyed object is gone after this frame. The other stick keeps its finger through the
    // removal, and moving it 40 up the screen reads 0.5.
    clock.Frames(1);
    Input::PointerMove(2, {60, 20});
    EXPECT_NEAR(Input::GetAxis(Axis::Vertical), 0.5f, 1e-5);
}

TEST_F(InputTest, UnknownAxisNameLogsAnError) {
    std::vector<std::string> errors;
    int id = Log::AddListener([&](LogLevel level, const std::string& m) {
        if (level == LogLevel::Error) errors.push_back(m);
    });
    // With D held, an unknown name that was mistaken for the horizontal axis would read 1, so the
    // zero below means something.
    Input::SetKeyDown(Key::D, true);
    EXPECT_EQ(Input::GetAxis("Jump"), 0);
    // Removed before the assertion, which returns from the test when it fails and would leave a
    // listener pointing at a dead local variable.
    Log::RemoveListener(id);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Jump"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(InputTest, EveryKeyHasANameAndItsActions) {
    for (int i = 0; i < KeyCount; ++i) {
        Key key = static_cast<Key>(i);
        EXPECT_EQ(Input::KeyNamed(Input::NameOf(key)), key) << Input::NameOf(key);
    }
    EXPECT_EQ(Input::KeyNamed("enter"), Key::Enter);
    EXPECT_EQ(Input::KeyNamed("PADA"), Key::PadA);
    EXPECT_EQ(Input::KeyNamed("4"), std::nullopt);
    EXPECT_EQ(Input::KeyNamed(""), std::nullopt);

    struct Case {
        Key key;
        std::vector<Action> actions;
    } cases[] = {
        {Key::E, {Action::Interact}},
        {Key::Q, {Action::Ability}},
        {Key::PadX, {Action::Ability}},
        {Key::PadA, {Action::Interact, Action::Confirm}},
        {Key::Enter, {Action::Confirm}},
        {Key::Space, {Action::Confirm}},
        {Key::Escape, {Action::Pause}},
        {Key::P, {Action::Pause}},
        {Key::PadStart, {Action::Pause}},
        {Key::PadB, {Action::Back}},
        {Key::Alpha2, {Action::Slot2}},
        {Key::PadLeftShoulder, {Action::PreviousSlot}},
        {Key::PadRightShoulder, {Action::NextSlot}},
        {Key::Left, {Action::Left}},
        {Key::D, {Action::Right}},
        {Key::PadDpadLeft, {Action::Left}},
        {Key::PadDpadUp, {Action::Up}},
    };
    std::vector<Action> raised;
    Connection c = Input::ActionPressed().Add([&](Action a) { raised.push_back(a); });
    for (const Case& k : cases) {
        raised.clear();
        Input::SetKeyDown(k.key, true);
        Input::SetKeyDown(k.key, true);  // held: nothing more
        Input::SetKeyDown(k.key, false);
        EXPECT_EQ(raised, k.actions) << Input::NameOf(k.key);
    }
    c.Remove();
}

TEST_F(InputTest, ThePadsDpadMovesLikeTheArrows) {
    Input::SetKeyDown(Key::PadDpadLeft, true);
    Input::SetKeyDown(Key::PadDpadUp, true);
    EXPECT_EQ(Axes(), (Vector2{-1, 1}));
}

TEST_F(InputTest, AStickPushedPastHalfWayMovesAPanelsFocusOncePerPush) {
    std::vector<Action> raised;
    Connection c = Input::ActionPressed().Add([&](Action a) { raised.push_back(a); });
    Input::SetGamepadStick({0.3f, 0});  // not far enough
    Input::SetGamepadStick({0.8f, 0});
    Input::SetGamepadStick({0.9f, 0.1f});  // still the same push
    Input::SetGamepadStick({0.4f, 0});     // easing off, not back yet
    Input::SetGamepadStick({0.7f, 0});
    Input::SetGamepadStick({0, 0});
    Input::SetGamepadStick({-0.8f, 0});
    Input::SetGamepadStick({0, -0.9f});
    EXPECT_EQ(raised, (std::vector<Action>{Action::Right, Action::Left, Action::Down}));
    c.Remove();
}

TEST_F(InputTest, AScriptedKeyMayBeHeld) {
    Input::PlayKeyScript({{0.1f, Key::D, 0.3f}, {0.2f, Key::E}});
    std::vector<float> horizontal;
    for (int i = 0; i < 6; ++i) {
        clock.Frames(1);  // 0.1 s a frame
        horizontal.push_back(Input::GetAxis(Axis::Horizontal));
    }
    // Down from the frame at 0.1 s to the one at 0.4 s.
    EXPECT_EQ(horizontal, (std::vector<float>{0, 1, 1, 1, 0, 0}));
    EXPECT_FALSE(Input::IsKeyScriptRunning());
}

TEST_F(InputTest, AScriptedPressAndDragHoldsTheFloatingStickForItsStep) {
    auto& stick = Stick({80, 0.1f, true, {}, {}});
    clock.Frames(1);
    std::vector<std::string> trace;
    auto released = Input::PointerReleased().Add([&](int) { trace.push_back("up"); });
    Input::PlayScript({{0.35f, 0, 0, Vector2{300, 400}, Vector2{300, 300}}, {0.2f, 0, 0}});
    clock.Frames(1);  // pressed where the finger lands: no push yet
    EXPECT_TRUE(stick.IsPressed());
    EXPECT_EQ(Axes(), (Vector2{}));
    clock.Frames(1);  // dragged 100 px up: past the rim
    EXPECT_EQ(stick.Center(), (Vector2{300, 400}));
    EXPECT_NEAR(Input::GetAxis(Axis::Vertical), 1, 1e-5);
    EXPECT_NEAR(Input::GetAxis(Axis::Horizontal), 0, 1e-5);
    clock.Frames(2);  // still held at 0.3 s
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(stick.IsPressed());
    clock.Frames(1);  // the step is over
    EXPECT_EQ(trace, (std::vector<std::string>{"up"}));
    EXPECT_FALSE(stick.IsPressed());
    EXPECT_EQ(Axes(), (Vector2{}));
    released.Remove();
}

}  // namespace
