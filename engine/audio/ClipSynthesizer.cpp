/*
 * Computes samples from tone and song settings. RenderTone adds one tone into a buffer, songs call
 * it for each sounding note through ForEachNote, and the finished mix is clamped to -1..1. With
 * fast paths on, Tone and Song give the clip only a sample count and a function that renders
 * later, so the counting and rendering code must agree on the length.
 */
#include "engine/audio/ClipSynthesizer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FastPaths.h"
#include "engine/core/Random.h"

namespace eng {
namespace {
constexpr double TwoPi = 6.283185307179586;

// Phase counts cycles, and only its fraction matters. For a square wave, duty is the part of the
// cycle spent high: 0.25 gives a quarter at 1 and the rest at -1. The triangle starts at its peak,
// 1, and reaches -1 at half a cycle. Noise yields 0 here because RenderTone makes it itself.
float Oscillator(Waveform wave, double phase, float duty) {
    double frac = phase - std::floor(phase);
    switch (wave) {
        case Waveform::Sine: return static_cast<float>(std::sin(TwoPi * frac));
        case Waveform::Square: return frac < duty ? 1.0f : -1.0f;
        case Waveform::Triangle: return static_cast<float>(4.0 * std::fabs(frac - 0.5) - 1.0);
        case Waveform::Saw: return static_cast<float>(2.0 * frac - 1.0);
        case Waveform::Noise: break;
    }
    return 0;
}

// Exponential glide from a to b as t goes 0..1; a straight line would sound lopsided.
double Glide(double a, double b, double t) {
    // An end of 0 or less means no glide. Otherwise equal steps of t multiply by equal ratios:
    // from 200 to 800, t = 0.5 gives 400, not 500.
    if (b <= 0 || a == b) return a;
    return a * std::pow(b / a, t);
}
}  // namespace

// Hashes the bytes by hand, so a name's noise does not depend on the standard library's own hash.
// The unsigned char keeps bytes above 127 from being sign-extended, and the multiplication simply
// wraps.
uint64_t ClipSynthesizer::SeedFor(const std::string& name) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

size_t ClipSynthesizer::ToneSampleCount(const ToneSettings& s) {
    return static_cast<size_t>(std::lround(s.Duration * AudioClip::SampleRate));
}

void ClipSynthesizer::RenderTone(const ToneSettings& s, uint64_t seed, std::vector<float>& out, size_t offset) {
    const double rate = AudioClip::SampleRate;
    const size_t count = ToneSampleCount(s);
    // New space is filled with zeros because the loop below adds to what is there, which lets
    // voices overlap.
    if (offset + count > out.size()) out.resize(offset + count, 0.0f);

    double attack = s.Attack, release = s.Release;
    if (attack + release > s.Duration) {  // squeeze both into the tone, keeping their proportion
        // An attack of 1 s and a release of 3 s in a 1 s tone give k = 0.25, so 0.25 s and 0.75 s.
        double k = s.Duration / (attack + release);
        attack *= k;
        release *= k;
    }
    RandomGenerator noise(seed);
    float held = noise.Range(-1.0f, 1.0f);
    double phase = 0;
    float filtered = 0;
    const bool sweeping = s.LowpassEnd > 0 && s.LowpassEnd != s.Lowpass;
    // Smoothing factor of a one-pole low-pass filter. It is worked out once when the cutoff stays
    // put; a sweep needs a new one for each sample.
    const float fixedAlpha = static_cast<float>(1.0 - std::exp(-TwoPi * s.Lowpass / rate));
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / rate;
        // Dividing by count - 1 lets the last sample reach exactly 1, the end of the glide; a
        // single sample would divide by zero, so it uses 0.
        double progress = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
        double freq = Glide(s.Frequency, s.FrequencyEnd, progress);
        if (!s.Arpeggio.empty()) {
            // With steps of 0.1 s and three ratios, t = 0.25 picks index 2, and later times stay
            // on that last ratio. The ratio multiplies the frequency after the glide.
            size_t step = std::min(static_cast<size_t>(t / s.ArpeggioStep), s.Arpeggio.size() - 1);
            freq *= s.Arpeggio[step];
        }
        float value;
        if (s.Wave == Waveform::Noise) {
            // Noise holds one random value for a whole cycle and draws the next when the phase
            // wraps, so a higher frequency changes values faster and sounds brighter.
            value = held;
            phase += freq / rate;
            if (phase >= 1.0) {
                phase -= std::floor(phase);
                held = noise.Range(-1.0f, 1.0f);
            }
        } else {
            value = Oscillator(s.Wave, phase, s.Duty);
            // The phase is summed step by step rather than computed as frequency times time, so a
            // glide or arpeggio bends the wave without a jump.
            phase += freq / rate;
        }
        if (s.Lowpass > 0) {
            float alpha = fixedAlpha;
            if (sweeping) alpha = static_cast<float>(1.0 - std::exp(-TwoPi * Glide(s.Lowpass, s.LowpassEnd, progress) / rate));
            filtered += alpha * (value - filtered);
            value = filtered;
        }
        double envelope = 1.0;
        if (attack > 0 && t < attack) envelope = t / attack;
        double left = s.Duration - t;
        if (release > 0 && left < release) {
            double r = std::max(0.0, left / release);
            // Halfway through the release r is 0.5 and the level 0.25.
            envelope *= r * r;  // a curved tail sounds like a natural decay
        }
        out[offset + i] += static_cast<float>(value * envelope * s.Volume);
    }
}

namespace {
// A song's notes as tones, where each starts, and the song's end; rendering and counting share it.
template <class F>
size_t ForEachNote(const SongSettings& settings, F&& note) {
    size_t length = 0;
    for (const auto& voice : settings.Voices) {
        double beatPos = 0;
        for (const auto& n : voice.Notes) {
            // The start comes from the running beat total, not from summed sample counts, so
            // rounding does not build up and the voices stay aligned. At 0.5 s a beat, a note
            // after 3 beats starts at 1.5 s.
            size_t offset = static_cast<size_t>(std::lround(beatPos * settings.Beat * AudioClip::SampleRate));
            beatPos += n.Beats;
            // A frequency of 0 is a rest: its beats have already moved the position, but no tone
            // is made.
            if (n.Frequency <= 0) continue;
            ToneSettings tone = voice.Tone;
            tone.Frequency = n.Frequency;
            // Turns off any glide in the voice's tone, which would otherwise pull each note to the
            // same end pitch.
            tone.FrequencyEnd = 0;
            tone.Duration = n.Beats * settings.Beat;
            // Start and duration are rounded separately, so a note can end a sample past the
            // voice's rounded end; the length takes the larger.
            length = std::max(length, offset + ClipSynthesizer::ToneSampleCount(tone));
            note(tone, offset);
        }
        // Every voice spans the whole song, trailing rests included, so the loop keeps its length.
        size_t end = static_cast<size_t>(std::lround(beatPos * settings.Beat * AudioClip::SampleRate));
        length = std::max(length, end);
    }
    return length;
}

void Clamp(std::vector<float>& samples) {
    for (float& v : samples) v = std::clamp(v, -1.0f, 1.0f);
}
}  // namespace

std::vector<float> ClipSynthesizer::RenderToneClip(const std::string& name, const ToneSettings& settings) {
    std::vector<float> samples;
    // A Seed of 0 means it is taken from the name.
    RenderTone(settings, settings.Seed ? settings.Seed : SeedFor(name), samples, 0);
    Clamp(samples);
    return samples;
}

std::vector<float> ClipSynthesizer::RenderSong(const std::string& name, const SongSettings& settings) {
    std::vector<float> samples;
    uint64_t seed = SeedFor(name);
    size_t length = ForEachNote(settings, [&](const ToneSettings& tone, size_t offset) {
        // Each note gets its own seed, so noise notes do not repeat one pattern. Seeds follow the
        // order of notes, and inserting one changes the noise of those after it.
        RenderTone(tone, ++seed, samples, offset);
    });
    // Rendering stops at the last sounding note, so final rests, or a song of rests alone, are
    // filled with silence here.
    if (samples.size() < length) samples.resize(length, 0.0f);
    Clamp(samples);
    return samples;
}

size_t ClipSynthesizer::SongSampleCount(const SongSettings& settings) {
    return ForEachNote(settings, [](const ToneSettings&, size_t) {});
}

std::shared_ptr<AudioClip> ClipSynthesizer::Tone(const std::string& name, const ToneSettings& settings) {
    if (!FastPaths::On()) return std::make_shared<AudioClip>(name, RenderToneClip(name, settings));
    // The function captures copies, since it may run long after the caller's settings are gone.
    return std::make_shared<AudioClip>(name, ToneSampleCount(settings),
                                       [name, settings] { return RenderToneClip(name, settings); });
}

std::shared_ptr<AudioClip> ClipSynthesizer::Song(const std::string& name, const SongSettings& settings) {
    if (!FastPaths::On()) return std::make_shared<AudioClip>(name, RenderSong(name, settings));
    return std::make_shared<AudioClip>(name, SongSampleCount(settings),
                                       [name, settings] { return RenderSong(name, settings); });
}

}  // namespace eng
