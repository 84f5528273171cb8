/*
 * Copies which texels have an alpha above zero, so that points can be tested without the texture.
 */
#include "grid/visibility_mask.h"

#include "engine/core/error.h"
#include "engine/render/texture.h"

namespace Mosa {

void VisibilityMask::read(const TexturePtr& texture, std::string_view complaint) {
    opaque_.clear();
    if (!texture) return;
    try {
        const engine::Bitmap bitmap = texture->toBitmap();
        size_ = bitmap.size;
        for (const engine::Rgba8 texel : bitmap.pixels) opaque_.push_back(texel.a != 0);
    } catch (const engine::FatalError&) {
        engine::logInfo("{}", complaint);
    }
}

bool VisibilityMask::covers(Vec2 point) const {
    const Vec2 texel = glm::trunc((point + 0.5f) * Vec2{size_});
    if (!Rect::between({}, size_).contains(texel)) return false;
    // Texels lie row by row: in a mask 4 wide, the texel at x 3, y 2 is entry 2 * 4 + 3 = 11.
    return opaque_[static_cast<std::size_t>(texel.y) * size_.x + static_cast<std::size_t>(texel.x)];
}

} // namespace Mosa
