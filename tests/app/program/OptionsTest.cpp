// The command line: what it accepts and what it refuses with a message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

// Builds an argv like main's from the strings. The copies in args own the characters, so the
// pointers stay good until ParseOptions returns; the array has no closing null, so argc alone
// marks its end.
std::optional<Options> Parse(std::vector<std::string> args, std::string& error) {
    // The name goes in before any pointer is taken, because an insertion moves the strings and
    // would leave earlier pointers stale.
    args.insert(args.begin(), "cavebound");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(Options, BadValuesAreRefusedWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;  // part of the error; empty: accepted
    };
    const Case cases[] = {
        {{"--input", "1,0,3;0,-1,2"}, ""},
        {{"--input", "nan,0,1"}, "--input takes steps"},
        {{"--input", "0,NAN,1"}, "--input takes steps"},
        {{"--input", "0,0,nan"}, "--input takes steps"},
        {{"--input", "inf,0,1"}, "--input takes steps"},
        {{"--input", "0,0,inf"}, "--input takes steps"},
        {{"--input", "0,0,infinity"}, "--input takes steps"},
        {{"--input", "0,0,0"}, "--input takes steps"},
        {{"--input", "2,0,1"}, "--input takes steps"},
        {{"--input", "0,0,1@1220,650;1,0,2"}, ""},
        {{"--input", "0,0,1@1220"}, "--input takes steps"},
        {{"--input", "0,0,1@-1,5"}, "--input takes steps"},
        {{"--input", "0,0,1@nan,5"}, "--input takes steps"},
        {{"--input", "0,0,1@5,5x"}, "--input takes steps"},
        {{"--input", "@5,5"}, "--input takes steps"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--data-dir", "saves"}, ""},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--frames", "-1"}, "--frames takes"},
        {{"--scene", "0"}, ""},
        {{"--keys", "1,0;3,2.5"}, ""},
        {{"--keys", "4,1"}, "--keys takes presses"},
        {{"--keys", "0,1"}, "--keys takes presses"},
        {{"--keys", "2,-1"}, "--keys takes presses"},
        {{"--keys", "2,nan"}, "--keys takes presses"},
        {{"--keys", "2"}, "--keys takes presses"},
        {{"--keys", "2,1;"}, "--keys takes presses"},
        {{"--keys", "E,1.5;Q,2;Enter,3;padA,4;PadStart,5"}, ""},
        {{"--keys", "P,2;P,4"}, ""},
        {{"--keys", "Escape,1;PadStart,3"}, ""},
        {{"--keys", "D,1,2.5"}, ""},
        {{"--keys", "D,1,0"}, "--keys takes presses"},
        {{"--keys", "D,1,"}, "--keys takes presses"},
        {{"--keys", "D,1x"}, "--keys takes presses"},
        {{"--keys", "F,1"}, "--keys takes presses"},
        {{"--keys", ",1"}, "--keys takes presses"},
        {{"--input", "0,0,1@100,600>180,600"}, ""},
        {{"--input", "0,0,1@100,600>180"}, "--input takes steps"},
        {{"--input", "0,0,1@100,600>-5,600"}, "--input takes steps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        std::string error;
        auto options = Parse(c.args, error);
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(options.has_value()) << error;
        } else {
            EXPECT_FALSE(options.has_value());
            EXPECT_NE(error.find(c.message), std::string::npos) << error;
        }
    }
}

TEST(Options, AnInputScriptKeepsItsStepsInOrder) {
    std::string error;
    auto options = Parse({"--input", "1,0,3;0,-0.5,2"}, error);
    // Stops here on a refusal, since the lines below read through the optional.
    ASSERT_TRUE(options.has_value()) << error;
    ASSERT_EQ(options->InputScript.size(), 2u);
    EXPECT_FLOAT_EQ(options->InputScript[0].Duration, 3);
    EXPECT_FLOAT_EQ(options->InputScript[1].Vertical, -0.5f);
    EXPECT_FALSE(options->InputScript[0].Tap.has_value());
}

TEST(Options, AStepMayBeginWithATap) {
    std::string error;
    // The second step reads as 0.5 and 1 on the axes, 2 for the duration, and a tap at 1200.5,640.
    auto options = Parse({"--input", "0,0,0.5;0.5,1,2@1200.5,640"}, error);
    ASSERT_TRUE(options.has_value()) << error;
    ASSERT_EQ(options->InputScript.size(), 2u);
    EXPECT_FALSE(options->InputScript[0].Tap.has_value());
    ASSERT_TRUE(options->InputScript[1].Tap.has_value());
    EXPECT_FLOAT_EQ(options->InputScript[1].Tap->x, 1200.5f);
    EXPECT_FLOAT_EQ(options->InputScript[1].Tap->y, 640);
    EXPECT_FLOAT_EQ(options->InputScript[1].Duration, 2);
    EXPECT_FLOAT_EQ(options->InputScript[1].Vertical, 1);
}

TEST(Options, AKeyScriptNamesTheNumberKeys) {
    std::string error;
    auto options = Parse({"--keys", "2,0.5;1,3"}, error);
    ASSERT_TRUE(options.has_value()) << error;
    ASSERT_EQ(options->KeyScript.size(), 2u);
    // The digit selects the key: 2,0.5 gives Alpha2 at 0.5.
    EXPECT_EQ(options->KeyScript[0].Pressed, eng::Key::Alpha2);
    EXPECT_FLOAT_EQ(options->KeyScript[0].At, 0.5f);
    EXPECT_EQ(options->KeyScript[1].Pressed, eng::Key::Alpha1);
}

TEST(Options, AKeyScriptNamesAnyKeyOrPadButtonAndMayHoldIt) {
    std::string error;
    auto options = Parse({"--keys", "E,1.5;Q,2;enter,3;PadRB,4;D,5,1.5"}, error);
    ASSERT_TRUE(options.has_value()) << error;
    ASSERT_EQ(options->KeyScript.size(), 5u);
    EXPECT_EQ(options->KeyScript[0].Pressed, eng::Key::E);
    EXPECT_EQ(options->KeyScript[1].Pressed, eng::Key::Q);
    EXPECT_EQ(options->KeyScript[2].Pressed, eng::Key::Enter);
    EXPECT_EQ(options->KeyScript[3].Pressed, eng::Key::PadRightShoulder);
    EXPECT_EQ(options->KeyScript[4].Pressed, eng::Key::D);
    EXPECT_FLOAT_EQ(options->KeyScript[4].At, 5);
    EXPECT_FLOAT_EQ(options->KeyScript[4].Hold, 1.5f);
    EXPECT_FLOAT_EQ(options->KeyScript[0].Hold, 0);
}

TEST(Options, AStepMayPressAndDrag) {
    std::string error;
    auto options = Parse({"--input", "0,0,2@200,500>260,440"}, error);
    ASSERT_TRUE(options.has_value()) << error;
    const eng::InputStep& step = options->InputScript.at(0);
    ASSERT_TRUE(step.Tap && step.DragTo);
    EXPECT_EQ(*step.Tap, (eng::Vector2{200, 500}));
    EXPECT_EQ(*step.DragTo, (eng::Vector2{260, 440}));
}

}  // namespace
