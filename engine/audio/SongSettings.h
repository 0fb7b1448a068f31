#pragma once
#include <string>
#include <vector>

#include "engine/audio/ToneSettings.h"

namespace eng {

class AssetReader;

// A short piece of music: voices of notes on a shared beat, mixed together. Loop it on a source for
// the level theme.
struct SongSettings {
    struct Note {
        float Frequency = 0;  // 0: a rest
        float Beats = 1;
    };
    struct Voice {
        ToneSettings Tone;          // wave, volume, envelope and filter of every note
        std::vector<Note> Notes;
    };

    static constexpr float MaxBeat = 10;  // seconds

    float Beat = 0.25f;  // seconds per beat
    std::vector<Voice> Voices;

    // "A4 C#5:2 - Bb3:0.5": a note name with octave, optionally ":beats"; "-" is a rest.
    // Throws std::invalid_argument naming the bad token.
    static std::vector<Note> ParseNotes(const std::string& text);
    static float NoteFrequency(const std::string& note);
    // Errors name the file and the field, also for a song longer than
    // AudioClip::MaxLength.
    static SongSettings Read(const AssetReader& reader);
};

}  // namespace eng
