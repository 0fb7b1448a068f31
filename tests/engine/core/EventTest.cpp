// Multicast events: snapshot on raise, duplicates, removal, handlers tied to components.
#include "CoreTestSupport.h"

#include "engine/core/Event.h"

namespace coretest {
namespace {

// A handler owner that is a component, so the event can drop its handler when the component is
// destroyed.
class Listener : public Component {
public:
    void OnHit(int amount) { Got.push_back(amount); }
    std::vector<int> Got;
};

// The same handler on a plain object, whose subscriptions end only when they are removed.
struct PlainListener {
    void OnHit(int amount) { Got.push_back(amount); }
    std::vector<int> Got;
};

class Events : public CoreTest {};

TEST_F(Events, RaisingRunsASnapshotOfTheHandlers) {
    Event<int> hit;
    std::vector<std::string> ran;
    // Both connections are declared before the handlers because the first lambda captures them by
    // reference and assigns to them during the raise.
    Connection second;
    Connection late;
    hit.Add([&](int) {
        ran.push_back("first");
        second.Remove();  // still runs in this raise
        late = hit.Add([&](int) { ran.push_back("late"); });  // runs from the next raise on
    });
    second = hit.Add([&](int) { ran.push_back("second"); });
    hit.Raise(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    ran.clear();
    // Takes out the handler added during the first raise. The second raise adds another "late",
    // but that one is not in its snapshot, so only "first" runs.
    late.Remove();
    hit.Raise(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
}

TEST_F(Events, AHandlerAddedTwiceRunsTwiceAndRemovingTakesOneCopy) {
    Event<int> hit;
    PlainListener l;
    hit.Add(&l, &PlainListener::OnHit);
    hit.Add(&l, &PlainListener::OnHit);
    hit.Raise(5);
    EXPECT_EQ(l.Got, (std::vector<int>{5, 5}));
    // Object and method together identify the handler. Of the two equal copies one stays, so 6
    // arrives once.
    hit.Remove(&l, &PlainListener::OnHit);
    hit.Raise(6);
    EXPECT_EQ(l.Got, (std::vector<int>{5, 5, 6}));
    hit.Remove(&l, &PlainListener::OnHit);
    hit.Remove(&l, &PlainListener::OnHit);  // absent: nothing happens
    PlainListener stranger;
    hit.Remove(&stranger, &PlainListener::OnHit);
    hit.Raise(7);
    EXPECT_EQ(l.Got, (std::vector<int>{5, 5, 6}));
    EXPECT_EQ(hit.Count(), 0u);
}

TEST_F(Events, ConnectionRemoveEndsOneSubscriptionAndOutlivesTheEvent) {
    int a = 0, b = 0;
    // Declared outside the block so that they outlive the event and can be asked about it
    // afterwards.
    Connection ca, cb;
    {
        Event<> ping;
        ca = ping.Add([&] { ++a; });
        cb = ping.Add([&] { ++b; });
        ping.Raise();
        ca.Remove();
        ca.Remove();  // twice is harmless
        EXPECT_FALSE(ca.Connected());
        EXPECT_TRUE(cb.Connected());
        ping.Raise();
    }
    // The first handler saw one raise before its removal; the second saw both.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_FALSE(cb.Connected());
    cb.Remove();  // the event is gone: still safe
}

TEST_F(Events, AHandlerTiedToAComponentEndsWithIt) {
    Scene& scene = LoadEmpty();
    auto& listener = scene.CreateObject("L").AddComponent<Listener>();
    Event<int> hit;
    hit.Add(&listener, &Listener::OnHit);
    hit.Raise(1);
    EXPECT_EQ(listener.Got, (std::vector<int>{1}));
    scene.Destroy(listener.GetGameObject());
    // Destroy only marks the object; it is really removed at the end of a frame, so one has to run
    // before the next raise.
    GameLoop::RunFrame(0.01f);
    hit.Raise(2);  // would touch freed memory if the handler outlived its component
    EXPECT_EQ(hit.Count(), 0u);
}

TEST_F(Events, AHandlerMayDestroyTheEventItIsRaisedFrom) {
    auto owner = std::make_unique<Event<>>();
    int after = 0;
    // Frees the event in the middle of its own raise. From then on the raise may only use what it
    // holds itself, not members of the event.
    owner->Add([&] { owner.reset(); });
    owner->Add([&] { ++after; });  // in the snapshot, so it still runs
    owner->Raise();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 1);
}

// ---- methods by name ----

class Caster : public Component {
public:
    // Maps the names that CallMethod and Invoke accept to methods; a method not listed here counts
    // as unknown. The table is static, so the returned pointer stays valid and all Casters share
    // it.
    const MethodTableBase* Methods() const override {
        static const MethodTable<Caster> table{{"Fireball", &Caster::Fireball}, {"Heal", &Caster::Heal}};
        return &table;
    }
    // Notes the frame relative to StartFrame, so "Fireball@3" means the third frame after the
    // caster was made.
    void Fireball() { Casts.push_back("Fireball@" + std::to_string(Time::FrameCount() - StartFrame)); }
    void Heal() {
        Casts.push_back("Heal@" + std::to_string(Time::FrameCount() - StartFrame));
        if (OnHeal) OnHeal();
    }
    std::vector<std::string> Casts;
    long StartFrame = 0;
    // Runs after the cast has been noted, which lets a test schedule or cancel calls from inside a
    // running one.
    std::function<void()> OnHeal;
};

class MethodsByName : public CoreTest {
protected:
    Caster& MakeCaster() {
        auto& c = LoadEmpty().CreateObject("Wizard").AddComponent<Caster>();
        // Counting from here keeps the expected texts independent of the frame counter's value at
        // this point.
        c.StartFrame = Time::FrameCount();
        return c;
    }
};

TEST_F(MethodsByName, KnownNamesAreCalledAndUnknownOnesLogAndDoNothing) {
    LogCatcher log;
    Caster& c = MakeCaster();
    EXPECT_TRUE(c.CallMethod("Heal"));
    // CallMethod runs the method at once, with no frame in between, hence 0.
    EXPECT_EQ(c.Casts, (std::vector<std::string>{"Heal@0"}));
    EXPECT_FALSE(c.CallMethod("Meteor"));
    EXPECT_EQ(c.Casts.size(), 1u);
    EXPECT_TRUE(log.Has("Meteor"));
    EXPECT_TRUE(log.Has("Wizard"));

    // Invoking an unknown name: the same error, and nothing is scheduled.
    log.Errors.clear();
    c.Invoke("Meteor", 0.1f);
    c.InvokeRepeating("Meteor", 0.1f, 0.1f);
    EXPECT_EQ(log.Errors.size(), 2u);
    EXPECT_FALSE(c.IsInvoking());
}

TEST_F(MethodsByName, InvokeRunsOnScaledTimeAfterTheCurrentCallback) {
    Caster& c = MakeCaster();
    // Frames are 0.1 s long by default: after two only 0.2 s have passed, and the third reaches
    // 0.3 s, past the 0.25 s delay.
    c.Invoke("Fireball", 0.25f);
    Frames(2);
    EXPECT_TRUE(c.Casts.empty());
    Frames(1);
    EXPECT_EQ(c.Casts, (std::vector<std::string>{"Fireball@3"}));

    // Paused: it waits; a zero delay asked inside a callback runs after that callback.
    c.Casts.clear();
    c.Invoke("Fireball", 0.1f);
    // At scale 0 the five frames add no game time, so the 0.1 s delay is still whole when the
    // scale returns to 1, and one frame then completes it.
    Time::SetTimeScale(0);
    Frames(5);
    EXPECT_TRUE(c.Casts.empty());
    Time::SetTimeScale(1);
    Frames(1);
    EXPECT_EQ(c.Casts.size(), 1u);

    c.Casts.clear();
    c.OnHeal = [&] {
        c.Invoke("Fireball", 0);
        c.Casts.push_back("heal done");
    };
    c.Invoke("Heal", 0);
    EXPECT_TRUE(c.Casts.empty());  // not during the Invoke call itself
    Frames(1);
    // The two entries are Heal's own note and "heal done"; the Fireball asked for in between has
    // not run yet.
    ASSERT_EQ(c.Casts.size(), 2u);
    EXPECT_EQ(c.Casts[1], "heal done");
    Frames(1);  // asked during the delayed-call pass: the next pass runs it
    ASSERT_EQ(c.Casts.size(), 3u);
    EXPECT_EQ(c.Casts[2].rfind("Fireball@", 0), 0u);

    // Asked from Update with no delay: later in the same frame.
    auto& probe = c.GetGameObject().AddComponent<Probe>("P");
    // Lets the new probe start before its hook is set, so the next frame is an ordinary update.
    Frames(1);
    c.Casts.clear();
    probe.OnUpdated = [&] {
        c.Invoke("Fireball", 0);
        c.Casts.push_back("update done");
    };
    Frames(1);
    // Both entries come from a single frame, so the pass for delayed calls must come after Update.
    EXPECT_EQ(c.Casts.size(), 2u);
    EXPECT_EQ(c.Casts[0], "update done");
}

TEST_F(MethodsByName, InvokeRepeatingKeepsItsPeriodAndEndsWithTheObject) {
    Caster& c = MakeCaster();
    c.InvokeRepeating("Heal", 0.2f, 0.3f);
    Frames(9);
    // Due at 0.2, 0.5 and 0.8 s, which are frames 2, 5 and 8 of 0.1 s each. The ninth frame brings
    // nothing.
    EXPECT_EQ(c.Casts, (std::vector<std::string>{"Heal@2", "Heal@5", "Heal@8"}));
    c.CancelInvoke("Heal");
    Frames(4);
    EXPECT_EQ(c.Casts.size(), 3u);

    c.Casts.clear();
    c.InvokeRepeating("Heal", 0.1f, 0.1f);
    c.Invoke("Fireball", 0.5f);
    Frames(1);
    // Switching the object off drops the repeating and the single call alike, and switching it on
    // again does not bring them back. The one cast left is the Heal from the frame before.
    c.GetGameObject().SetActive(false);
    EXPECT_FALSE(c.IsInvoking());
    c.GetGameObject().SetActive(true);
    Frames(10);
    EXPECT_EQ(c.Casts.size(), 1u);

    // A repeating method that cancels itself.
    c.Casts.clear();
    // Without a name, CancelInvoke ends every pending call, including the repeating one that is
    // running at that moment, so it must not be scheduled again afterwards.
    c.OnHeal = [&] { c.CancelInvoke(); };
    c.InvokeRepeating("Heal", 0, 0.1f);
    Frames(5);
    EXPECT_EQ(c.Casts.size(), 1u);
}

}  // namespace
}  // namespace coretest
