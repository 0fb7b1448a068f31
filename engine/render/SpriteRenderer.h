#pragma once
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

// Draws a sprite at its object's transform (position, rotation, scale, mirroring), tinted by its colour.
// Flips mirror the sprite about its pivot. The flash material draws the sprite as one solid colour.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite* sprite, int sortingOrder = 0) : Renderer(sortingOrder), _sprite(sprite) {}

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) {
        if (sprite == _sprite) return;
        _sprite = sprite;
        BoundsChanged();
    }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float a) { _color.a = a; }

    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) {
        if (flip == _flipX) return;
        _flipX = flip;
        BoundsChanged();
    }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) {
        if (flip == _flipY) return;
        _flipY = flip;
        BoundsChanged();
    }

    // The material swapped in and out by hit flashes; null means the default.
    const Material& GetMaterial() const { return _material ? *_material : Material::Default(); }
    void SetMaterial(const Material* material) { _material = material; }

    // The hit-flash switch: while on, the sprite's opaque pixels draw in the flash colour, whatever
    // the material.
    bool FlashOn() const { return _flash || GetMaterial().Solid; }
    void SetFlash(bool on) { _flash = on; }
    Color FlashColor() const { return _flash ? _flashColor : GetMaterial().SolidColor; }
    void SetFlashColor(Color c) { _flashColor = c; }

    // The sprite's four world corners, bottom-left first, counter-clockwise before any flip.
    void WorldCorners(Vector2 (&out)[4]) const;
    void CollectDraws(DrawList& list, const Rect& visible) const override;
    bool WorldBounds(Rect& out) const override;

private:
    const Sprite* _sprite = nullptr;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    bool _flash = false;
    Color _flashColor = Color::White();
    const Material* _material = nullptr;
};

}  // namespace eng
