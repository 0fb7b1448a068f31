/*
 * Judges synthesized sound by measuring its samples: length, peak, zero crossings and roughness.
 * ClipSynthesizer turns ToneSettings or SongSettings into an AudioClip, with a song's notes parsed
 * from text by SongSettings; AudioClip then resamples for pitch. The last tests load the game's
 * own clips file through ClipLibrary, so they need the Assets root to point at the real assets.
 * They also compare clips rendered on first read with clips rendered during loading, which
 * FastPaths switches between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/ClipSynthesizer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/FastPaths.h"

using namespace eng;

namespace {
// Counts sign changes between neighbours inside [from, to). A sine changes sign twice a cycle, so
// the count follows frequency. Zero counts as positive: 0 followed by 0.5 is no crossing.
size_t ZeroCrossings(const std::vector<float>& s, size_t from, size_t to) {
    size_t n = 0;
    for (size_t i = from + 1; i < to; ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
    return n;
}
// Energy of the sample-to-sample change: high when the sound has much treble.
double Roughness(const std::vector<float>& s) {
    // The sum is divided by the sample count so that clips of different length compare. The clip
    // must not be empty, as that count is the divisor.
    double e = 0;
    for (size_t i = 1; i < s.size(); ++i) e += (s[i] - s[i - 1]) * (s[i] - s[i - 1]);
    return e / static_cast<double>(s.size());
}
}  // namespace

TEST(ClipSynthesizer, EveryWaveHasItsLengthAndIsAudibleWithinItsVolume) {
    for (Waveform wave : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw, Waveform::Noise}) {
        ToneSettings s;
        s.Wave = wave;
        s.Frequency = wave == Waveform::Noise ? 44100.0f : 440.0f;
        s.Duration = 0.25f;
        s.Volume = 0.4f;
        auto clip = ClipSynthesizer::Tone("t", s);
        // The same checks run for five waves; this adds the wave's number to a failure message.
        SCOPED_TRACE(static_cast<int>(wave));
        EXPECT_EQ(clip->SampleCount(), static_cast<size_t>(0.25 * AudioClip::SampleRate));
        EXPECT_NEAR(clip->Length(), 0.25f, 1e-4f);
        // At least half the set volume of 0.4 must be reached, and the next line holds the peak to
        // that volume.
        EXPECT_GT(clip->Peak(), 0.2f);
        EXPECT_LE(clip->Peak(), 0.4f + 1e-5f);
        // The envelope starts and ends at silence, so clips do not click.
        EXPECT_NEAR(clip->Samples().front(), 0.0f, 1e-6f);
        EXPECT_NEAR(clip->Samples().back(), 0.0f, 1e-3f);
    }
}

TEST(ClipSynthesizer, SlideAndArpeggioRaiseThePitchOverTime) {
    ToneSettings slide;
    slide.Wave = Waveform::Sine;
    slide.Frequency = 200;
    slide.FrequencyEnd = 1600;
    slide.Duration = 0.4f;
    slide.Attack = slide.Release = 0;
    auto a = ClipSynthesizer::Tone("slide", slide)->Samples();
    size_t q = a.size() / 4;
    // An even slide from 200 to 1600 Hz averages 375 Hz in the first quarter and 1425 Hz in the
    // last, 3.8 times as many crossings. A slide by equal ratios gives about 4.8 times, so a
    // factor of 3 leaves room for either.
    EXPECT_GT(ZeroCrossings(a, 3 * q, a.size()), 3 * ZeroCrossings(a, 0, q));

    ToneSettings arp = slide;
    // arp begins as a copy of slide, so the end frequency is cleared to leave the arpeggio as the
    // one thing that moves the pitch.
    arp.FrequencyEnd = 0;
    arp.Arpeggio = {1, 2};
    // Two steps of 0.2 s fill the 0.4 s: 200 Hz gives about 80 crossings in the first half, 400 Hz
    // about 160 in the second.
    arp.ArpeggioStep = 0.2f;
    auto b = ClipSynthesizer::Tone("arp", arp)->Samples();
    size_t half = b.size() / 2;
    double ratio = static_cast<double>(ZeroCrossings(b, half, b.size())) / ZeroCrossings(b, 0, half);
    EXPECT_NEAR(ratio, 2.0, 0.1);
}

TEST(ClipSynthesizer, NoiseIsRepeatableAndTheLowpassDullsIt) {
    ToneSettings s;
    s.Wave = Waveform::Noise;
    s.Frequency = 44100;
    s.Duration = 0.2f;
    EXPECT_EQ(ClipSynthesizer::Tone("n", s)->Samples(), ClipSynthesizer::Tone("n", s)->Samples());
    // The same settings under another name give other noise, so the name takes part in choosing
    // it.
    EXPECT_NE(ClipSynthesizer::Tone("n", s)->Samples(), ClipSynthesizer::Tone("other", s)->Samples());

    ToneSettings dull = s;
    dull.Lowpass = 500;
    // Both clips are named "n" and so start from the same noise; the lowpass is the one difference
    // between them.
    EXPECT_LT(Roughness(ClipSynthesizer::Tone("n", dull)->Samples()),
              0.1 * Roughness(ClipSynthesizer::Tone("n", s)->Samples()));
}

TEST(ClipSynthesizer, SongSpansEveryBeatOfItsLongestVoiceRestsIncluded) {
    SongSettings song;
    song.Beat = 0.1f;
    SongSettings::Voice lead;
    lead.Tone.Wave = Waveform::Square;
    // 1 + 2 + 1 + 2 beats. A token without a length counts as one beat.
    lead.Notes = SongSettings::ParseNotes("A4 C5:2 - -:2");  // 6 beats, ending in silence
    SongSettings::Voice bass;
    bass.Tone.Wave = Waveform::Triangle;
    bass.Notes = SongSettings::ParseNotes("A2:4");
    song.Voices = {lead, bass};
    auto clip = ClipSynthesizer::Song("song", song);
    // The lead's 6 beats of 0.1 s set the length; the bass stops after 4.
    EXPECT_EQ(clip->SampleCount(), static_cast<size_t>(0.6 * AudioClip::SampleRate));
    EXPECT_GT(clip->Peak(), 0.1f);
    // The last two beats are a rest in every voice.
    float tail = 0;
    // The bass ends at 0.4 s and the lead's last note at 0.3 s, so 0.45 s lies clear of both.
    for (size_t i = static_cast<size_t>(0.45 * AudioClip::SampleRate); i < clip->SampleCount(); ++i)
        tail = std::max(tail, std::fabs(clip->Samples()[i]));
    EXPECT_EQ(tail, 0.0f);
}

TEST(SongSettings, NotesParseToFrequenciesAndBadTokensAreNamed) {
    EXPECT_NEAR(SongSettings::NoteFrequency("A4"), 440.0f, 1e-3f);
    EXPECT_NEAR(SongSettings::NoteFrequency("A3"), 220.0f, 1e-3f);
    // C4 lies nine semitones below A4: 440 times 2 to the power -9/12.
    EXPECT_NEAR(SongSettings::NoteFrequency("C4"), 261.626f, 1e-2f);
    EXPECT_NEAR(SongSettings::NoteFrequency("C#5"), SongSettings::NoteFrequency("Db5"), 1e-3f);
    auto notes = SongSettings::ParseNotes("  A4:0.5   -:3 Bb3 ");
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_FLOAT_EQ(notes[0].Beats, 0.5f);
    // A rest is a note of frequency 0 that still takes up its beats.
    EXPECT_EQ(notes[1].Frequency, 0.0f);
    EXPECT_FLOAT_EQ(notes[1].Beats, 3.0f);
    EXPECT_FLOAT_EQ(notes[2].Beats, 1.0f);

    // The cases are an unknown letter, a missing octave with and without a sharp, an unknown
    // accidental, and lengths that are empty, not a number, zero or negative.
    for (const char* bad : {"H4", "A", "A#", "Ax4", "A4:", "A4:x", "A4:0", "A4:-1"}) {
        try {
            // A good note comes first, so the parser has to get past it to find the bad token.
            SongSettings::ParseNotes(std::string("C4 ") + bad);
            // Unlike FAIL, this lets the remaining tokens be tried.
            ADD_FAILURE() << bad << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
        }
    }
}

TEST(AudioClip, ResamplingByPitchChangesLengthAndIsClamped) {
    std::vector<float> ramp(1000);
    // Each value is its own index divided by 1000, so a resampled value shows which position it
    // was read from.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 1000.0f;
    AudioClip clip("ramp", ramp);
    EXPECT_EQ(clip.Resampled(1.0f), ramp);
    auto up = clip.Resampled(2.0f);
    EXPECT_EQ(up.size(), 500u);
    // At pitch 2 sample 100 is read from position 200.
    EXPECT_NEAR(up[100], ramp[200], 1e-6f);
    auto down = clip.Resampled(0.5f);
    EXPECT_EQ(down.size(), 2000u);
    // At pitch 0.5 sample 201 falls on position 100.5, so it must be interpolated.
    EXPECT_NEAR(down[201], (ramp[100] + ramp[101]) / 2, 1e-6f);  // halfway between two samples
    EXPECT_EQ(clip.Resampled(100.0f).size(), clip.Resampled(AudioClip::MaxPitch).size());
    EXPECT_EQ(clip.Resampled(0.0f).size(), clip.Resampled(AudioClip::MinPitch).size());
    // NaN has no place in the clamped range and is expected to act like pitch 1.
    EXPECT_EQ(clip.Resampled(NAN).size(), ramp.size());
}

TEST(ClipLibrary, TheGamesClipsAllLoadAndSound) {
    ClipLibrary library;
    library.LoadFile();
    ASSERT_GE(library.Count(), 10u);
    for (const auto& name : library.Names()) {
        const AudioClip& clip = library.Get(name);
        SCOPED_TRACE(name);
        // The limits catch clips that load but come out nearly empty, nearly silent or above full
        // scale.
        EXPECT_GT(clip.Length(), 0.02f);
        EXPECT_GT(clip.Peak(), 0.05f);
        EXPECT_LE(clip.Peak(), 1.0f);
    }
    for (const char* needed : {"blip", "enemy_hit", "explosion", "stone_break", "coin", "theme_caves"})
        EXPECT_TRUE(library.Has(needed)) << needed;
    EXPECT_GT(library.Get("theme_caves").Length(), 10.0f);
}

TEST(ClipLibrary, ClipsAreRenderedWhenFirstReadAsTheyWouldBeAtOnceWithTheLengthKnownBefore) {
    ClipLibrary lazy;
    lazy.LoadFile();
    // With FastPaths off, LoadFile renders each clip at once. The switch is global, so it goes
    // back on straight after the eager load.
    FastPaths::Set(false);
    ClipLibrary eager;
    eager.LoadFile();
    FastPaths::Set(true);
    NullAudioBackend silent;
    for (const auto& name : lazy.Names()) {
        SCOPED_TRACE(name);
        const AudioClip& clip = lazy.Get(name);
        // Neither loading nor Get may render. This has to be checked before Samples() is called,
        // because that call renders the clip.
        EXPECT_FALSE(clip.IsRendered());
        // Taken before rendering, so the comparison at the end sets the promised size against the
        // real one.
        const size_t count = clip.SampleCount();
        const float length = clip.Length();
        // The silent backend needs only the length.
        VoiceId voice = silent.Play(clip, 1, 1, false);
        EXPECT_TRUE(silent.IsPlaying(voice));
        EXPECT_FALSE(clip.IsRendered());

        EXPECT_TRUE(eager.Get(name).IsRendered());
        // Reading the lazy clip's samples renders it here, and the result must equal the eager one
        // exactly.
        EXPECT_EQ(clip.Samples(), eager.Get(name).Samples());
        EXPECT_TRUE(clip.IsRendered());
        EXPECT_EQ(clip.Samples().size(), count);
        EXPECT_EQ(clip.Length(), length);
    }
}
