#include "engine/render/gl/picture_store.h"

#include "engine/render/gl/textures.h"

namespace engine {
namespace {

constexpr int kFirstAtlasSide = 2048;
constexpr int kLargestAtlasSide = 4096;
/// A picture up to this part of the atlas's side goes into it.
constexpr int kSmallestAtlasShare = 5;
/// An atlas that fills up again within this many frames is too small for the screen.
constexpr int kShortestAtlasLife = 120;

/// Large pictures out of sight are kept up to this size, which lets two screens take turns without decoding.
constexpr std::size_t kIdleBytes = 20 << 20;

constexpr int kMostHalvings = 4;
/// A picture that fills the screen is slow to decode, so one that grows into view gets few versions.
constexpr int kHugeSide = 800;
/// Up to this many texels to a pixel, a bilinear read misses none of them by enough to show.
constexpr float kDensestRead = 1.7f;

int halvingsFor(Vec2 texelsPerPixel, int longestSide) {
    // A picture squeezed along one side only must stay sharp along the other.
    const float sparse = std::max(std::min(texelsPerPixel.x, texelsPerPixel.y), 1.0f);
    float density = std::min(std::max(texelsPerPixel.x, texelsPerPixel.y), 2 * sparse);
    const int most = longestSide > kHugeSide ? 1 : kMostHalvings;
    int halvings = 0;
    for (; density > kDensestRead && halvings < most; density /= 2) ++halvings;
    return halvings;
}

} // namespace

PictureStore::PictureStore(FrameStats& stats, std::function<void()> beforeReset)
    : stats_(stats), beforeReset_(std::move(beforeReset)), atlas_(std::in_place, kFirstAtlasSide) {}

PictureStore::Placement PictureStore::place(const Texture& picture, Vec2 texelsPerPixel) {
    const Vec2i size = picture.size();
    const int longestSide = std::max(size.x, size.y);
    const int halvings = halvingsFor(texelsPerPixel, longestSide);
    const bool small = (longestSide >> halvings) <= atlas_->side() / kSmallestAtlasShare;
    return small ? placeSmall(picture, halvings) : placeLarge(picture, halvings);
}

PictureStore::Placement PictureStore::placeSmall(const Texture& picture, int halvings) {
    const auto add = [&] { return atlas_->add(prepare(picture, halvings)); };
    std::optional<Rect> uv = small_.get(picture, halvings, false, add);
    if (!uv) {
        resetAtlas();
        uv = small_.get(picture, halvings, false, add);
    }
    return {atlas_->texture(), uv.value()};
}

PictureStore::Placement PictureStore::placeLarge(const Texture& picture, int halvings) {
    const Large& large = large_.get(picture, halvings, false, [&] {
        const Bitmap bitmap = prepare(picture, halvings);
        return Large{uploadTexture(bitmap), bitmap.pixels.size() * sizeof(Rgba8), bitmap.isOpaque()};
    });
    return {.texture = large.texture, .opaque = large.opaque};
}

Bitmap PictureStore::prepare(const Texture& picture, int halvings) {
    ++stats_.uploads;
    Bitmap bitmap = picture.toBitmap();
    bitmap.premultiply();
    for (int i = 0; i < halvings; ++i) bitmap = bitmap.halved();
    return bitmap;
}

void PictureStore::resetAtlas() {
    beforeReset_();
    const bool tooSmall = lastReset_ && frame_ - *lastReset_ < kShortestAtlasLife;
    if (tooSmall && atlas_->side() < kLargestAtlasSide) {
        atlas_.emplace(kLargestAtlasSide);
    } else {
        atlas_->clear();
    }
    small_.clear();
    lastReset_ = frame_;
}

void PictureStore::endFrame() {
    ++frame_;
    small_.endFrame();
    large_.limitIdleTo(kIdleBytes);
    large_.endFrame();
}

} // namespace engine
