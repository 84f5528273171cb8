#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

#include <array>

namespace engine {

enum class Blend { Alpha, Additive };

/// Four corners in the drawable's own space: bottom left, top left, top right, bottom right.
struct Quad {
    std::array<Vec2, 4> corners{};
    /// The part of the picture shown, from its bottom left.
    Rect uv{0, 0, 1, 1};
    Color bottomColor;
    Color topColor;

    static Quad of(Rect area, Color color, Rect uv = {0, 0, 1, 1}) {
        return {{area.min(), Vec2{area.x, area.max().y}, area.max(), Vec2{area.max().x, area.y}},
                uv,
                color,
                color};
    }
};

/// Takes what a `Drawable` draws. Transform, group alpha, clipping and batching are its business.
class Painter {
public:
    virtual ~Painter() = default;

    /// Without a texture the quad is plain colour.
    virtual void paint(const Texture* texture, const Quad& quad, Blend blend = Blend::Alpha) = 0;

    /// Screen pixels per unit of the drawable's own space.
    virtual float pixelsPerUnit() const = 0;
    /// The point near `point` that lies on a corner of the screen's pixels.
    virtual Vec2 snapToPixel(Vec2 point) const { return point; }
};

/// Something flat that is drawn: an image, a text, a sprite, particles.
///
/// Under a `Canvas` drawables are drawn in family order, parents first. Elsewhere the cameras draw them in
/// the world by rising `order`, then from far to near, then in family order.
class Drawable : public Component {
public:
    Color color;
    int order = 0;
    /// Under a canvas: whether the pointer stops on this object's rectangle.
    bool catchesPointer = false;

    virtual void draw(Painter& painter) = 0;

    PointerRole pointerRole() const override {
        return catchesPointer ? PointerRole::Catches : PointerRole::None;
    }
};

} // namespace engine
