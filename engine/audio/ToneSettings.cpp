/*
 * Fills a ToneSettings from one JSON entry in two passes: first every field takes the entry's
 * value or a fallback, then the numbers are checked in a fixed order. The first value out of range
 * goes to the reader's Fail, which throws an AssetError carrying the file and the field, so a
 * returned ToneSettings has passed every check below.
 */
#include "engine/audio/ToneSettings.h"

#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"

namespace eng {

// The match is exact and case-sensitive: "saw" is accepted, "Saw" is refused.
Waveform ToneSettings::ParseWave(const std::string& name) {
    if (name == "sine") return Waveform::Sine;
    if (name == "square") return Waveform::Square;
    if (name == "triangle") return Waveform::Triangle;
    if (name == "saw") return Waveform::Saw;
    if (name == "noise") return Waveform::Noise;
    throw std::invalid_argument("unknown wave '" + name + "' (sine, square, triangle, saw or noise)");
}

ToneSettings ToneSettings::Read(const AssetReader& r) {
    ToneSettings s;
    // ParseWave's exception knows neither file nor field, so its text is passed on through Fail.
    try {
        s.Wave = ParseWave(r.String("wave"));
    } catch (const std::invalid_argument& e) {
        r.Fail("wave", e.what());
    }
    // Depends on Wave, which must be read first. Noise without a frequency draws a new random
    // value once per sample.
    const float defaultFrequency = s.Wave == Waveform::Noise ? static_cast<float>(AudioClip::SampleRate) : 440.0f;
    s.Frequency = r.Float("frequency", defaultFrequency);
    s.FrequencyEnd = r.Float("frequencyEnd", 0.0f);
    s.Duration = r.Float("duration", 0.1f);
    // Passing the member itself as fallback keeps its initial value, 0.005 for Attack, when the
    // entry leaves it out.
    s.Attack = r.Float("attack", s.Attack);
    s.Release = r.Float("release", s.Release);
    s.Volume = r.Float("volume", s.Volume);
    s.Duty = r.Float("duty", s.Duty);
    s.Lowpass = r.Float("lowpass", 0.0f);
    s.LowpassEnd = r.Float("lowpassEnd", 0.0f);
    s.Arpeggio = r.FloatArray("arpeggio");
    s.ArpeggioStep = r.Float("arpeggioStep", s.ArpeggioStep);
    s.Seed = static_cast<uint64_t>(r.Int("seed", 0));

    if (s.Frequency <= 0) r.Fail("frequency", "must be above 0 Hz");
    if (s.FrequencyEnd < 0) r.Fail("frequencyEnd", "must not be negative");
    if (s.Duration <= 0 || s.Duration > 120) r.Fail("duration", "must be above 0 and at most 120 seconds");
    if (s.Attack < 0) r.Fail("attack", "must not be negative");
    if (s.Release < 0) r.Fail("release", "must not be negative");
    if (s.Volume < 0 || s.Volume > 1) r.Fail("volume", "must be from 0 to 1");
    if (s.Duty <= 0 || s.Duty >= 1) r.Fail("duty", "must be between 0 and 1");
    // One test covers both cutoffs; the field named is lowpass when both are negative.
    if (s.Lowpass < 0 || s.LowpassEnd < 0) r.Fail(s.Lowpass < 0 ? "lowpass" : "lowpassEnd", "must not be negative");
    for (float ratio : s.Arpeggio)
        if (ratio <= 0) r.Fail("arpeggio", "every ratio must be above 0");
    if (s.ArpeggioStep <= 0) r.Fail("arpeggioStep", "must be above 0 seconds");
    return s;
}

}  // namespace eng
