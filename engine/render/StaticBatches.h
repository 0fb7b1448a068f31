#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace eng {

// Draws the still parts of the world (a cave's floor, its walls, their shadows and crystals) a square of
// the world at a time. Renderers marked static hand in their quads for whole squares (see Cover); here
// the quads of one square and batch order are painted, in the frame's order, into one picture, kept
// while they stay the same and painted again when any of them changes (a mined stone, a new tile), and
// the frame draws that picture in their place: one draw instead of hundreds, and with nothing below a
// picture showing through (a square of floor and walls is opaque), one without blending. A square that
// holds a quad it cannot paint (turned, scaled, mirrored, between pixels, flashing) is drawn quad by
// quad as before.
class StaticBatches {
public:
    // The side of a square in world units.
    static constexpr float SquareSize = 16;
    // Squares not drawn for this many frames are let go.
    static constexpr int KeepFrames = 120;

    // The squares that cover `visible`, as one rectangle: what static renderers draw for.
    static Rect Cover(const Rect& visible);

    // Replaces the static commands of a sorted list by one command per square and sorting order,
    // keeping the list sorted.
    // Squares not wholly inside `cover` (the Cover of the view) are left as they are.
    void Apply(DrawList& list, const Rect& cover);
    void Clear() { _squares.clear(); }

    // For checks: squares painted since the start, and squares held now.
    int Paints() const { return _paints; }
    size_t Held() const { return _squares.size(); }

private:
    struct Square {
        uint64_t Signature = 0;
        std::unique_ptr<Sprite> Picture;  // null: its quads could not be painted together
        Rect Area;                        // world rectangle of the picture
        long LastUsed = 0;
    };
    using Key = std::tuple<int, int, int>;  // batch order, square x, square y

    long _frame = 0;
    int _paints = 0;
    std::map<Key, Square> _squares;
};

}  // namespace eng
