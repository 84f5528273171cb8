#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gl/gl_object.h"

#include <stb_rect_pack.h>

namespace engine {

/// One square texture that many small pictures share, so that they can be drawn together.
class Atlas {
public:
    explicit Atlas(int side);
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    int side() const { return side_; }
    GLuint texture() const { return texture_; }
    /// The texture coordinates of a white pixel.
    Rect white() const { return white_; }

    /// Returns the picture's texture coordinates, or nothing when there is no room for it.
    std::optional<Rect> add(const Bitmap& picture);
    /// Makes room by forgetting every picture.
    void clear();

private:
    int side_;
    GlTexture texture_;
    std::vector<stbrp_node> skyline_;
    stbrp_context packer_{};
    Rect white_;
};

} // namespace engine
