#pragma once
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace eng {

// Draws a sprite at its object's transform. The flash material draws the sprite as one solid colour.
class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite* sprite, int sortingOrder = 0) : _sprite(sprite), _sortingOrder(sortingOrder) {}

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float a) { _color.a = a; }

    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The hit-flash material: while on, the sprite's opaque pixels draw in the flash colour.
    bool FlashOn() const { return _flash; }
    void SetFlash(bool on) { _flash = on; }
    Color FlashColor() const { return _flashColor; }
    void SetFlashColor(Color c) { _flashColor = c; }

private:
    const Sprite* _sprite = nullptr;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    int _sortingOrder = 0;
    bool _flash = false;
    Color _flashColor = Color::White();
};

}  // namespace eng
