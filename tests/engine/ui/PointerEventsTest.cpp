/*
 * Sends presses, moves and releases to the event system and checks who answers: a button, a widget
 * lying over it, an object in the world or the on-screen joystick. Widgets are asked before the
 * world, and a widget that takes a pointer keeps it from both the world and the stick. Most tests
 * feed EventSystem directly with points counted from the bottom left. The last two go through
 * Input, which counts from the top left and needs EventSystem::Install first.
 */
#include "UiFixture.h"

#include "engine/input/Input.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/JoystickView.h"
#include "engine/ui/Text.h"
#include "engine/physics/BoxCollider2D.h"

using namespace eng;

namespace {

// A figure in the world that answers taps, as the hub's characters do.
class TapTarget : public Component, public IPointerClickHandler {
public:
    int Clicks = 0;
    Vector2 LastWorld;
    void OnPointerClick(const PointerEventData& data) override {
        ++Clicks;
        LastWorld = data.WorldPosition;
    }
};

// Anchor and pivot are both {0, 0}, so the position is the button's bottom left corner in its
// parent's units. The listener holds a reference to the counter, which therefore has to outlive
// every click on the button.
Button& AddButton(Scene& s, Transform& parent, const std::string& name, Vector2 at, Vector2 size, int& clicks) {
    auto& o = s.CreateObject(name, &parent);
    RectTransform::AddAnchored(o, {0, 0}, size, at, {0, 0});
    o.AddComponent<Image>();
    auto& b = o.AddComponent<Button>();
    b.OnClick.Add([&clicks] { ++clicks; });
    return b;
}

class PointerEvents : public UiFixture {};

TEST_F(PointerEvents, ButtonClicksOnPressAndReleaseOverIt) {
    int clicks = 0;
    Button* button = nullptr;
    Build([&](Scene& s) {
        auto& canvas = s.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        button = &AddButton(s, canvas.GetTransform(), "ok", {100, 100}, {200, 80}, clicks);
    });
    // The button covers x 100..300 and y 100..180, so this point is on it, while (50, 50) further
    // down is not.
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);

    // Released elsewhere: no click; the press tint goes away again.
    EventSystem::PointerDown(0, {150, 150});
    EXPECT_TRUE(button->IsPressed());
    // The pointer leaves the button before the release, so press and release no longer share a
    // target and no click follows.
    EventSystem::PointerMove(0, {500, 500});
    EventSystem::PointerUp(0, {500, 500});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());

    Tap({50, 50});  // beside it
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    // Switching interaction off changes the tint without a frame being run.
    EXPECT_EQ(button->TargetGraphic()->StateTint(), button->Colors.Disabled);
    button->SetInteractable(true);

    button->SetEnabled(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    button->SetEnabled(true);

    button->GetGameObject().SetActive(false);
    Tap({150, 150});
    // Click() obeys the active state just as a tap does: nothing is counted while the object is
    // inactive, and the same call counts once it is active again.
    button->Click();
    EXPECT_EQ(clicks, 1);
    button->GetGameObject().SetActive(true);
    button->Click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerEvents, TopmostWidgetTakesThePointer) {
    int low = 0, high = 0;
    CanvasGroup* group = nullptr;
    Text* label = nullptr;
    Build([&](Scene& s) {
        auto& top = s.CreateObject("top canvas");
        // The canvas with the higher order lies on top, although it is created first here. The
        // high button covers 100..200 on both axes and the low one 100..300, so (150, 150) is on
        // both and (250, 250) only on the low one.
        top.AddComponent<Canvas>(10);
        auto& bottom = s.CreateObject("bottom canvas");
        bottom.AddComponent<Canvas>(0);
        AddButton(s, bottom.GetTransform(), "low", {100, 100}, {200, 200}, low);
        auto& panel = s.CreateObject("panel", &top.GetTransform());
        RectTransform::AddAnchored(panel, {0, 0}, {200, 200}, {100, 100}, {0, 0});
        group = &panel.AddComponent<CanvasGroup>();
        AddButton(s, panel.GetTransform(), "high", {0, 0}, {100, 100}, high);
        // A label over the high button does not take the pointer itself.
        auto& text = s.CreateObject("label", &panel.GetTransform());
        RectTransform::AddAnchored(text, {0, 0}, {100, 100}, {0, 0}, {0, 0});
        label = &text.AddComponent<Text>("OK");
    });
    Tap({150, 150});
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);
    // The top canvas's panel has no raycast target beside its button, so the low button shows through.
    Tap({250, 250});
    EXPECT_EQ(low, 1);

    // A label made a raycast target sits over the button and takes the tap; nothing above it handles it.
    label->RaycastTarget = true;
    Tap({150, 150});
    EXPECT_EQ(high, 1);

    label->RaycastTarget = false;
    // The whole panel now lets pointers through, so the tap lands on the low button beneath it.
    group->BlocksRaycasts = false;
    Tap({150, 150});
    EXPECT_EQ(low, 2);
    group->BlocksRaycasts = true;
    // Not interactable is different from not blocking: the high button still takes the pointer but
    // does not click, so neither counter moves.
    group->Interactable = false;
    Tap({150, 150});
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 2);
}

TEST_F(PointerEvents, WorldTapsReachEnabledHandlersUnlessAWidgetCovers) {
    TapTarget* figure = nullptr;
    int clicks = 0;
    Build([&](Scene& s) {
        auto& o = s.CreateObject("figure");
        o.GetTransform().SetPosition({2, 1});
        figure = &o.AddComponent<TapTarget>();
        auto& canvas = s.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        AddButton(s, canvas.GetTransform(), "cover", {0, 0}, {100, 100}, clicks);
    });
    // A stand-in for the physics query: a unit box around the figure.
    EventSystem::SetWorldPicker([&](Vector2 w) -> GameObject* {
        // The position is read at each pick, so the box follows the figure when it is moved
        // further down. The picker refers to this test's locals and must not be called after the
        // test body; TearDown removes it.
        Vector2 p = figure->GetTransform().Position();
        return std::fabs(w.x - p.x) <= 0.5f && std::fabs(w.y - p.y) <= 0.5f ? &figure->GetGameObject() : nullptr;
    });
    Vector2 onFigure = Graphics::WorldToScreenPoint({2, 1});
    Tap(onFigure);
    EXPECT_EQ(figure->Clicks, 1);
    // The handler gets the tap converted back to world units, here the figure's own x.
    EXPECT_NEAR(figure->LastWorld.x, 2, 1e-3f);

    Tap(Graphics::WorldToScreenPoint({-3, 1}));
    EXPECT_EQ(figure->Clicks, 1);

    // The picker still returns the figure, but a disabled handler is not called.
    figure->SetEnabled(false);
    Tap(onFigure);
    EXPECT_EQ(figure->Clicks, 1);
    figure->SetEnabled(true);

    // A widget over the figure takes the tap.
    figure->GetTransform().SetPosition(Graphics::ScreenToWorldPoint({50, 50}));
    // The button covers 0..100 on both axes and the figure now stands under it; only the button's
    // counter goes up.
    Tap({50, 50});
    EXPECT_EQ(figure->Clicks, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, WithoutAPickerTapsFindTheColliderUnderThePointer) {
    TapTarget* figure = nullptr;
    Build([&](Scene& s) {
        // A plain wall first, then the figure overlapping it: the figure answers pointers, so it wins.
        auto& wall = s.CreateObject("wall");
        wall.GetTransform().SetPosition({1, 0});
        wall.AddComponent<BoxCollider2D>(Vector2{4, 4});
        auto& o = s.CreateObject("figure");
        o.GetTransform().SetPosition({1, 0});
        o.AddComponent<BoxCollider2D>(Vector2{1, 2});
        figure = &o.AddComponent<TapTarget>();
    });
    Frame();
    // The point is inside both boxes. The wall was created first and has no handler, so merely
    // taking the first collider found would lose the tap.
    Tap(Graphics::WorldToScreenPoint({1.2f, 0.8f}));
    EXPECT_EQ(figure->Clicks, 1);
    // On the wall only: the wall is under the pointer but has no handler.
    EXPECT_EQ(EventSystem::PickWorld(Graphics::WorldToScreenPoint({2.5f, 0}))->Name, "wall");
    Tap(Graphics::WorldToScreenPoint({2.5f, 0}));
    EXPECT_EQ(figure->Clicks, 1);
    // No collider lies here, so the pick gives null; the wall above shows that a pick can also
    // return an object without a handler.
    EXPECT_EQ(EventSystem::PickWorld(Graphics::WorldToScreenPoint({9, 0})), nullptr);
}

TEST_F(PointerEvents, JoystickViewShowsTheStickWhereItIsHeld) {
    OnScreenJoystick* stick = nullptr;
    RectTransform *base = nullptr, *knob = nullptr;
    Build([&](Scene& s) {
        auto& canvas = s.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        auto& view = s.CreateObject("stick view", &canvas.GetTransform());
        RectTransform::AddStretched(view);
        auto& b = s.CreateObject("base", &view.GetTransform());
        base = &RectTransform::AddAnchored(b, {0, 0}, {160, 160});
        // The pictures must not be raycast targets, or they would take the pointer meant for the
        // stick they show.
        b.AddComponent<Image>().RaycastTarget = false;
        auto& k = s.CreateObject("knob", &b.GetTransform());
        knob = &RectTransform::AddAnchored(k, {0.5f, 0.5f}, {60, 60});
        k.AddComponent<Image>().RaycastTarget = false;
        // The stick is a separate object outside the canvas; the view is handed references to it
        // and to the two rectangles it places.
        stick = &s.CreateObject("stick").AddComponent<OnScreenJoystick>();
        view.AddComponent<JoystickView>(*stick, *base, *knob);
    });
    EventSystem::Install();
    Frame();
    // With nobody holding the stick, the base is hidden.
    EXPECT_FALSE(base->GetGameObject().ActiveSelf());
    Input::PointerDown(3, {300, 500});  // top-left counting: 220 up from the bottom
    Input::PointerMove(3, {340, 500});
    Frame();
    ASSERT_TRUE(stick->IsPressed());
    EXPECT_TRUE(base->GetGameObject().ActiveSelf());
    EXPECT_NEAR(base->ScreenPosition().x, stick->Center().x, 1e-3f);
    // The stick reports in Input's coordinates, so y has to be flipped against the screen height:
    // 500 from the top is 720 - 500 = 220 from the bottom.
    EXPECT_NEAR(base->ScreenPosition().y, 720 - stick->Center().y, 1e-3f);
    EXPECT_NEAR(knob->ScreenPosition().x, stick->Handle().x, 1e-3f);
    EXPECT_NEAR(knob->ScreenPosition().y, 720 - stick->Handle().y, 1e-3f);
    Input::PointerUp(3);
    Frame();
    EXPECT_FALSE(base->GetGameObject().ActiveSelf());
    // Input keeps its state between tests and the fixture does not reset it.
    Input::Reset();
}

TEST_F(PointerEvents, WindowPointersComeThroughInputAndWidgetsKeepThemFromTheStick) {
    int clicks = 0;
    OnScreenJoystick* stick = nullptr;
    Build([&](Scene& s) {
        auto& canvas = s.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        AddButton(s, canvas.GetTransform(), "pause", {0, 620}, {100, 100}, clicks);  // top left
        stick = &s.CreateObject("stick").AddComponent<OnScreenJoystick>();
    });
    // Installed after the stick was created, and the button still gets its pointer ahead of the
    // stick.
    EventSystem::Install();
    // Input counts from the top left: (50, 50) there is (50, 670) here, on the button.
    Input::PointerDown(0, {50, 50});
    EXPECT_FALSE(stick->IsPressed());
    Input::PointerUp(0);
    EXPECT_EQ(clicks, 1);

    // No widget lies at this point, so the press goes through to the stick and the click count
    // stays as it was.
    Input::PointerDown(1, {600, 400});
    EXPECT_TRUE(stick->IsPressed());
    Input::PointerUp(1);
    EXPECT_EQ(clicks, 1);
    Input::Reset();
}

}  // namespace
