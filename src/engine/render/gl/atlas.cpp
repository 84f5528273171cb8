/*
 * Packs pictures into one texture, each with a border of repeated pixels, until the packer finds
 * no room. `clear` restarts the packer and puts the white pixel in first.
 */
#include "engine/render/gl/atlas.h"

#include "engine/render/gl/textures.h"

namespace engine {

Atlas::Atlas(int side) : side_(side), texture_(allocateTexture({side, side})), skyline_(side) {
    clear();
}

void Atlas::clear() {
    stbrp_init_target(&packer_, side_, side_, skyline_.data(), side_);
    white_ = add(Bitmap({1, 1}, Rgba8{255})).value();
}

std::optional<Rect> Atlas::add(const Bitmap& picture) {
    // The padding keeps the filter from reaching a neighbour.
    const Bitmap padded = picture.padded();
    stbrp_rect place{};
    place.w = padded.size.x;
    place.h = padded.size.y;
    if (!stbrp_pack_rects(&packer_, &place, 1)) return std::nullopt;

    const Vec2i corner{place.x, place.y};
    writeTexture(texture_, corner, padded);
    const auto side = static_cast<float>(side_);
    // Leaves out the border: a picture 4 wide at corner 0 of a side of 256 spans 1/256 to 5/256.
    return Rect::between(Vec2{corner + 1} / side, Vec2{corner + 1 + picture.size} / side);
}

} // namespace engine
