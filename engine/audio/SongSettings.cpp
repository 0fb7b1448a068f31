#include "engine/audio/SongSettings.h"

#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"

namespace eng {

float SongSettings::NoteFrequency(const std::string& note) {
    // Counted from C because octave numbers change at C, not at A.
    static const int semitoneOfLetter[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    auto bad = [&] { return std::invalid_argument("bad note '" + note + "' (expected e.g. A4, C#5, Bb3)"); };
    if (note.size() < 2) throw bad();
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
    if (letter < 'A' || letter > 'G') throw bad();
    int semitone = semitoneOfLetter[letter - 'A'];
    size_t i = 1;
    // Only the first letter ignores case; in second place a small b means flat, so "bb3" is B flat
    // 3.
    if (note[i] == '#') {
        ++semitone;
        ++i;
    } else if (note[i] == 'b') {
        --semitone;
        ++i;
    }
    // Catches a sharp or flat with no octave after it, such as "C#".
    if (i >= note.size()) throw bad();
    int octave = 0;
    for (; i < note.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(note[i]))) throw bad();
        octave = octave * 10 + (note[i] - '0');
    }
    if (octave > 9) throw bad();
    // A4 gives 5 * 12 + 9 = 69, so 440 Hz; C#5 gives 6 * 12 + 1 = 73, four semitones up, about 554
    // Hz.
    int midi = (octave + 1) * 12 + semitone;  // A4 = 69
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// Tokens are separated by white space: "A4:2" lasts two beats, "-:2" is a rest of two, and without
// a colon the note keeps its default beats.
std::vector<SongSettings::Note> SongSettings::ParseNotes(const std::string& text) {
    std::vector<Note> notes;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        Note n;
        std::string pitch = token;
        if (auto colon = token.find(':'); colon != std::string::npos) {
            pitch = token.substr(0, colon);
            std::string beats = token.substr(colon + 1);
            try {
                size_t used = 0;
                n.Beats = std::stof(beats, &used);
                // stof stops at the first character it cannot read, so "2x" would pass as 2. The
                // throw lands in the handler below and gets the same message as other bad numbers.
                if (used != beats.size()) throw std::invalid_argument("");
            } catch (const std::exception&) {
                throw std::invalid_argument("bad beat count in '" + token + "'");
            }
            // Written as a negation so that NaN is refused too.
            if (!(n.Beats > 0)) throw std::invalid_argument("beat count must be above 0 in '" + token + "'");
        }
        n.Frequency = pitch == "-" ? 0.0f : NoteFrequency(pitch);
        notes.push_back(n);
    }
    return notes;
}

SongSettings SongSettings::Read(const AssetReader& r) {
    SongSettings s;
    s.Beat = r.Float("beat", Bounds<float>::AboveAndAtMost(0, MaxBeat), s.Beat);
    auto voices = r.Children("voices", true);
    if (voices.empty()) r.Fail("voices", "a song needs at least one voice");
    for (size_t i = 0; i < voices.size(); ++i) {
        Voice v;
        v.Tone = ToneSettings::Read(voices[i]);
        try {
            v.Notes = ParseNotes(voices[i].String("notes"));
        } catch (const std::invalid_argument& e) {
            voices[i].Fail("notes", e.what());
        }
        if (v.Notes.empty()) voices[i].Fail("notes", "a voice needs at least one note");
        // Bounded before the notes are repeated: the clip is made from them sample by sample.
        double seconds = 0;
        for (const Note& n : v.Notes) seconds += static_cast<double>(n.Beats) * s.Beat;
        auto tooLong = [](double length) {
            return "would make the voice last " + NumberText(static_cast<float>(length)) + " s; a clip may last at most " +
                   NumberText(AudioClip::MaxLength) + " s";
        };
        if (seconds > AudioClip::MaxLength) voices[i].Fail("notes", tooLong(seconds));
        const int repeat = voices[i].Int("repeat", Bounds<int>::AtLeast(1), 1);
        if (seconds * repeat > AudioClip::MaxLength) voices[i].Fail("repeat", tooLong(seconds * repeat));
        std::vector<Note> once = v.Notes;
        for (int k = 1; k < repeat; ++k) v.Notes.insert(v.Notes.end(), once.begin(), once.end());
        s.Voices.push_back(std::move(v));
    }
    return s;
}

}  // namespace eng
