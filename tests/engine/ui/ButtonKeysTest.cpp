#include "UiFixture.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonRowKeys.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace eng;

namespace {

// Keys and pad buttons on a panel's buttons, pressed as the window presses them.
class ButtonKeys : public UiFixture {
protected:
    std::vector<std::string> clicks;

    void SetUp() override {
        UiFixture::SetUp();
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        UiFixture::TearDown();
    }
    Button& AddButton(Scene& s, GameObject& parent, const std::string& name) {
        auto& o = s.CreateObject(name, &parent.GetTransform());
        RectTransform::AddAnchored(o, {0.5f, 0.5f}, {100, 60});
        o.AddComponent<Image>();
        auto& b = o.AddComponent<Button>();
        b.OnClick.Add([this, name] { clicks.push_back(name); });
        return b;
    }
    static void Press(Key key) {
        Input::SetKeyDown(key, true);
        Input::SetKeyDown(key, false);
    }
    static float ScaleOf(const Button& b) { return b.GetTransform().LocalScale().x; }
};

TEST_F(ButtonKeys, AChoiceRowMovesItsFocusAndConfirmsTheFocusedButton) {
    Button *restart = nullptr, *menu = nullptr;
    Build([&](Scene& s) {
        auto& panel = s.CreateObject("panel");
        panel.AddComponent<Canvas>();
        restart = &AddButton(s, panel, "restart");
        menu = &AddButton(s, panel, "menu");
        panel.AddComponent<ButtonRowKeys>(ButtonRowKeys::Settings{{restart, menu}});
    });
    Frame();
    EXPECT_GT(ScaleOf(*restart), 1) << "the first button stands focused as the row opens";
    EXPECT_EQ(ScaleOf(*menu), 1);

    struct Step {
        Key key;
        std::vector<std::string> clicks;
    } steps[] = {
        {Key::Enter, {"restart"}},
        {Key::Right, {"restart"}},
        {Key::Right, {"restart"}},  // the end of the row
        {Key::Space, {"restart", "menu"}},
        {Key::PadDpadLeft, {"restart", "menu"}},
        {Key::PadA, {"restart", "menu", "restart"}},
        {Key::Alpha2, {"restart", "menu", "restart"}},  // a number only moves the focus here
        {Key::E, {"restart", "menu", "restart"}},
        {Key::Enter, {"restart", "menu", "restart", "menu"}},
    };
    for (const Step& step : steps) {
        Press(step.key);
        EXPECT_EQ(clicks, step.clicks) << Input::NameOf(step.key);
    }
    EXPECT_EQ(ScaleOf(*restart), 1);
    EXPECT_GT(ScaleOf(*menu), 1);

    // The pad's stick moves the focus as the arrows do.
    Input::SetGamepadStick({-0.9f, 0});
    Press(Key::Enter);
    EXPECT_EQ(clicks.back(), "restart");
}

TEST_F(ButtonKeys, ACardRowPicksAsTheFocusMovesAndGoesOnWithItsConfirmButton) {
    Button *next = nullptr;
    std::vector<Button*> cards;
    GameObject* nextObject = nullptr;
    Build([&](Scene& s) {
        auto& panel = s.CreateObject("panel");
        panel.AddComponent<Canvas>();
        for (const char* name : {"card0", "card1", "card2"}) cards.push_back(&AddButton(s, panel, name));
        next = &AddButton(s, panel, "next");
        nextObject = &next->GetGameObject();
        nextObject->SetActive(false);  // shown by the first pick
        cards[0]->OnClick.Add([&] { nextObject->SetActive(true); });
        cards[1]->OnClick.Add([&] { nextObject->SetActive(true); });
        cards[2]->OnClick.Add([&] { nextObject->SetActive(true); });
        ButtonRowKeys::Settings keys{cards};
        keys.PickOnFocus = true;
        keys.ConfirmButton = next;
        panel.AddComponent<ButtonRowKeys>(keys);
    });
    Frame();
    EXPECT_EQ(ScaleOf(*cards[0]), 1) << "nothing is picked before a key";

    struct Step {
        Key key;
        std::vector<std::string> clicks;
    } steps[] = {
        {Key::Left, {"card2"}},  // from nowhere, left starts at the far end
        {Key::Left, {"card2", "card1"}},
        {Key::Alpha1, {"card2", "card1", "card0"}},
        {Key::Alpha3, {"card2", "card1", "card0", "card2"}},
        {Key::Enter, {"card2", "card1", "card0", "card2", "next"}},
    };
    for (const Step& step : steps) {
        Press(step.key);
        EXPECT_EQ(clicks, step.clicks) << Input::NameOf(step.key);
    }
    EXPECT_GT(ScaleOf(*cards[2]), 1);
}

TEST_F(ButtonKeys, ConfirmWithNothingPickedPicksTheFirstCard) {
    std::vector<Button*> cards;
    Build([&](Scene& s) {
        auto& panel = s.CreateObject("panel");
        panel.AddComponent<Canvas>();
        for (const char* name : {"card0", "card1"}) cards.push_back(&AddButton(s, panel, name));
        ButtonRowKeys::Settings keys{cards};
        keys.PickOnFocus = true;
        panel.AddComponent<ButtonRowKeys>(keys);
    });
    Frame();
    Press(Key::Space);
    EXPECT_EQ(clicks, (std::vector<std::string>{"card0"}));
}

TEST_F(ButtonKeys, ShortcutsWaitWhileARowOwnsTheKeysOrTheGameIsPaused) {
    GameObject* panel = nullptr;
    Button* interact = nullptr;
    Build([&](Scene& s) {
        auto& hud = s.CreateObject("hud");
        hud.AddComponent<Canvas>();
        interact = &AddButton(s, hud, "interact");
        interact->GetGameObject().AddComponent<ButtonShortcut>(ButtonShortcut::Settings{Action::Interact});
        auto& ability = AddButton(s, hud, "ability");
        hud.AddComponent<ButtonShortcut>(ButtonShortcut::Settings{Action::Ability, &ability});
        panel = &s.CreateObject("panel");
        panel->AddComponent<Canvas>(100);
        Button& ok = AddButton(s, *panel, "ok");
        panel->AddComponent<ButtonRowKeys>(ButtonRowKeys::Settings{{&ok}});
        panel->SetActive(false);
    });
    Frame();
    Press(Key::E);
    Press(Key::PadX);
    EXPECT_EQ(clicks, (std::vector<std::string>{"interact", "ability"}));

    interact->SetInteractable(false);  // as a tap would: nothing
    Press(Key::PadA);
    EXPECT_EQ(clicks.size(), 2u);
    interact->SetInteractable(true);

    panel->SetActive(true);
    EXPECT_TRUE(ButtonRowKeys::AnyOpen());
    Press(Key::PadA);  // the panel takes it: its confirm, not the level's interact
    Press(Key::Q);
    EXPECT_EQ(clicks, (std::vector<std::string>{"interact", "ability", "ok"}));
    panel->SetActive(false);
    EXPECT_FALSE(ButtonRowKeys::AnyOpen());

    Time::SetTimeScale(0);
    Press(Key::E);
    Time::SetTimeScale(1);
    Press(Key::E);
    EXPECT_EQ(clicks, (std::vector<std::string>{"interact", "ability", "ok", "interact"}));

    interact->GetGameObject().SetActive(false);  // hidden: no key reaches it
    Press(Key::E);
    EXPECT_EQ(clicks.size(), 4u);
}

TEST_F(ButtonKeys, TheNewestOpenRowTakesTheKeys) {
    GameObject* upper = nullptr;
    Build([&](Scene& s) {
        auto& lower = s.CreateObject("lower");
        lower.AddComponent<Canvas>();
        Button& a = AddButton(s, lower, "lower");
        lower.AddComponent<ButtonRowKeys>(ButtonRowKeys::Settings{{&a}});
        upper = &s.CreateObject("upper");
        upper->AddComponent<Canvas>(50);
        Button& b = AddButton(s, *upper, "upper");
        upper->AddComponent<ButtonRowKeys>(ButtonRowKeys::Settings{{&b}});
    });
    Frame();
    Press(Key::Enter);
    upper->SetActive(false);
    Press(Key::Enter);
    EXPECT_EQ(clicks, (std::vector<std::string>{"upper", "lower"}));
}

// A row that gets buttons made after it (a panel's list filled on its first opening) and a mark
// that follows the focus from button to button.
TEST_F(ButtonKeys, ARowTakesButtonsMadeLaterAndItsMarkFollowsTheFocus) {
    Button *resume = nullptr, *first = nullptr, *second = nullptr;
    GameObject* mark = nullptr;
    ButtonRowKeys* row = nullptr;
    Build([&](Scene& s) {
        auto& panel = s.CreateObject("panel");
        panel.AddComponent<Canvas>();
        resume = &AddButton(s, panel, "resume");
        first = &AddButton(s, panel, "first");
        second = &AddButton(s, panel, "second");
        mark = &s.CreateObject("mark", &panel.GetTransform());
        RectTransform::AddStretched(*mark, -4, -4, -4, -4);
        ButtonRowKeys::Settings settings{{resume}};
        settings.FocusMark = mark;
        row = &panel.AddComponent<ButtonRowKeys>(settings);
    });
    Frame();
    EXPECT_EQ(mark->GetTransform().Parent(), &resume->GetTransform());
    EXPECT_TRUE(mark->ActiveInHierarchy());

    row->SetButtons({first, second, resume}, 2);
    EXPECT_EQ(row->Focus(), 2) << "an open row puts its focus where the new row opens";
    EXPECT_EQ(row->FocusedButton(), resume);
    Press(Key::Left);
    EXPECT_EQ(row->FocusedButton(), second);
    EXPECT_GT(ScaleOf(*second), 1);
    EXPECT_EQ(ScaleOf(*resume), 1);
    EXPECT_EQ(mark->GetTransform().Parent(), &second->GetTransform());
    EXPECT_EQ(mark->GetComponent<RectTransform>()->Size().x, 108) << "stretched over its new parent";
    Press(Key::Alpha1);
    Press(Key::Enter);
    EXPECT_EQ(clicks, std::vector<std::string>{"first"});

    row->SetButtons({second}, -1);
    EXPECT_EQ(ScaleOf(*first), 1) << "a button that left the row stands normal again";
    EXPECT_FALSE(mark->ActiveInHierarchy()) << "no focus, no mark";
}

}  // namespace
