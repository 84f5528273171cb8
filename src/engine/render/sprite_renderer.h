#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// Design pixels in one world unit: the design height spans a camera of `orthographicSize` 5.
inline constexpr float kPixelsPerUnit = 72;

/// A sprite standing in the world, at its own size.
class SpriteRenderer : public Drawable {
public:
    explicit SpriteRenderer(const Sprite* picture = nullptr, int drawOrder = 0) : sprite(picture) {
        order = drawOrder;
    }

    const Sprite* sprite;
    /// The point of the picture that lies at the object's position.
    Vec2 pivot = anchor::kCenter;
    bool flipX = false;
    Blend blend = Blend::Alpha;

    void draw(Painter& painter) override {
        if (!sprite) return;
        const Vec2 size = sprite->size / kPixelsPerUnit;
        const Rect uv = flipX ? Rect{1, 0, -1, 1} : Rect{0, 0, 1, 1};
        painter.paint(sprite->texture.get(),
                      Quad::of(Rect::between(-size * pivot, size * (1.0f - pivot)), color, uv), blend);
    }
};

} // namespace engine
