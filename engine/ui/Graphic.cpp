/*
 * Tint and fade are multiplied in when drawing, so the stored colour stays untouched.
 */
#include "engine/ui/Graphic.h"

namespace eng {

Color Graphic::DrawColor(float branchAlpha) const {
    return {_color.r * _stateTint.r, _color.g * _stateTint.g, _color.b * _stateTint.b,
            _color.a * _stateTint.a * branchAlpha};
}

}  // namespace eng
