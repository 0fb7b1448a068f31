#pragma once
#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelImage.h"

namespace eng {

// Where a frame is drawn. Graphics hands it the frame's commands, sorted, with vertices already in
// screen pixels (origin bottom left, y up): world first, then the vignette, then the interface.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // The drawing surface in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual void BeginFrame(Color clear) = 0;
    virtual void Draw(const DrawCommand& command, std::span<const Vertex> screenVertices) = 0;
    virtual void EndFrame() = 0;

    // Width and line height of one line of text at a pixel size.
    virtual Vector2 MeasureText(std::string_view text, float pixelSize) = 0;
    virtual bool HasFont() const { return false; }
    // False when the backend shows nothing: the scenes then gather no draws at all.
    virtual bool TakesDraws() const { return true; }

    // The pixels drawn so far this frame; false where the backend keeps none.
    virtual bool ReadPixels(PixelImage& out) {
        (void)out;
        return false;
    }

    // A measure for backends without a font: DejaVu Sans runs about 0.55 em a letter, 1.17 em a line.
    static Vector2 ApproximateTextSize(std::string_view utf8, float pixelSize);
    static int CodePointCount(std::string_view utf8);
};

}  // namespace eng
