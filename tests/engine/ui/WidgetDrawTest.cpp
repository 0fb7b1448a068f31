#include "UiFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

class WidgetDraw : public UiFixture {};

// The position is the widget's bottom left corner in its parent's units, because anchor and pivot
// are both {0, 0}.
GameObject& Widget(Scene& s, Transform& parent, const std::string& name, Vector2 at, Vector2 size) {
    auto& o = s.CreateObject(name, &parent);
    RectTransform::AddAnchored(o, {0, 0}, size, at, {0, 0});
    return o;
}

TEST_F(WidgetDraw, CanvasesByOrderWidgetsInHierarchyOrder) {
    Resize(1920, 1080);
    CanvasGroup* group = nullptr;
    GameObject* hidden = nullptr;
    Build([&](Scene& s) {
        auto& front = s.CreateObject("front");
        // Created before the back canvas but with the higher order, so drawing in creation order
        // would fail the test.
        front.AddComponent<Canvas>(5);
        auto& back = s.CreateObject("back");
        back.AddComponent<Canvas>(-1);
        Widget(s, front.GetTransform(), "f", {0, 0}, {10, 10}).AddComponent<Image>(nullptr, Color{1, 0, 0, 1});
        auto& panel = Widget(s, back.GetTransform(), "panel", {100, 100}, {400, 200});
        panel.AddComponent<Image>(nullptr, Color{0, 0, 0, 0.5f});
        group = &panel.AddComponent<CanvasGroup>();
        Widget(s, panel.GetTransform(), "icon", {10, 10}, {50, 50}).AddComponent<Image>(nullptr, Color{0, 1, 0, 1});
        hidden = &Widget(s, panel.GetTransform(), "hidden", {0, 0}, {5, 5});
        hidden->AddComponent<Image>();
        hidden->SetActive(false);
    });
    auto records = Frame();
    // Three images are drawn; the fourth is on an inactive object and leaves no record.
    ASSERT_EQ(records.size(), 3u);
    // The back canvas first: its panel, then the panel's child; the front canvas last.
    EXPECT_EQ(records[0].Tint, (Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(records[1].Tint, (Color{0, 1, 0, 1}));
    EXPECT_EQ(records[2].Tint, (Color{1, 0, 0, 1}));
    // Canvas units times 1.5.
    EXPECT_NEAR(records[0].Bounds.x, 150, 1e-3f);
    EXPECT_NEAR(records[0].Bounds.width, 600, 1e-3f);
    // Offsets add up through the parent before scaling: (100 + 10) * 1.5 = 165.
    EXPECT_NEAR(records[1].Bounds.x, 165, 1e-3f);

    group->SetAlpha(0.5f);
    records = Frame();
    ASSERT_EQ(records.size(), 3u);
    // The group's alpha multiplies that of the image on its own object too: 0.5 * 0.5 = 0.25. The
    // icon below it goes from 1 to 0.5, and the front canvas is outside the group.
    EXPECT_FLOAT_EQ(records[0].Tint.a, 0.25f);
    EXPECT_FLOAT_EQ(records[1].Tint.a, 0.5f);
    EXPECT_FLOAT_EQ(records[2].Tint.a, 1);
    group->SetAlpha(0);
    // At alpha 0 the group's widgets are left out altogether rather than drawn invisibly; the
    // front canvas's image remains.
    EXPECT_EQ(Frame().size(), 1u);
}

TEST_F(WidgetDraw, FilledImageDrawsItsShare) {
    Image* bar = nullptr;
    Build([&](Scene& s) {
        auto& canvas = s.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        bar = &Widget(s, canvas.GetTransform(), "bar", {100, 100}, {300, 20}).AddComponent<Image>();
        bar->SetFilled(FillMethod::Horizontal);
        bar->SetFillAmount(0.3f);
    });
    auto records = Frame();
    ASSERT_EQ(records.size(), 1u);
    // 0.3 of 300 units, at one pixel a unit.
    EXPECT_NEAR(records[0].Bounds.width, 90, 1e-3f);
    bar->SetFillAmount(0);
    EXPECT_TRUE(Frame().empty());
    bar->SetFillAmount(2);
    // The setter clamps, so the stored amount reads back as 1 and not 2.
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
}

TEST_F(WidgetDraw, TextLinesAlignInTheirRectangle) {
    Text* text = nullptr;
    Build([&](Scene& s) {
        auto& canvas = s.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        text = &Widget(s, canvas.GetTransform(), "label", {100, 100}, {400, 200}).AddComponent<Text>("3/10", 20);
    });
    // The null backend measures 0.55 em a letter, 1.17 em a line (rounded up): "3/10" at 20 px is 44 x 24.
    auto records = Frame();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Text, "3/10");
    // Text is centred both ways unless told otherwise: x = 100 + 178 = 278 and y = 100 + 88 = 188.
    EXPECT_FLOAT_EQ(records[0].Bounds.x, 100 + (400 - 44) / 2.0f);
    EXPECT_FLOAT_EQ(records[0].Bounds.y, 100 + (200 - 24) / 2.0f);

    text->Alignment = TextAnchor::UpperLeft;
    records = Frame();
    EXPECT_FLOAT_EQ(records[0].Bounds.x, 100);
    // The rectangle's top edge is at 300, and the 24 px line hangs below it.
    EXPECT_FLOAT_EQ(records[0].Bounds.y, 300 - 24);

    text->Alignment = TextAnchor::LowerRight;
    text->SetText("one\ntwo");
    records = Frame();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Text, "one");
    // The last line rests on the bottom edge at 100 and the first sits one line height above, at
    // 124. Each line has its own record.
    EXPECT_FLOAT_EQ(records[1].Bounds.y, 100);
    EXPECT_FLOAT_EQ(records[0].Bounds.y, 124);
    EXPECT_FLOAT_EQ(records[1].Bounds.x + records[1].Bounds.width, 500);
}

TEST_F(WidgetDraw, AnOutlinedTextDrawsItsRimUnderEachLine) {
    Text* text = nullptr;
    Build([&](Scene& s) {
        auto& canvas = s.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        text = &Widget(s, canvas.GetTransform(), "label", {100, 100}, {400, 200}).AddComponent<Text>("hey", 20);
        text->SetColor({1, 1, 0.8f, 0.5f});
        text->OutlineWidth = 2;
    });
    auto records = Frame();
    ASSERT_EQ(records.size(), 9u) << "eight rims and the line";
    const NullBackend::Record& line = records.back();
    EXPECT_EQ(line.Tint, (Color{1, 1, 0.8f, 0.5f}));
    float furthest = 0;
    for (size_t i = 0; i + 1 < records.size(); ++i) {
        EXPECT_EQ(records[i].Text, "hey");
        EXPECT_FLOAT_EQ(records[i].Tint.r, 0);
        EXPECT_NEAR(records[i].Tint.a, 0.85f * 0.5f, 1e-5f) << "the rim fades with the text";
        furthest = std::max({furthest, std::fabs(records[i].Bounds.x - line.Bounds.x), std::fabs(records[i].Bounds.y - line.Bounds.y)});
    }
    EXPECT_FLOAT_EQ(furthest, 2);
    text->OutlineWidth = 0;
    EXPECT_EQ(Frame().size(), 1u);
}

TEST_F(WidgetDraw, WrappingBreaksBetweenWordsAndCountsLettersNotBytes) {
    Text t("Привет мир, как дела", 20);
    // 11 px a letter at 20 px: 60 px hold five letters.
    auto lines = t.LayoutLines(20, 70);
    // Six letters take 66 of the 70 px, so the first word fits whole; counted as UTF-8 it has 12
    // bytes and would be cut. "как дела" needs 8 * 11 = 88 px, so it breaks at the space.
    EXPECT_EQ(lines, (std::vector<std::string>{"Привет", "мир,", "как", "дела"}));
    t.SetText("abcdefghijkl");
    lines = t.LayoutLines(20, 60);  // a word too long is cut between letters
    EXPECT_EQ(lines, (std::vector<std::string>{"abcde", "fghij", "kl"}));
    t.WordWrap = false;
    EXPECT_EQ(t.LayoutLines(20, 60).size(), 1u);
    // The preferred size is that of the unbroken line, with the height of 23.4 rounded up to 24.
    EXPECT_EQ(t.PreferredSize(), Vector2(std::ceil(12 * 20 * 0.55f), std::ceil(20 * 1.17f)));
}

TEST_F(WidgetDraw, SliderFollowsThePointerAndMovesItsFill) {
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> changes;
    Build([&](Scene& s) {
        auto& canvas = s.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        auto& o = Widget(s, canvas.GetTransform(), "slider", {100, 100}, {200, 20});
        o.AddComponent<Image>();
        auto& f = s.CreateObject("fill", &o.GetTransform());
        // The fill's anchors span the whole slider at first; the slider shows its value by moving
        // the right anchor.
        fill = &f.AddComponent<RectTransform>(Vector2{0, 0}, Vector2{1, 1}, Vector2{0.5f, 0.5f}, Vector2{0, 0});
        f.AddComponent<Image>().RaycastTarget = false;
        slider = &o.AddComponent<Slider>();
        slider->SetRange(0, 10);
        slider->SetFillRect(fill);
        // Added after SetRange and SetFillRect, so the list can only hold changes made from here
        // on.
        slider->OnValueChanged.Add([&](float v) { changes.push_back(v); });
    });
    EventSystem::PointerDown(0, {150, 110});
    // The slider covers x 100..300, so 150 is (150 - 100) / 200 = 0.25 of the range 0..10.
    EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
    EventSystem::PointerMove(0, {250, 110});
    EXPECT_FLOAT_EQ(slider->Value(), 7.5f);
    // The slider keeps following a pointer that was pressed on it, even far outside its rectangle,
    // and the value stops at the end of the range.
    EventSystem::PointerMove(0, {900, 110});  // beyond the end
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    EventSystem::PointerUp(0, {900, 110});
    // One call for each change; the release at the same place adds none.
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 7.5f, 10}));
    EXPECT_EQ(fill->AnchorMax(), Vector2(1, 1));

    slider->WholeNumbers = true;
    // 3.4 is rounded to 3. The listener stays silent, but the fill still moves, to 3 / 10 of the
    // width.
    slider->SetValueWithoutNotify(3.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_NEAR(fill->AnchorMax().x, 0.3f, 1e-5f);
    auto records = Frame();
    ASSERT_EQ(records.size(), 2u);
    // Record 0 is the slider's own image and record 1 the fill, 0.3 * 200 = 60 wide.
    EXPECT_NEAR(records[1].Bounds.width, 60, 1e-3f);

    slider->SetInteractable(false);
    // This point is near the right end and would give a high value; a slider that is not
    // interactable keeps its 3.
    EventSystem::PointerDown(0, {290, 110});
    EventSystem::PointerUp(0, {290, 110});
    EXPECT_FLOAT_EQ(slider->Value(), 3);
}

}  // namespace
