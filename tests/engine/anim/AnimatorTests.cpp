/*
 * Runs an Animator through a scene in fixed steps and checks the state, sprite and events it
 * yields. The fixture builds one object with a renderer, an event receiver and an update hook
 * around a controller parsed from EnemyController; tests set parameters through InUpdate, step the
 * clock and read the sprite's name with Shown. A default frame is 0.1 s, and the frame that enters
 * a state leaves it at time 0, so expected sprites follow from counting the frames after it. The
 * last two tests need no scene: one feeds broken controllers to Load, the other reads a clip file
 * from a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/SceneClock.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

using namespace eng;

namespace {

// Tests count on these lengths: idle and run last 0.4 s, attack 0.3 s and dead 0.2 s, or four,
// four, three and two default frames. They also reach clips by position, Clips[1] for the run and
// Clips[2] for the attack, so reordering the list breaks them.
const char* EnemyController = R"({
  "clips": [
    {"name": "Miner_idle", "loop": true, "frameDuration": 0.2, "frames": ["idle_0", "idle_1"]},
    {"name": "Miner_run", "loop": true, "frameDuration": 0.1, "frames": ["run_0", "run_1", "run_2", "run_3"],
     "events": [{"time": 0.2, "method": "Step"}, {"time": 0.0, "method": "Step"}]},
    {"name": "Miner_attack", "loop": false,
     "frames": [{"sprite": "atk_0", "duration": 0.1}, {"sprite": "atk_1", "duration": 0.2}],
     "events": [{"time": 0.3, "method": "AttackEnd"}]},
    {"name": "Miner_dead", "loop": false, "frameDuration": 0.1, "frames": ["dead_0", "dead_1"]}
  ],
  "parameters": [{"name": "Run", "type": "bool"}, {"name": "Attack", "type": "trigger"},
                 {"name": "Dead", "type": "trigger"}],
  "states": [{"name": "idle", "clip": "Miner_idle"}, {"name": "run", "clip": "Miner_run"},
             {"name": "attack", "clip": "Miner_attack"}, {"name": "dead", "clip": "Miner_dead"}],
  "defaultState": "idle",
  "transitions": [
    {"from": "*", "to": "dead", "conditions": [{"trigger": "Dead"}]},
    {"from": "idle", "to": "run", "conditions": [{"bool": "Run", "value": true}]},
    {"from": "run", "to": "idle", "conditions": [{"bool": "Run", "value": false}]},
    {"from": "idle", "to": "attack", "conditions": [{"trigger": "Attack"}]},
    {"from": "run", "to": "attack", "conditions": [{"trigger": "Attack"}]},
    {"from": "attack", "to": "idle", "exitTime": 1.0}
  ]
})";

// The text comes from memory; file is only the name that an AssetError carries.
AnimatorController Load(const std::string& text, const std::string& file = "animations/test.json") {
    AnimatorController c;
    Json json = Json::parse(text);
    AnimatorController::Read(c, AssetReader(json, file));
    return c;
}

// Hears the clips' events by name, as game components do.
class Receiver : public Component {
public:
    std::vector<std::string> Heard;
    std::function<void(const std::string&)> OnHeard;
    void Step() { Hear("Step"); }
    void AttackEnd() { Hear("AttackEnd"); }
    // Clip events name their method as a string, and this table ties the string to the member; a
    // new handler needs an entry here to be found by its name.
    const MethodTableBase* Methods() const override {
        static const MethodTable<Receiver> table{{"Step", &Receiver::Step}, {"AttackEnd", &Receiver::AttackEnd}};
        return &table;
    }

private:
    void Hear(const std::string& name) {
        // Recorded before the callback, so an event that changes the state still counts.
        Heard.push_back(name);
        if (OnHeard) OnHeard(name);
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    SceneClock clock;
    AnimatorController controller = Load(EnemyController);
    GameObject* object = nullptr;
    SpriteRenderer* sprite = nullptr;
    Animator* animator = nullptr;
    Receiver* receiver = nullptr;
    OnUpdate* update = nullptr;

    AnimatorTest() {
        SpriteLibrary::Clear();
        for (const char* n : {"idle_0", "idle_1", "run_0", "run_1", "run_2", "run_3", "atk_0", "atk_1", "dead_0",
                              "dead_1", "cowboy_run_0", "cowboy_run_1"}) {
            Sprite s;
            s.Name = n;
            SpriteLibrary::Add(s);
        }
        object = &clock.Scene().CreateObject("goblin");
        sprite = &object->AddComponent<SpriteRenderer>();
        receiver = &object->AddComponent<Receiver>();
        update = &object->AddComponent<OnUpdate>();
        // Added last: enabling the animator shows idle_0 at once, which needs the renderer on the
        // object and the sprites in the library. It takes the controller by address, so the
        // controller must outlive it.
        animator = &object->AddComponent<Animator>(&controller);
    }
    ~AnimatorTest() override {
        SceneManager::Instance().Reset();  // before the controller goes
        SpriteLibrary::Clear();
    }
    std::string Shown() const { return sprite->GetSprite() ? sprite->GetSprite()->Name : "(none)"; }
    // Sets parameters from Update, then runs that frame.
    void InUpdate(std::function<void()> work) {
        update->Work = std::move(work);
        // The animator reads the parameters after Update in the same frame, so a state entered by
        // this call is at time 0 when it returns.
        clock.Frames(1);
    }
};

TEST_F(AnimatorTest, FramesFollowTheirDurationsAndLoop) {
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_EQ(Shown(), "idle_0");  // shown as soon as it is enabled
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        clock.Frames(1);
        seen.push_back(Shown());
    }
    // The frames end at 0.1 to 0.5 s: idle_1 begins at 0.2, the 0.4 s clip wraps at the fourth
    // frame, and a time on a boundary belongs to the sprite that starts there.
    EXPECT_EQ(seen, (std::vector<std::string>{"idle_0", "idle_1", "idle_1", "idle_0", "idle_0"}));
    Time::SetTimeScale(0);
    clock.Frames(7);
    EXPECT_EQ(Shown(), "idle_0");
    // State time runs on across loops, 0.5 rather than 0.1, and seven frames at time scale 0 add
    // nothing to it.
    EXPECT_NEAR(animator->StateTime(), 0.5f, 1e-5);
}

TEST_F(AnimatorTest, BoolsSwitchStatesInTheFrameTheyAreSet) {
    clock.Frames(1);
    InUpdate([&] { animator->SetBool("Run", true); });
    EXPECT_EQ(animator->CurrentState(), "run");
    EXPECT_EQ(Shown(), "run_0");
    EXPECT_TRUE(animator->GetBool("Run"));
    clock.Frames(2);
    EXPECT_EQ(Shown(), "run_2");
    InUpdate([&] { animator->SetBool("Run", false); });
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_EQ(Shown(), "idle_0");
}

TEST_F(AnimatorTest, TriggerIsSpentByItsTransitionAndExitTimeReturns) {
    clock.Frames(1);
    InUpdate([&] { animator->SetTrigger("Attack"); });
    EXPECT_EQ(animator->CurrentState(), "attack");
    EXPECT_FALSE(animator->IsTriggerSet("Attack"));
    clock.Frames(2);
    EXPECT_EQ(Shown(), "atk_1");
    EXPECT_EQ(animator->CurrentState(), "attack");
    clock.Frames(1);  // 0.3 s: the clip is over and the exit time takes it back
    EXPECT_EQ(animator->CurrentState(), "idle");
    // The event sits at 0.3 s, the very end of the clip, and is heard although the state is left
    // in that same frame.
    EXPECT_EQ(receiver->Heard, (std::vector<std::string>{"AttackEnd"}));

    // A trigger no transition wants waits, and can be taken back.
    InUpdate([&] { animator->SetTrigger("Dead"); });
    EXPECT_EQ(animator->CurrentState(), "dead");
    InUpdate([&] { animator->SetTrigger("Attack"); });
    EXPECT_TRUE(animator->IsTriggerSet("Attack"));
    animator->ResetTrigger("Attack");
    EXPECT_FALSE(animator->IsTriggerSet("Attack"));
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotRestartItsOwnState) {
    InUpdate([&] { animator->SetBool("Run", true); });
    InUpdate([&] { animator->SetTrigger("Dead"); });
    EXPECT_EQ(animator->CurrentState(), "dead");
    clock.Frames(3);
    EXPECT_EQ(Shown(), "dead_1");  // held on its last frame
    InUpdate([&] { animator->SetTrigger("Dead"); });
    EXPECT_EQ(Shown(), "dead_1");
    // Three frames plus the InUpdate one make 0.4 s; a restart by the "*" transition would have
    // put it back to 0.
    EXPECT_NEAR(animator->StateTime(), 0.4f, 1e-5);
    EXPECT_TRUE(animator->IsTriggerSet("Dead"));  // unused, so still set
}

TEST_F(AnimatorTest, EventsFireOncePerPassAtTheirTimes) {
    InUpdate([&] { animator->SetBool("Run", true); });
    // Entered at 0: frame by frame the clip covers [0, 0.1), [0.1, 0.2), ... and wraps at 0.4.
    std::vector<size_t> counts;
    // The frame that entered run heard nothing; the event at 0 belongs to the first frame here,
    // and eight frames make two whole passes, so four events.
    for (int i = 0; i < 8; ++i) {
        clock.Frames(1);
        counts.push_back(receiver->Heard.size());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{1, 1, 2, 2, 3, 3, 4, 4}));

    // A frame longer than a pass plays each event it passes: 0 and 0.2, then 0 of the next pass.
    receiver->Heard.clear();
    // The eight frames above end on a pass boundary, 0.8 s, which is what makes the count three;
    // starting 0.1 s into a pass, this frame would hear only two.
    clock.Frames(1, 0.45f);
    EXPECT_EQ(receiver->Heard.size(), 3u);
}

TEST_F(AnimatorTest, AnEventThatChangesTheStateStopsTheRest) {
    receiver->OnHeard = [&](const std::string&) { animator->Play("idle"); };
    InUpdate([&] { animator->SetBool("Run", true); });
    clock.Frames(1, 0.45f);  // would hear 0, 0.2 and 0.4
    EXPECT_EQ(receiver->Heard.size(), 1u);
    // The test leaves Run true, yet the frame ends in idle: Play from an event is not followed by
    // another transition in that frame.
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_EQ(Shown(), "idle_0");
}

TEST_F(AnimatorTest, EventWithoutReceiverIsLoggedOnce) {
    auto clip = controller.Clips[2];
    clip.Name = "Miner_attack_alt";
    clip.Events = {{0.05f, "NoSuchMethod"}};
    clip.Finish();
    std::vector<std::string> errors;
    int id = Log::AddListener([&](LogLevel l, const std::string& m) {
        if (l == LogLevel::Error) errors.push_back(m);
    });
    animator->SetClipOverride("Miner_attack", &clip);
    for (int i = 0; i < 2; ++i) {
        InUpdate([&] { animator->SetTrigger("Attack"); });
        // The clip is over after three frames, so the fourth finds the state back in idle, from
        // which the second Attack is taken.
        clock.Frames(4);
    }
    Log::RemoveListener(id);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("NoSuchMethod"), std::string::npos);
}

TEST_F(AnimatorTest, SkinOverridesReplaceClipsByName) {
    AnimationClip skin;
    skin.Name = "Cowboy_run";
    skin.Frames = {{"cowboy_run_0", 0.1f}, {"cowboy_run_1", 0.1f}};
    skin.Finish();

    auto pairs = animator->ClipOverrides();
    ASSERT_EQ(pairs.size(), 4u);
    EXPECT_EQ(pairs[1].BaseClip, "Miner_run");
    EXPECT_EQ(pairs[1].Override, nullptr);
    pairs[1].Override = &skin;
    pairs.push_back({"Miner_missing", &skin});  // a state the controller lacks is skipped
    animator->ApplyClipOverrides(pairs);
    EXPECT_EQ(animator->GetClipOverride("Miner_run"), &skin);
    EXPECT_FALSE(animator->SetClipOverride("Miner_missing", &skin));

    InUpdate([&] { animator->SetBool("Run", true); });
    EXPECT_EQ(Shown(), "cowboy_run_0");
    clock.Frames(2);
    // 0.2 s is one whole pass of the skin's clip; the four-frame base clip would show run_2 here.
    EXPECT_EQ(Shown(), "cowboy_run_0");  // its own two-frame loop
    EXPECT_EQ(animator->CurrentClip(), &skin);
    clock.Frames(1);
    EXPECT_EQ(Shown(), "cowboy_run_1");

    animator->SetClipOverride("Miner_run", nullptr);  // back to the base clip, at once, at the same time
    // What carries over is the position in the pass: 0.3 s after entry is 0.1 into the skin's
    // second pass, and the base clip shows run_1 at 0.1. The full 0.3 would have given run_3.
    EXPECT_EQ(Shown(), "run_1");
    animator->SetClipOverride("Miner_run", &skin);
    animator->ClearClipOverrides();
    EXPECT_EQ(animator->CurrentClip(), &controller.Clips[1]);
}

TEST_F(AnimatorTest, PlayEntersAtOnceAndUnknownNamesAreReported) {
    std::vector<std::string> messages;
    int id = Log::AddListener([&](LogLevel, const std::string& m) { messages.push_back(m); });
    animator->Play("dead");
    EXPECT_EQ(animator->CurrentState(), "dead");
    EXPECT_EQ(Shown(), "dead_0");
    animator->Play("flying");
    EXPECT_EQ(animator->CurrentState(), "dead");
    for (int i = 0; i < 3; ++i) animator->SetBool("Moving", true);  // once is enough to know
    animator->SetBool("Attack", true);                                // a trigger, not a bool
    EXPECT_FALSE(animator->GetBool("Moving"));
    Log::RemoveListener(id);
    // One message for flying, one for the three Moving calls together and one for Attack; reading
    // Moving with GetBool adds none.
    EXPECT_EQ(messages.size(), 3u);
}

TEST_F(AnimatorTest, SwitchingOffResetsButWhatOnEnableSetsHolds) {
    // Like a pooled effect that sets its trigger when it is switched on.
    struct SetsTriggerOnEnable : Component {
        Animator* Target = nullptr;
        void OnEnable() override {
            if (Target) Target->SetTrigger("Attack");
        }
    };
    InUpdate([&] { animator->SetBool("Run", true); });
    clock.Frames(2);
    auto& hook = object->AddComponent<SetsTriggerOnEnable>();
    object->SetActive(false);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_FALSE(animator->GetBool("Run"));
    hook.Target = animator;
    object->SetActive(true);
    clock.Frames(1);
    // The trigger set during enabling must survive until the animator's next update; a reset on
    // switching on, instead of off, could wipe it.
    EXPECT_EQ(animator->CurrentState(), "attack");
}

TEST_F(AnimatorTest, AnimatorsOfInactiveObjectsStandStill) {
    auto& system = clock.Scene().System<AnimatorSystem>();
    EXPECT_EQ(system.Count(), 1);
    object->SetActive(false);
    EXPECT_EQ(system.Count(), 0);
    clock.Frames(3);
    EXPECT_FLOAT_EQ(animator->StateTime(), 0);
    clock.Scene().Destroy(*object);
    clock.Frames(1);
    // The object left the count when it was switched off, so destroying it must not lower the
    // count again.
    EXPECT_EQ(system.Count(), 0);
}

// Each row's JSON must be refused with an AssetError whose Field is the path to the fault, with
// indices from 0. Faults of a whole list, such as an empty or duplicated set of states, name the
// list itself.
TEST(AnimatorControllerTest, BadDataNamesTheFileAndField) {
    struct Case {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"states": []})", "states"},
        {R"({"states": [{"name": "a", "clip": "missing"}]})", "states[0].clip"},
        {R"({"clips": [{"name": "c", "frames": ["x"]}], "states": [{"name": "a"}]})", "clips[0].frameDuration"},
        {R"({"clips": [{"name": "c", "frames": [{"sprite": "x", "duration": -1}]}], "states": [{"name": "a"}]})",
         "clips[0].frames[0].duration"},
        {R"({"clips": [{"name": "c", "frameDuration": 0.1, "frames": ["x"], "events": [{"time": 0.5, "method": "M"}]}],
            "states": [{"name": "a"}]})",
         "clips[0].events[0].time"},
        {R"({"states": [{"name": "a"}, {"name": "a"}]})", "states"},
        {R"({"states": [{"name": "a"}], "defaultState": "b"})", "defaultState"},
        {R"({"parameters": [{"name": "p", "type": "float"}], "states": [{"name": "a"}]})", "parameters[0].type"},
        {R"({"states": [{"name": "a"}], "transitions": [{"from": "x", "to": "a", "exitTime": 1}]})",
         "transitions[0].from"},
        {R"({"states": [{"name": "a"}], "transitions": [{"from": "*", "to": "a"}]})", "transitions[0].conditions"},
        {R"({"parameters": [{"name": "t", "type": "trigger"}], "states": [{"name": "a"}],
            "transitions": [{"from": "a", "to": "a", "conditions": [{"bool": "t", "value": true}]}]})",
         "transitions[0].conditions[0].bool"},
        {R"({"parameters": [{"name": "b", "type": "bool"}], "states": [{"name": "a"}],
            "transitions": [{"from": "a", "to": "a", "conditions": [{"bool": "b"}]}]})",
         "transitions[0].conditions[0].value"},
    };
    for (auto& c : cases) {
        try {
            Load(c.json, "animations/bad.json");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const AssetError& e) {
            EXPECT_EQ(e.File, "animations/bad.json");
            EXPECT_EQ(e.Field, c.field) << e.what();
        }
    }
}

TEST(AnimationClipTest, TryLoadReadsClipFilesAndSaysNullForMissingOnes) {
    auto root = std::filesystem::temp_directory_path() / ("cavebound-anim-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "animations/PlayerAnimations/Cowboy");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // TryLoad opens it.
    std::ofstream(root / "animations/PlayerAnimations/Cowboy/Cowboy_run.json")
        << R"({"frameDuration": 0.1, "frames": ["cowboy_run_0", "cowboy_run_1"], "loop": true})";
    Assets::SetRoot(root);
    const AnimationClip* clip = AnimationClip::TryLoad("animations/PlayerAnimations/Cowboy/Cowboy_run");
    ASSERT_NE(clip, nullptr);
    // The JSON has no name, so the clip takes it from the file name; the path given to TryLoad
    // leaves out .json.
    EXPECT_EQ(clip->Name, "Cowboy_run");
    EXPECT_FLOAT_EQ(clip->Length(), 0.2f);
    EXPECT_EQ(clip->FrameAt(0.15f), 1);
    EXPECT_EQ(clip->FrameAt(5), 1);
    EXPECT_EQ(AnimationClip::TryLoad("animations/PlayerAnimations/Cowboy/Cowboy_fly"), nullptr);
    Assets::SetRoot({});
    std::filesystem::remove_all(root);
}

}  // namespace
