#include "engine/render/StaticBatches.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {

namespace {

constexpr float Epsilon = 1e-3f;
// Fewer quads than this in a square are drawn as they are: a picture would save nothing.
constexpr size_t MinQuads = 4;
// No picture larger than this many pixels a side.
constexpr int MaxPictureSide = 1024;

// An upright quad showing a whole sprite at its own size, unmirrored, in one colour: what a picture can
// hold. Its bottom-left corner in world units comes back in `at`.
bool Paintable(const DrawCommand& c, std::span<const Vertex> v, Vector2& at) {
    if (!c.Static || c.Solid || !c.SpriteRef || (c.Kind != DrawKind::Sprite && c.Kind != DrawKind::Tile)) return false;
    const Sprite& s = *c.SpriteRef;
    if (s.Width <= 0 || s.Height <= 0 || s.PixelsPerUnit <= 0 ||
        s.Pixels.size() != static_cast<size_t>(s.Width) * s.Height || v.size() != 6)
        return false;
    const Vertex &bl = v[0], &br = v[1], &tr = v[2], &tl = v[5];
    auto near = [](float a, float b) { return std::fabs(a - b) < Epsilon; };
    if (!(v[3].Position == bl.Position) || !(v[4].Position == tr.Position)) return false;
    if (!near(bl.Position.y, br.Position.y) || !near(tl.Position.y, tr.Position.y) ||
        !near(bl.Position.x, tl.Position.x) || !near(br.Position.x, tr.Position.x))
        return false;
    if (!(bl.Uv == Vector2{0, 1}) || !(br.Uv == Vector2{1, 1}) || !(tr.Uv == Vector2{1, 0}) || !(tl.Uv == Vector2{0, 0}))
        return false;
    for (const Vertex& x : v)
        if (!(x.Tint == bl.Tint)) return false;
    const Vector2 size = s.WorldSize();
    if (!near(br.Position.x - bl.Position.x, size.x) || !near(tl.Position.y - bl.Position.y, size.y)) return false;
    at = bl.Position;
    return true;
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

// One quad of a square, placed on the square's pixel grid.
struct Placed {
    const Sprite* SpriteRef;
    int X, Y;  // its bottom-left pixel, counted from the square's origin (y up)
    uint32_t Tint;
};

// Paints the quads in order, each blended over those before it as the screen would blend them, into a
// transparent picture `w` x `h` whose bottom-left pixel is (x0, y0).
void Paint(std::vector<uint32_t>& pixels, int w, int h, int x0, int y0, const std::vector<Placed>& quads) {
    pixels.assign(static_cast<size_t>(w) * h, 0);
    for (const Placed& q : quads) {
        const Sprite& s = *q.SpriteRef;
        const uint32_t tr = q.Tint >> 24, tg = (q.Tint >> 16) & 0xFF, tb = (q.Tint >> 8) & 0xFF, ta = q.Tint & 0xFF;
        const int left = q.X - x0;
        const int topRow = h - (q.Y - y0 + s.Height);  // picture rows run down from the top
        for (int sy = 0; sy < s.Height; ++sy) {
            uint32_t* row = pixels.data() + static_cast<size_t>(topRow + sy) * w + left;
            const uint32_t* src = s.Pixels.data() + static_cast<size_t>(sy) * s.Width;
            for (int sx = 0; sx < s.Width; ++sx) {
                const uint32_t p = src[sx];
                const uint32_t sa = (p & 0xFF) * ta / 255;
                if (sa == 0) continue;
                const uint32_t sr = (p >> 24) * tr / 255, sg = ((p >> 16) & 0xFF) * tg / 255, sb = ((p >> 8) & 0xFF) * tb / 255;
                uint32_t& d = row[sx];
                const uint32_t da = d & 0xFF;
                if (sa == 255 || da == 0) {
                    d = (sr << 24) | (sg << 16) | (sb << 8) | sa;
                    continue;
                }
                // Source over destination, with straight (not premultiplied) colours.
                const uint32_t keep = da * (255 - sa) / 255;
                const uint32_t oa = sa + keep;
                auto mix = [&](uint32_t s8, uint32_t d8) { return (s8 * sa + d8 * keep + oa / 2) / oa; };
                d = (mix(sr, d >> 24) << 24) | (mix(sg, (d >> 16) & 0xFF) << 16) | (mix(sb, (d >> 8) & 0xFF) << 8) | oa;
            }
        }
    }
}

}  // namespace

Rect StaticBatches::Cover(const Rect& visible) {
    if (!std::isfinite(visible.x) || !std::isfinite(visible.y) || !std::isfinite(visible.width) ||
        !std::isfinite(visible.height))
        return visible;
    const float x0 = std::floor(visible.x / SquareSize) * SquareSize;
    const float y0 = std::floor(visible.y / SquareSize) * SquareSize;
    const float x1 = (std::floor((visible.x + visible.width) / SquareSize) + 1) * SquareSize;
    const float y1 = (std::floor((visible.y + visible.height) / SquareSize) + 1) * SquareSize;
    return {x0, y0, x1 - x0, y1 - y0};
}

void StaticBatches::Apply(DrawList& list, const Rect& cover) {
    ++_frame;
    std::vector<DrawCommand>& commands = list.Commands();
    // The static quads of each picture (batch order and square), in the list's order. A square on the
    // cover's edge was handed in only in part and is drawn as it is; so is every picture that holds a
    // quad it cannot paint, lest that quad land above parts it lay under.
    std::map<Key, std::vector<size_t>> groups;
    std::map<Key, bool> spoilt;
    std::vector<Vector2> corners(commands.size());
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        if (!c.Static) continue;
        const bool paintable = Paintable(c, list.VerticesOf(c), corners[i]);
        if (!paintable) {
            auto v = list.VerticesOf(c);
            if (v.empty()) continue;
            corners[i] = v[0].Position;
            for (const Vertex& x : v) corners[i] = {std::min(corners[i].x, x.Position.x), std::min(corners[i].y, x.Position.y)};
        }
        const float sx = std::floor(corners[i].x / SquareSize), sy = std::floor(corners[i].y / SquareSize);
        const Key key{c.BatchOrder, static_cast<int>(sx), static_cast<int>(sy)};
        const bool inside = sx * SquareSize >= cover.x - Epsilon && sy * SquareSize >= cover.y - Epsilon &&
                            (sx + 1) * SquareSize <= cover.x + cover.width + Epsilon &&
                            (sy + 1) * SquareSize <= cover.y + cover.height + Epsilon;
        if (!paintable || !inside) {
            spoilt[key] = true;
            continue;
        }
        groups[key].push_back(i);
    }

    std::vector<bool> replaced(commands.size(), false);
    std::vector<Placed> placed;
    for (auto& [key, members] : groups) {
        if (members.size() < MinQuads || spoilt.contains(key)) continue;
        // One pixel grid for the picture: its first quad's. A quad within a quarter pixel of it is
        // painted on it (a shadow 0.3 of a tile below its wall); one further off spoils the picture.
        const DrawCommand& first = commands[members.front()];
        const float ppu = first.SpriteRef->PixelsPerUnit;
        const Vector2 origin = corners[members.front()];
        placed.clear();
        uint64_t signature = Mix(members.size(), static_cast<uint64_t>(ppu * 1000));
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool fits = true;
        for (size_t i : members) {
            const DrawCommand& c = commands[i];
            const float fx = (corners[i].x - origin.x) * ppu, fy = (corners[i].y - origin.y) * ppu;
            const float rx = std::round(fx), ry = std::round(fy);
            if (c.SpriteRef->PixelsPerUnit != ppu || std::fabs(fx - rx) > 0.25f || std::fabs(fy - ry) > 0.25f) {
                fits = false;
                break;
            }
            const Color tint = list.VerticesOf(c)[0].Tint;
            const uint32_t packed = (uint32_t(Byte(tint.r)) << 24) | (uint32_t(Byte(tint.g)) << 16) |
                                    (uint32_t(Byte(tint.b)) << 8) | Byte(tint.a);
            Placed q{c.SpriteRef, static_cast<int>(rx), static_cast<int>(ry), packed};
            if (placed.empty()) {
                x0 = q.X, y0 = q.Y, x1 = q.X + c.SpriteRef->Width, y1 = q.Y + c.SpriteRef->Height;
            } else {
                x0 = std::min(x0, q.X), y0 = std::min(y0, q.Y);
                x1 = std::max(x1, q.X + c.SpriteRef->Width), y1 = std::max(y1, q.Y + c.SpriteRef->Height);
            }
            placed.push_back(q);
            signature = Mix(Mix(Mix(signature, reinterpret_cast<uintptr_t>(q.SpriteRef)),
                                (static_cast<uint64_t>(static_cast<uint32_t>(q.X)) << 32) | static_cast<uint32_t>(q.Y)),
                            packed);
        }
        if (!fits || x1 - x0 > MaxPictureSide || y1 - y0 > MaxPictureSide) continue;
        signature = Mix(Mix(signature, static_cast<uint64_t>(std::llround(origin.x * 4096))),
                        static_cast<uint64_t>(std::llround(origin.y * 4096)));

        Square& square = _squares[key];
        square.LastUsed = _frame;
        if (!square.Picture || square.Signature != signature) {
            // Painted anew: a fresh sprite, so the backend uploads it again.
            auto picture = std::make_unique<Sprite>();
            picture->Name = "still parts";
            picture->Width = x1 - x0;
            picture->Height = y1 - y0;
            picture->PixelsPerUnit = ppu;
            picture->Pivot = {0, 0};
            Paint(picture->Pixels, picture->Width, picture->Height, x0, y0, placed);
            picture->Opaque = std::all_of(picture->Pixels.begin(), picture->Pixels.end(),
                                          [](uint32_t p) { return (p & 0xFF) == 0xFF; });
            square.Picture = std::move(picture);
            square.Signature = signature;
            square.Area = {origin.x + x0 / ppu, origin.y + y0 / ppu, (x1 - x0) / ppu, (y1 - y0) / ppu};
            ++_paints;
        }
        for (size_t i : members) replaced[i] = true;
        // Drawn at its batch order, where the first of its quads of that order stood.
        uint64_t creation = first.Creation;
        for (size_t i : members)
            if (commands[i].SortingOrder == std::get<0>(key)) {
                creation = commands[i].Creation;
                break;
            }
        const Rect& a = square.Area;
        const Vector2 quad[4] = {{a.x, a.y}, {a.x + a.width, a.y}, {a.x + a.width, a.y + a.height}, {a.x, a.y + a.height}};
        static const Vector2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        list.AddQuad(DrawKind::Tile, std::get<0>(key), creation, square.Picture.get(), quad, uvs, Color::White());
    }
    if (std::find(replaced.begin(), replaced.end(), true) != replaced.end()) {
        size_t i = 0;
        std::erase_if(commands, [&](const DrawCommand&) { return i < replaced.size() && replaced[i++]; });
        list.Sort();
    }
    std::erase_if(_squares, [this](const auto& entry) { return _frame - entry.second.LastUsed > KeepFrames; });
}

}  // namespace eng
