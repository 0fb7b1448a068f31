#include "engine/render/SpriteTextParser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace eng {

namespace {

std::string_view Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// The pieces are views into s and live only as long as its text. Runs of whitespace make one
// break, so no piece is empty, but a blank string gives no pieces at all; callers that read the
// first piece must skip blank lines.
std::vector<std::string_view> Split(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        size_t j = i;
        while (j < s.size() && !std::isspace(static_cast<unsigned char>(s[j]))) ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

std::optional<uint32_t> ParseColor(std::string_view s) {
    if (s == "transparent" || s == "none") return 0u;
    if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return std::nullopt;
    uint32_t v = 0;
    // Checked digit by digit because from_chars stops quietly at the first bad character and its
    // result is not examined below. At most eight digits remain, which fit in 32 bits.
    for (char c : s.substr(1))
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    std::from_chars(s.data() + 1, s.data() + s.size(), v, 16);
    // Six digits get an opaque alpha: #3fa34d becomes 0x3fa34dff.
    return s.size() == 7 ? (v << 8) | 0xFF : v;
}

std::optional<float> ParseFloat(std::string_view s) {
    // The C locale's format, as a stream would read it: an optional sign, digits, a point, an
    // exponent; no words such as "inf" or "nan".
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s.empty() || s[0] == '+') return std::nullopt;
    float f = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), f);
    if (error != std::errc{} || end != s.data() + s.size() || !std::isfinite(f)) return std::nullopt;
    return f;
}

std::string Describe(char c) {
    if (c == ' ') return "' ' (a space)";
    if (c == '\t') return "a tab";
    // The casts matter where char is signed, since bytes above 127 would otherwise compare as
    // negative.
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) >= 127) {
        return "byte " + std::to_string(static_cast<unsigned char>(c)) + " (palette keys are ASCII)";
    }
    return std::string("'") + c + "'";
}

bool ValidName(std::string_view n) {
    if (n.empty()) return false;
    for (char c : n)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

struct SpriteBlock {
    std::string name;
    int line = 0;
    float ppu = 16;
    Vector2 pivot{0.5f, 0.5f};
    struct Frame {
        int line;
        std::vector<std::string_view> rows;  // into the text, which outlives the parse
    };
    std::vector<Frame> frames;
};

[[noreturn]] void Fail(const std::string& file, int line, const std::string& problem) {
    throw SpriteFormatError(file, line, problem);
}

// A table by byte rather than a map: every pixel of every sheet is looked up here at start.
struct Palette {
    std::array<uint32_t, 256> Colors{};
    std::array<bool, 256> Defined{};
    bool contains(char c) const { return Defined[static_cast<unsigned char>(c)]; }
    uint32_t at(char c) const { return Colors[static_cast<unsigned char>(c)]; }
    void Set(char c, uint32_t color) {
        Colors[static_cast<unsigned char>(c)] = color;
        Defined[static_cast<unsigned char>(c)] = true;
    }
};

}  // namespace

std::vector<Sprite> SpriteTextParser::Parse(std::string_view text, const std::string& file) {
    Palette palette;
    std::vector<SpriteBlock> blocks;
    enum class Mode { Top, Palette, Grid } mode = Mode::Top;
    int lineNo = 0;

    auto fail = [&](const std::string& problem) { Fail(file, lineNo, problem); };

    auto keyword = [&](std::string_view line) {
        auto tok = Split(line);
        std::string_view k = tok[0];
        mode = Mode::Top;
        if (k == "palette") {
            if (tok.size() != 1) fail("'palette' takes nothing after it");
            mode = Mode::Palette;
        } else if (k == "sprite") {
            if (tok.size() != 2) fail("expected 'sprite <name>'");
            if (!ValidName(tok[1])) fail("sprite name '" + std::string(tok[1]) + "' may use only letters, digits, '_' and '-'");
            for (auto& b : blocks)
                if (b.name == tok[1]) fail("sprite '" + b.name + "' is defined twice (first at line " + std::to_string(b.line) + ")");
            blocks.push_back({std::string(tok[1]), lineNo, 16, {0.5f, 0.5f}, {}});
        } else if (k == "ppu") {
            if (blocks.empty()) fail("'ppu' before any 'sprite'");
            auto v = tok.size() == 2 ? ParseFloat(tok[1]) : std::nullopt;
            // Bounded, so that no sprite is drawn larger than a cave or smaller than a pixel of the screen.
            if (!v || *v < 1 || *v > 1024) fail("expected 'ppu <pixels per unit from 1 to 1024>'");
            blocks.back().ppu = *v;
        } else if (k == "pivot") {
            if (blocks.empty()) fail("'pivot' before any 'sprite'");
            auto x = tok.size() == 3 ? ParseFloat(tok[1]) : std::nullopt;
            auto y = tok.size() == 3 ? ParseFloat(tok[2]) : std::nullopt;
            if (!x || !y || !(*x >= 0 && *x <= 1 && *y >= 0 && *y <= 1))
                fail("expected 'pivot <x> <y>' with two numbers from 0 to 1");
            blocks.back().pivot = {*x, *y};
        } else if (k == "frame") {
            if (tok.size() != 1) fail("'frame' takes nothing after it");
            if (blocks.empty()) fail("'frame' before any 'sprite'");
            blocks.back().frames.push_back({lineNo, {}});
            mode = Mode::Grid;
        } else {
            fail("unknown keyword '" + std::string(k) + "' (expected palette, sprite, ppu, pivot or frame)");
        }
    };

    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        std::string_view line = Trim(raw);

        if (mode == Mode::Grid) {
            if (line.empty()) {
                if (blocks.back().frames.back().rows.empty()) fail("a frame needs at least one row");
                mode = Mode::Top;
                continue;
            }
            auto& frame = blocks.back().frames.back();
            for (size_t i = 0; i < line.size(); ++i)
                if (!palette.contains(line[i]))
                    fail("unknown character " + Describe(line[i]) + " at column " + std::to_string(i + 1) +
                         " of a row of '" + blocks.back().name + "' (not in the palette)");
            if (!frame.rows.empty() && line.size() != frame.rows[0].size())
                fail("row is " + std::to_string(line.size()) + " pixels wide, the frame's first row is " +
                     std::to_string(frame.rows[0].size()));
            frame.rows.push_back(line);
            continue;
        }
        if (line.empty() || line.starts_with("//")) continue;
        if (mode == Mode::Palette) {
            auto tok = Split(line);
            if (tok[0].size() == 1) {
                if (tok.size() != 2) fail("expected '<character> <colour>' in the palette");
                char key = tok[0][0];
                auto color = ParseColor(tok[1]);
                if (!color) fail("bad colour '" + std::string(tok[1]) + "' for " + Describe(key) + " (use #RRGGBB, #RRGGBBAA or transparent)");
                if (palette.contains(key)) fail("palette character " + Describe(key) + " is defined twice");
                palette.Set(key, *color);
                continue;
            }
        }
        keyword(line);
    }
    lineNo = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (mode == Mode::Grid && blocks.back().frames.back().rows.empty()) fail("a frame needs at least one row");

    std::vector<Sprite> out;
    for (auto& b : blocks) {
        if (b.frames.empty()) {
            lineNo = b.line;
            fail("sprite '" + b.name + "' has no frame");
        }
        const auto& first = b.frames[0];
        int width = static_cast<int>(first.rows[0].size()), height = static_cast<int>(first.rows.size());
        for (size_t f = 0; f < b.frames.size(); ++f) {
            const auto& fr = b.frames[f];
            int fw = static_cast<int>(fr.rows[0].size()), fh = static_cast<int>(fr.rows.size());
            if (fw != width || fh != height) {
                lineNo = fr.line;
                fail("frame " + std::to_string(f) + " of '" + b.name + "' is " + std::to_string(fw) + "x" +
                     std::to_string(fh) + ", its first frame " + std::to_string(width) + "x" + std::to_string(height));
            }
            Sprite s;
            s.Name = b.name + "_" + std::to_string(f);
            s.Width = width;
            s.Height = height;
            s.PixelsPerUnit = b.ppu;
            s.Pivot = b.pivot;
            s.Pixels.resize(static_cast<size_t>(width) * height);
            uint32_t* pixel = s.Pixels.data();
            for (std::string_view row : fr.rows)
                for (char c : row) *pixel++ = palette.at(c);
            out.push_back(std::move(s));
        }
    }
    return out;
}

}  // namespace eng
