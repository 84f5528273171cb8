#pragma once

#include "engine/render/frame_stats.h"
#include "engine/render/gl/atlas.h"
#include "engine/render/gl/gpu_cache.h"
#include "engine/render/texture.h"

#include <functional>

namespace engine {

/// Keeps the pictures that quads show on the graphics device, premultiplied: small ones in one atlas, large
/// ones each on a texture of its own.
///
/// A picture is kept only at the resolution that it is seen at, halved as often as suits. That takes a
/// fraction of the memory of mip maps, and a plain bilinear read, which a software renderer does quickly,
/// is then enough.
class PictureStore {
public:
    struct Placement {
        GLuint texture = 0;
        Rect uv{0, 0, 1, 1};
        /// Large and without a clear pixel: worth drawing unblended.
        bool opaque = false;
    };

    /// `beforeReset` is called when the atlas is full, before every placement in it becomes void.
    PictureStore(FrameStats& stats, std::function<void()> beforeReset);

    /// `texelsPerPixel` is how densely the full picture lies on the screen along its two sides.
    Placement place(const Texture& picture, Vec2 texelsPerPixel);
    Placement white() const { return {atlas_->texture(), atlas_->white()}; }

    void endFrame();

private:
    struct Large {
        GlTexture texture;
        std::size_t bytes = 0;
        bool opaque = false;
    };

    Placement placeSmall(const Texture& picture, int halvings);
    Placement placeLarge(const Texture& picture, int halvings);
    Bitmap prepare(const Texture& picture, int halvings);
    void resetAtlas();

    FrameStats& stats_;
    std::function<void()> beforeReset_;
    std::optional<Atlas> atlas_;
    GpuCache<std::optional<Rect>> small_;
    GpuCache<Large> large_;
    std::int64_t frame_ = 0;
    std::optional<std::int64_t> lastReset_;
};

} // namespace engine
