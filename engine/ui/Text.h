#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace eng {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// A text label: UTF-8 text (Cyrillic included) laid out in its rectangle, broken at "\n" and, with
// WordWrap, between words that would run past the rectangle's width. FontSize is in canvas units.
// Without a font (headless runs) the layout uses an approximate measure, so it still places lines.
class Text : public Graphic {
public:
    Text() { RaycastTarget = false; }
    explicit Text(std::string text, float fontSize = 32, TextAnchor alignment = TextAnchor::MiddleCenter)
        : FontSize(fontSize), Alignment(alignment), _text(std::move(text)) {
        RaycastTarget = false;
    }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    float FontSize = 32;
    TextAnchor Alignment = TextAnchor::MiddleCenter;
    bool WordWrap = true;
    float LineSpacing = 1;
    // A dark rim round every letter, so that the text reads over any background; a width of 0 (canvas
    // units) draws none. Its alpha follows the text's.
    float OutlineWidth = 0;
    Color OutlineColor{0, 0, 0, 0.85f};

    // Lines of the text at a pixel size within a width in pixels (no limit when the width is 0 or less).
    std::vector<std::string> LayoutLines(float pixelSize, float maxWidth) const;
    // Width of the longest line and the height of all lines, in canvas units, without wrapping.
    Vector2 PreferredSize() const;

    void Populate(const UiDrawContext& context) const override;

private:
    std::string _text;
};

}  // namespace eng
