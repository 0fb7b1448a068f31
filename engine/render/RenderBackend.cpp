#include "engine/render/RenderBackend.h"

#include <cmath>

namespace eng {

int RenderBackend::CodePointCount(std::string_view utf8) {
    int n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;  // continuation bytes do not start a letter
    return n;
}

Vector2 RenderBackend::ApproximateTextSize(std::string_view utf8, float pixelSize) {
    return {std::ceil(CodePointCount(utf8) * pixelSize * 0.55f), std::ceil(pixelSize * 1.17f)};
}

}  // namespace eng
