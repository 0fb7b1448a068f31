/*
 * Stands in for a real renderer by counting draws and, while recording is on, summarising each as
 * a record. BeginFrame drops the previous frame's records and count, so both can be read after a
 * frame ends and until the next begins.
 */
#include "engine/render/NullBackend.h"

#include <algorithm>

#include "engine/core/FastPaths.h"
#include "engine/render/Sprite.h"

namespace eng {

// With the fast paths off, draws are taken even if they were switched off here.
bool NullBackend::TakesDraws() const { return _takesDraws || !FastPaths::On(); }

// A record keeps just the pointer, so the sprite must still exist when its name is asked for.
std::string NullBackend::Record::SpriteName() const { return SpriteRef ? SpriteRef->Name : std::string(); }

void NullBackend::Resize(int width, int height) {
    _width = std::max(1, width);
    _height = std::max(1, height);
}

void NullBackend::BeginFrame(Color clear) {
    _records.clear();
    _drawCount = 0;
    _clear = clear;
}

void NullBackend::Draw(const DrawCommand& command, std::span<const Vertex> screenVertices) {
    // Counted before the recording check, so the count is right with recording off.
    ++_drawCount;
    if (!_recording) return;
    Record r{command.Kind, command.SpriteRef, {}, {}, Color::White(), command.SortingOrder, command.Solid,
             command.Intensity};
    if (command.Kind == DrawKind::Text) {
        r.Text = command.Text;
        Vector2 size = MeasureText(command.Text, command.TextPixelSize);
        r.Bounds = {command.TextOrigin.x, command.TextOrigin.y, size.x, size.y};
        r.Tint = command.TextColor;
    } else if (command.Kind == DrawKind::Vignette) {
        r.Bounds = {0, 0, float(_width), float(_height)};
        r.Tint = command.VignetteColor;
    } else if (!screenVertices.empty()) {
        // The box around all vertices: corners (10, 20) and (30, 50) give position (10, 20) and
        // size 20 by 30.
        Vector2 lo = screenVertices[0].Position, hi = lo;
        for (auto& v : screenVertices) {
            lo = {std::min(lo.x, v.Position.x), std::min(lo.y, v.Position.y)};
            hi = {std::max(hi.x, v.Position.x), std::max(hi.y, v.Position.y)};
        }
        r.Bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        r.Tint = screenVertices[0].Tint;
    }
    _records.push_back(std::move(r));
}

std::vector<NullBackend::Record> NullBackend::RecordsOf(DrawKind kind) const {
    std::vector<Record> out;
    for (auto& r : _records)
        if (r.Kind == kind) out.push_back(r);
    return out;
}

}  // namespace eng
