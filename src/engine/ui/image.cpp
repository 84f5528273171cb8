/*
 * Draws a rectangle as up to nine quads, or as one flat quad when there is no sprite. The object's
 * rectangle yields two others: the part that the fill amount leaves visible, and the picture's own
 * place after fitting. The picture is cut into slices, and each slice is clipped to the visible
 * part.
 */
#include "engine/ui/image.h"

namespace engine {
namespace {

Rect filledPart(Rect area, float amount, Image::FillFrom from) {
    const bool sideways = from == Image::FillFrom::Left || from == Image::FillFrom::Right;
    const Vec2 size = area.size() * (sideways ? Vec2{clamp01(amount), 1} : Vec2{1, clamp01(amount)});
    const bool fromStart = from == Image::FillFrom::Left || from == Image::FillFrom::Bottom;
    return fromStart ? Rect::between(area.min(), area.min() + size)
                     : Rect::between(area.max() - size, area.max());
}

// Contain takes the smaller scale and Cover the larger. A 100 x 100 picture in a 200 x 100 area
// stays 100 x 100 or becomes 200 x 200, reaching 50 past the area above and below.
Rect inProportion(Rect area, Vec2 pictureSize, Image::Fit fit) {
    if (fit == Image::Fit::Stretch) return area;
    const Vec2 scale = area.size() / pictureSize;
    const Vec2 half = pictureSize *
                      (fit == Image::Fit::Contain ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y)) /
                      2.0f;
    return Rect::between(area.center() - half, area.center() + half);
}

/// The four lines that cut a picture into its nine slices, along both axes.
using Cuts = std::array<Vec2, 4>;

Cuts cutsOf(Rect area, Vec2 low, Vec2 high) {
    return {area.min(), area.min() + low, area.max() - high, area.max()};
}

Rect slice(const Cuts& cuts, int column, int row) {
    return Rect::between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

} // namespace

void Image::draw(Painter& painter) {
    const Rect area = object()->rect();
    if (color.a <= 0 || area.width <= 0 || area.height <= 0) return;
    const Rect visible = filledPart(area, fillAmount, fillFrom);
    if (!sprite) {
        painter.paint(nullptr, Quad::of(visible, color), blend);
        return;
    }

    const Rect picture = inProportion(area, sprite->size, fit);
    const Vec2 low{sprite->border.left, sprite->border.bottom};
    const Vec2 high{sprite->border.right, sprite->border.top};
    // Borders that would meet shrink together, so that round corners stay round.
    const Vec2 room = picture.size() / glm::max(low + high, picture.size());
    // One factor serves both axes. Borders of 30 and 30 in a width of 40 give 40 / 60, so each is
    // drawn 20 wide.
    const float shrink = std::min(room.x, room.y);
    const Cuts places = cutsOf(picture, low * shrink, high * shrink);
    // Texture cuts use the full borders, because shrinking changes only where a slice lands.
    const Cuts uvs = cutsOf({0, 0, 1, 1}, low / sprite->size, high / sprite->size);

    for (int index = 0; index < 9; ++index) {
        const Rect place = slice(places, index % 3, index / 3);
        const Rect shown =
            Rect::between(glm::max(place.min(), visible.min()), glm::min(place.max(), visible.max()));
        // This also skips slices of no width or height, which uvAt would divide by.
        if (shown.width <= 0 || shown.height <= 0) continue;
        const Rect uv = slice(uvs, index % 3, index / 3);
        // Texture coordinates follow the clipped corners, so a partly filled slice is cropped
        // rather than squeezed.
        const auto uvAt = [&](Vec2 point) {
            return uv.min() + uv.size() * (point - place.min()) / place.size();
        };
        painter.paint(sprite->texture.get(),
                      Quad::of(shown, color, Rect::between(uvAt(shown.min()), uvAt(shown.max()))), blend);
    }
}

} // namespace engine
