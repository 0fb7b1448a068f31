#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace eng {

// A sprite text file that does not follow the format; the message starts with "file:line: ".
class SpriteFormatError : public std::runtime_error {
public:
    SpriteFormatError(const std::string& file, int line, const std::string& problem)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + problem), File(file), Line(line) {}
    std::string File;
    int Line;
};

// Reads pixel art written as text (assets/sprites/*.txt):
//
//   // A comment: a line starting with "//" anywhere outside a grid.
//   palette                  one character, then its colour: #RRGGBB, #RRGGBBAA or "transparent"
//   . transparent
//   k #1b1b1b
//   g #3fa34dff
//
//   sprite slime             frames become slime_0, slime_1, ...; "slime" alone names frame 0
//   ppu 16                   optional: pixels per world unit, 1 to 1024 (16)
//   pivot 0.5 0.25           optional: the point drawn at the object, 0..1 from the bottom left (0.5 0.5)
//   frame
//   ..kkkk..
//   .kggggk.
//   kggggggk
//
//   frame                    one "frame" line, then its rows; a blank line or the end of the file ends them
//   ...
//
// Rows are read literally after trimming spaces at both ends, so any character but a space may stand
// for a colour ("#" too). Every row of a frame is as wide as the first, and every frame of a sprite has
// the size of its first frame. A palette may be added to later in the file; a character defined twice,
// an unknown character, a ragged row or a keyword out of place is an error naming the file and line.
class SpriteTextParser {
public:
    // The frames of every sprite in the text, in order. Throws SpriteFormatError.
    static std::vector<Sprite> Parse(std::string_view text, const std::string& fileName);
};

}  // namespace eng
