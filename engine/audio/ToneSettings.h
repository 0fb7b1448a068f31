#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class AssetReader;

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// One synthesized sound: a wave whose frequency slides from Frequency to FrequencyEnd over Duration,
// shaped by an attack and a release, optionally stepped through an arpeggio and low-pass filtered.
// For noise, Frequency is how often a new random value is drawn (lower sounds rumblier).
struct ToneSettings {
    Waveform Wave = Waveform::Sine;
    float Frequency = 440;
    float FrequencyEnd = 0;           // 0: no slide
    float Duration = 0.1f;            // seconds
    float Attack = 0.005f;            // seconds of linear fade-in
    float Release = 0.05f;            // seconds of fade-out at the end
    float Volume = 0.5f;              // 0..1
    float Duty = 0.5f;                // square wave: part of the period spent high
    float Lowpass = 0;                // cutoff in Hz; 0: unfiltered
    float LowpassEnd = 0;             // 0: the cutoff stays put
    std::vector<float> Arpeggio;      // frequency ratios, one per step
    float ArpeggioStep = 0.05f;       // seconds per arpeggio step
    uint64_t Seed = 0;                // noise seed; 0: taken from the clip's name

    static Waveform ParseWave(const std::string& name);  // throws std::invalid_argument
    // Reads the fields above from a clip's JSON entry; errors name the file and the field.
    static ToneSettings Read(const AssetReader& reader);
};

}  // namespace eng
