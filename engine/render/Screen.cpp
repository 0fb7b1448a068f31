/*
 * Keeps both sizes at 1 or more and derives the default safe area from the current size.
 */
#include "engine/render/Screen.h"

namespace eng {

Rect Screen::SafeArea() {
    if (_safeArea) return *_safeArea;
    return {0, 0, static_cast<float>(_width), static_cast<float>(_height)};
}

void Screen::SetSize(int width, int height) {
    _width = width > 0 ? width : 1;
    _height = height > 0 ? height : 1;
}

}  // namespace eng
