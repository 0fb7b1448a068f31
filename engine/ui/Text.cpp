#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"

namespace eng {

namespace {

float Width(const std::string& s, float px) { return Graphics::MeasureText(s, px).x; }

// Byte length of the UTF-8 letter starting at s[i].
size_t LetterLength(const std::string& s, size_t i) {
    // Bytes of the form 10xxxxxx continue a letter, so counting them keeps a cut from landing
    // inside one: the bytes D0 96 give 2.
    size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

void WrapParagraph(const std::string& para, float px, float maxWidth, std::vector<std::string>& out) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < para.size()) {
        // In a run of spaces j equals i and no word is added, so a wrapped paragraph keeps one
        // space between words.
        size_t j = para.find(' ', i);
        if (j == std::string::npos) j = para.size();
        if (j > i) words.push_back(para.substr(i, j - i));
        i = j + 1;
    }
    // A paragraph of spaces alone still takes up one line.
    if (words.empty()) {
        out.emplace_back();
        return;
    }
    std::string line;
    for (auto& word : words) {
        std::string candidate = line.empty() ? word : line + " " + word;
        if (line.empty() || Width(candidate, px) <= maxWidth) {
            line = std::move(candidate);
        } else {
            out.push_back(line);
            line = word;
        }
        // A single word wider than the rectangle is cut between letters.
        while (Width(line, px) > maxWidth && line.size() > 1) {
            size_t cut = 0, k = 0;
            while (k < line.size()) {
                size_t len = LetterLength(line, k);
                // The first letter is accepted even when it is too wide, so each pass moves
                // forward. With letters 10 px wide and a limit of 35, "abcdefgh" gives "abc" and
                // "def", and "gh" stays open for the next word.
                if (k > 0 && Width(line.substr(0, k + len), px) > maxWidth) break;
                k += len;
                cut = k;
            }
            // A lone letter of several bytes can be wider than the limit; cut then equals the
            // line's size, and stopping here prevents an endless loop.
            if (cut == 0 || cut >= line.size()) break;
            out.push_back(line.substr(0, cut));
            line = line.substr(cut);
        }
    }
    out.push_back(line);
}

}  // namespace

std::vector<std::string> Text::LayoutLines(float pixelSize, float maxWidth) const {
    std::vector<std::string> out;
    size_t i = 0;
    // Text ending in "\n" yields a last empty line, and an empty text yields one empty line.
    for (;;) {
        size_t j = _text.find('\n', i);
        std::string para = _text.substr(i, j == std::string::npos ? std::string::npos : j - i);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (WordWrap && maxWidth > 0 && Width(para, pixelSize) > maxWidth) WrapParagraph(para, pixelSize, maxWidth, out);
        else out.push_back(std::move(para));
        if (j == std::string::npos) break;
        i = j + 1;
    }
    return out;
}

Vector2 Text::PreferredSize() const {
    float px = FontSize;
    auto lines = LayoutLines(px, 0);
    float w = 0;
    for (auto& l : lines) w = std::max(w, Width(l, px));
    float lineH = Graphics::MeasureText("", px).y * LineSpacing;
    return {w, lineH * lines.size()};
}

void Text::Populate(const UiDrawContext& ctx) const {
    if (_text.empty()) return;
    Color c = DrawColor(ctx.Alpha);
    if (c.a <= 0) return;
    const Affine2& m = ctx.ToScreen;
    float scale = std::sqrt(m.a * m.a + m.b * m.b);
    float px = FontSize * scale;
    if (px < 1) return;
    const Rect& r = ctx.LocalRect;
    // Text does not turn with its widget: it fills the screen box of the rectangle.
    Vector2 pts[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x, r.y + r.height}),
                      m.Apply({r.x + r.width, r.y + r.height})};
    float left = pts[0].x, right = left, bottom = pts[0].y, top = bottom;
    for (auto& p : pts) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    auto lines = LayoutLines(px, right - left);
    float lineH = Graphics::MeasureText("", px).y * LineSpacing;
    float block = lineH * lines.size();
    int a = static_cast<int>(Alignment);
    int row = a / 3, col = a % 3;
    float y = row == 0 ? top : row == 1 ? (top + bottom + block) * 0.5f : bottom + block;
    // The rim is the line drawn in eight directions around it first, the line itself over them.
    const float rim = OutlineWidth > 0 ? std::max(1.0f, std::round(OutlineWidth * scale)) : 0;
    Color rimColor = OutlineColor;
    rimColor.a *= c.a;
    constexpr Vector2 around[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-0.7f, -0.7f}, {0.7f, -0.7f}, {-0.7f, 0.7f}, {0.7f, 0.7f}};
    for (auto& line : lines) {
        y -= lineH;
        if (line.empty()) continue;
        float w = Width(line, px);
        float x = col == 0 ? left : col == 1 ? (left + right - w) * 0.5f : right - w;
        Vector2 at{std::round(x), std::round(y)};
        if (rim > 0)
            for (Vector2 d : around)
                ctx.List.AddText(ctx.SortingOrder, ctx.Creation, line, px,
                                 {at.x + std::round(d.x * rim), at.y + std::round(d.y * rim)}, rimColor);
        ctx.List.AddText(ctx.SortingOrder, ctx.Creation, line, px, at, c);
    }
}

}  // namespace eng
