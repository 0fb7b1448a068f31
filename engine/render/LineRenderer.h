#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

struct Sprite;

// A strip through its points (two by default, as the laser beam uses it), in world space unless
// UseWorldSpace is off, in which case the points move with the object's transform. Width and colour
// blend from the start to the end; an optional sprite is stretched along each segment.
class LineRenderer : public Renderer {
public:
    explicit LineRenderer(int sortingOrder = 0) : Renderer(sortingOrder), _points(2) {}

    int PositionCount() const { return static_cast<int>(_points.size()); }
    void SetPositionCount(int count) { _points.resize(count < 0 ? 0 : count); }
    // Out-of-range indices are ignored (and read as the origin).
    void SetPosition(int index, Vector2 point);
    Vector2 GetPosition(int index) const;

    bool UseWorldSpace() const { return _worldSpace; }
    void SetUseWorldSpace(bool world) { _worldSpace = world; }
    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    void SetWidth(float start, float end) {
        _startWidth = start;
        _endWidth = end;
    }
    void SetWidth(float width) { SetWidth(width, width); }
    Color StartColor() const { return _startColor; }
    Color EndColor() const { return _endColor; }
    void SetColors(Color start, Color end) {
        _startColor = start;
        _endColor = end;
    }
    void SetColor(Color c) { SetColors(c, c); }
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }

    void CollectDraws(DrawList& list, const Rect& visible) const override;

private:
    std::vector<Vector2> _points;
    bool _worldSpace = true;
    float _startWidth = 0.1f, _endWidth = 0.1f;
    Color _startColor = Color::White(), _endColor = Color::White();
    const Sprite* _sprite = nullptr;
};

}  // namespace eng
