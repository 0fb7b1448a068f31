#pragma once
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace eng {

// Draws nothing; keeps the last frame's draw list for tests and headless checks, or, with draws
// switched off (headless runs), takes none, so the scenes build no draw lists.
class NullBackend final : public RenderBackend {
public:
    struct Record {
        DrawKind Kind;
        const Sprite* SpriteRef;  // null for untextured draws and text
        std::string Text;
        Rect Bounds;              // screen pixels, of the vertices or the text box
        Color Tint;               // of the first vertex, or the text colour
        int SortingOrder;
        bool Solid;
        float Intensity;
        std::string SpriteName() const;
    };

    explicit NullBackend(int width = 1280, int height = 720) : _width(width), _height(height) {}

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    void Resize(int width, int height);

    void BeginFrame(Color clear) override;
    void Draw(const DrawCommand& command, std::span<const Vertex> screenVertices) override;
    void EndFrame() override { ++_framesPresented; }
    Vector2 MeasureText(std::string_view text, float pixelSize) override {
        return ApproximateTextSize(text, pixelSize);
    }

    // Off: only counts, for long headless runs.
    void SetRecording(bool on) { _recording = on; }
    void SetTakesDraws(bool on) { _takesDraws = on; }
    bool TakesDraws() const override;
    const std::vector<Record>& Records() const { return _records; }
    // The records of one kind, in draw order.
    std::vector<Record> RecordsOf(DrawKind kind) const;
    int DrawCount() const { return _drawCount; }
    Color LastClear() const { return _clear; }
    int FramesPresented() const { return _framesPresented; }

private:
    int _width, _height;
    bool _recording = true;
    bool _takesDraws = true;
    std::vector<Record> _records;
    int _drawCount = 0;
    int _framesPresented = 0;
    Color _clear{};
};

}  // namespace eng
