#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <random>

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Assets.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {
// A small assets folder of the test's own, with a clips file and whatever sound files it writes.
class ClipLibraryFiles : public ::testing::Test {
protected:
    void SetUp() override {
        _oldRoot = Assets::Root();
        // The random number keeps test runs that overlap from sharing, and deleting, one folder.
        _root = fs::temp_directory_path() / ("cavebound-clips-" + std::to_string(std::random_device{}()));
        fs::create_directories(_root / "sounds");
        Assets::SetRoot(_root);
    }
    void TearDown() override {
        // The root goes back before the folder is deleted, so Assets does not keep pointing at a
        // removed path.
        Assets::SetRoot(_oldRoot);
        std::error_code ec;
        // With an error_code a failed removal is ignored instead of thrown out of TearDown.
        fs::remove_all(_root, ec);
    }
    void Write(const std::string& relative, const std::string& bytes) {
        // The unnamed stream closes at the end of the statement, so the bytes are on disk before
        // anything loads them. Binary mode keeps WAV bytes that look like line ends unchanged.
        std::ofstream(_root / relative, std::ios::binary) << bytes;
        Assets::Clear();  // the JSON cache must see the new text
    }
    // 16-bit PCM WAV of `frames` frames, each channel a constant quarter of full scale.
    static std::string Wav(int rate, int channels, int frames) {
        // WAV numbers are stored lowest byte first: u16(8192), which is 0x2000, gives the bytes 00
        // 20.
        auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
        auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
        // Two bytes per sample: 11025 stereo frames make 44100 bytes.
        uint32_t data = static_cast<uint32_t>(frames * channels * 2);
        // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36. For
        // 22050 Hz stereo the byte rate is 88200 and a frame takes 4 bytes.
        std::string s = "RIFF" + u32(36 + data) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(channels) + u32(rate) +
                        u32(rate * channels * 2) + u16(channels * 2) + u16(16) + "data" + u32(data);
        // 8192 of 32768 is the quarter of full scale.
        for (int i = 0; i < frames * channels; ++i) s += u16(8192);
        return s;
    }
    // Returns "no error" when the file loads, so a caller's search for the expected text fails and
    // prints that. Exceptions other than AssetError pass through and fail the test.
    std::string ErrorOf(const std::string& clipsJson) {
        Write("sounds/clips.json", clipsJson);
        ClipLibrary library;
        try {
            library.LoadFile();
        } catch (const AssetError& e) {
            EXPECT_EQ(library.Count(), 0u) << "a failed file adds nothing";
            return e.what();
        }
        return "no error";
    }

    fs::path _root, _oldRoot;
};
}  // namespace

TEST_F(ClipLibraryFiles, WavClipsAreMixedToMonoAtTheClipRate) {
    Write("sounds/door.wav", Wav(22050, 2, 11025));  // half a second, stereo
    Write("sounds/clips.json", R"({"clips": {"door": {"file": "door.wav"},
                                             "beep": {"wave": "sine", "frequency": 880, "duration": 0.1}}})");
    ClipLibrary library;
    library.LoadFile();
    const AudioClip& door = library.Get("door");
    EXPECT_EQ(door.Name(), "door");
    EXPECT_NEAR(door.Length(), 0.5f, 0.01f);
    // Both channels hold 0.25, so averaging gives 0.25 while adding them would give 0.5.
    EXPECT_NEAR(door.Samples()[door.SampleCount() / 2], 0.25f, 0.01f);
    EXPECT_NEAR(library.Get("beep").Length(), 0.1f, 1e-3f);
    auto set = library.GetSet({"beep", "door"});
    // GetSet keeps the order asked for and points at the library's own clips, not at copies.
    EXPECT_EQ(set[1], &door);
}

TEST_F(ClipLibraryFiles, SoundFilesThatDoNotLoadAreNamedInTheError) {
    // Starts with the right four letters, so a check of those alone would let it through.
    Write("sounds/broken.wav", "RIFF not really a wave file at all");
    for (const char* file : {"missing.wav", "broken.wav"}) {
        // The good clip "ok" stands before the bad one, so the empty library checked in ErrorOf
        // shows that one fault rejects the whole file.
        std::string error = ErrorOf(std::string(R"({"clips": {"ok": {"wave": "sine"}, "bad": {"file": ")") + file +
                                    R"("}}})");
        EXPECT_NE(error.find("sounds/clips.json"), std::string::npos) << error;
        EXPECT_NE(error.find("clips.bad.file"), std::string::npos) << error;
        EXPECT_NE(error.find(std::string("sounds/") + file), std::string::npos) << error;
    }
}

TEST_F(ClipLibraryFiles, BadSynthesisSettingsNameTheClipAndField) {
    struct Case {
        const char* json;
        const char* field;
    };
    const Case cases[] = {
        {R"({"clips": {"x": {"wave": "kazoo"}}})", "clips.x.wave"},
        {R"({"clips": {"x": {"wave": "sine", "duration": 0}}})", "clips.x.duration"},
        {R"({"clips": {"x": {"wave": "sine", "volume": 2}}})", "clips.x.volume"},
        {R"({"clips": {"x": {"wave": "sine", "frequency": "high"}}})", "clips.x.frequency"},
        {R"({"clips": {"x": {"volume": 1}}})", "clips.x.file"},
        {R"({"clips": {"x": {"beat": 0.2, "voices": [{"wave": "sine", "notes": "A4 Q9"}]}}})", "clips.x.voices[0].notes"},
        {R"({"clips": {"x": {"beat": 0.2, "voices": []}}})", "clips.x.voices"},
        // No clip longer than a few minutes, however it is asked for: it would be made in memory whole.
        {R"({"clips": {"x": {"beat": 0.2, "voices": [{"wave": "sine", "notes": "A4", "repeat": 2000000000}]}}})",
         "clips.x.voices[0].repeat"},
        {R"({"clips": {"x": {"beat": 1000000, "voices": [{"wave": "sine", "notes": "A4"}]}}})", "clips.x.beat"},
        {R"({"clips": {"x": {"beat": 1, "voices": [{"wave": "sine", "notes": "A4:1e30"}]}}})", "clips.x.voices[0].notes"},
        {R"({"clips": {"x": {"beat": 1, "voices": [{"wave": "sine", "notes": "A4:100", "repeat": 2}]}}})",
         "clips.x.voices[0].repeat"},
        {R"({"clips": [1, 2]})", "clips"},
    };
    for (const auto& c : cases) {
        std::string error = ErrorOf(c.json);
        EXPECT_NE(error.find("sounds/clips.json"), std::string::npos) << error;
        EXPECT_NE(error.find(std::string("'") + c.field + "'"), std::string::npos) << c.field << ": " << error;
    }
    EXPECT_NE(ErrorOf("{not json").find("sounds/clips.json"), std::string::npos);
}

TEST_F(ClipLibraryFiles, UnknownClipNamesAreNamed) {
    Write("sounds/clips.json", R"({"clips": {}})");
    ClipLibrary library;
    library.LoadFile();
    // Find answers an unknown name with null, while GetSet throws.
    EXPECT_EQ(library.Find("nope"), nullptr);
    try {
        library.GetSet({"nope"});
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("'nope'"), std::string::npos);
    }
}
