/*
 * Projects quads to clip space as they are painted and draws them in batches from one vertex
 * buffer. Space and alpha are worked into the vertices, so changing them does not end a batch; a
 * change of texture, blending, clip or depth test does. The scissor is set at once by setClip,
 * while flush applies the rest from the members. A frame runs from beginFrame through setSpace and
 * paint to endFrame, which draws what is left.
 */
#include "engine/render/gl/quad_batch.h"

#include "engine/storage/resources.h"

#include <cstddef>

namespace engine {
namespace {

/// As many as 16-bit indices reach.
constexpr int kMostVertices = 1 << 16;
constexpr float kFaintestAlpha = 0.5f / 255;

// Two triangles per quad, for 16384 quads. The last one starts at 65532, so its highest index is
// 65535, which still fits 16 bits.
std::vector<std::uint16_t> quadIndices() {
    std::vector<std::uint16_t> indices;
    for (int first = 0; first < kMostVertices; first += 4) {
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<std::uint16_t>(first + corner));
    }
    return indices;
}

} // namespace

QuadBatch::QuadBatch(FrameStats& stats)
    : stats_(stats), program_(*resources().shader("quads")), pictures_(stats, [this] { flush(); }) {
    glBindVertexArray(layout_);
    const std::vector<std::uint16_t> indices = quadIndices();
    // This binding is stored in the bound vertex array, so flush gets the indices back by binding
    // layout_.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * 2, indices.data(), GL_STATIC_DRAW);

    const auto declare = [](GLuint location, GLint floats, GLuint offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribFormat(location, floats, GL_FLOAT, GL_FALSE, offset);
        glVertexAttribBinding(location, 0);
    };
    declare(0, 4, offsetof(Vertex, position));
    declare(1, 2, offsetof(Vertex, uv));
    declare(2, 4, offsetof(Vertex, color));
    glBindVertexBuffer(0, vertexBuffer_, 0, sizeof(Vertex));
}

void QuadBatch::beginFrame(Vec2i screen) {
    vertices_.clear();
    screen_ = screen;
    // Must agree with the disabled scissor test, because setClip does nothing when the clip equals
    // clip_.
    clip_ = Rect::between({}, screen_);
    glDisable(GL_SCISSOR_TEST);
}

void QuadBatch::endFrame() {
    flush();
    pictures_.endFrame();
}

void QuadBatch::setSpace(const Mat4& toClip, float alpha) {
    toClip_ = toClip;
    alpha_ = alpha;
}

void QuadBatch::setClip(Rect clip) {
    if (clip == clip_) return;
    flush();
    clip_ = clip;
    // Both edges are rounded, not the width, so that neighbouring clips meet: 10.4 to 20.6 becomes
    // 10 to 21. The size stops at 0 because OpenGL rejects a negative one.
    const Vec2i corner = glm::round(clip.min());
    const Vec2i size = glm::max(Vec2i{glm::round(clip.max())} - corner, 0);
    setEnabled(GL_SCISSOR_TEST, size != Vec2i{screen_});
    glScissor(corner.x, corner.y, size.x, size.y);
}

void QuadBatch::setDepthTest(bool enabled) {
    if (enabled != depthTest_) flush();
    depthTest_ = enabled;
}

Vec4 QuadBatch::toClip(Vec2 point) const {
    return toClip_[0] * point.x + toClip_[1] * point.y + toClip_[3];
}

Vec2 QuadBatch::toScreen(const Vec4& clip) const {
    return {(clip.x / clip.w + 1) * screen_.x / 2, (clip.y / clip.w + 1) * screen_.y / 2};
}

QuadBatch::Projected QuadBatch::project(const Quad& quad) const {
    Projected corners{};
    for (int i = 0; i < 4; ++i) {
        corners.clip[i] = toClip(quad.corners[i]);
        corners.screen[i] = toScreen(corners.clip[i]);
    }
    return corners;
}

Rect QuadBatch::Projected::box() const {
    const auto [left, right] = std::minmax({screen[0].x, screen[1].x, screen[2].x, screen[3].x});
    const auto [bottom, top] = std::minmax({screen[0].y, screen[1].y, screen[2].y, screen[3].y});
    return {left, bottom, right - left, top - bottom};
}

// A corner at or behind the eye has no meaningful screen position after the division by w, so
// paint does not reject such a quad by its box.
bool QuadBatch::Projected::crossesEyePlane() const {
    return std::min({clip[0].w, clip[1].w, clip[2].w, clip[3].w}) <= 0;
}

Rect QuadBatch::screenBox(Rect area) const {
    return project(Quad::of(area, {})).box();
}

// The rate at which the screen position changes along y at the origin, including the change of w.
// An orthographic view 600 units high on 600 pixels has up.y = 2/600, which gives 1.
float QuadBatch::pixelsPerUnit() const {
    const Vec4& origin = toClip_[3];
    const Vec4& up = toClip_[1];
    if (origin.w <= 0) return 0;
    return glm::length((Vec2{up} - Vec2{origin} * (up.w / origin.w)) / origin.w * screen_) / 2;
}

// Takes the offset to the nearest whole pixel back into the present space: at 2 pixels per unit, a
// point landing on 10.3 moves by -0.15. The change of w is left out, so perspective makes it
// approximate. A space seen edge-on has no inverse and leaves the point alone.
Vec2 QuadBatch::snapToPixel(Vec2 point) const {
    const Vec4 clip = toClip(point);
    const glm::mat2 toPixels =
        glm::mat2{Vec2{toClip_[0]} * screen_, Vec2{toClip_[1]} * screen_} / (2 * clip.w);
    if (!std::isnormal(glm::determinant(toPixels))) return point;
    const Vec2 onScreen = toScreen(clip);
    return point + glm::inverse(toPixels) * (glm::round(onScreen) - onScreen);
}

PictureStore::Placement QuadBatch::place(const Texture* texture, const Quad& quad, const Projected& corners) {
    if (!texture) return pictures_.white();
    const Vec2 texels = glm::abs(quad.uv.size()) * Vec2{texture->size()};
    const Vec2 pixels{glm::distance(corners.screen[0], corners.screen[3]),
                      glm::distance(corners.screen[0], corners.screen[1])};
    // Texels per pixel on each axis: 256 texels across 64 pixels give 4. The lower bound avoids
    // dividing by zero for a collapsed quad.
    return pictures_.place(*texture, texels / glm::max(pixels, 1e-3f));
}

Color QuadBatch::premultiplied(Color color, Blend blend) const {
    const float alpha = clamp01(color.a * alpha_);
    // With the blend factors in flush, alpha 0 keeps the background whole and adds the colour, so
    // additive and ordinary quads can share a batch.
    return (color * alpha).withAlpha(blend == Blend::Additive ? 0 : alpha);
}

void QuadBatch::paint(const Texture* texture, const Quad& quad, Blend blend) {
    if (std::max(quad.bottomColor.a, quad.topColor.a) * alpha_ < kFaintestAlpha) return;
    const Projected corners = project(quad);
    const Rect box = corners.box();
    const bool inSight = box.width > 0 && box.height > 0 && box.overlaps(clip_);
    if (!inSight && !corners.crossesEyePlane()) return;

    const PictureStore::Placement placed = place(texture, quad, corners);
    const Color bottom = premultiplied(quad.bottomColor, blend);
    const Color top = premultiplied(quad.topColor, blend);
    const bool blended = !placed.opaque || bottom.a < 1 || top.a < 1;
    // The gathered quads need the old texture_ and blended_, so the flush comes before both are
    // replaced.
    if (placed.texture != texture_ || blended != blended_ || countOf(vertices_) == kMostVertices) flush();
    texture_ = placed.texture;
    blended_ = blended;

    // Maps the quad's uv into the placed part of the texture: 0.5 in a part that starts at 0.25
    // and is 0.5 wide becomes 0.5.
    const Vec2 low = placed.uv.min() + quad.uv.min() * placed.uv.size();
    const Vec2 high = placed.uv.min() + quad.uv.max() * placed.uv.size();
    vertices_.push_back({corners.clip[0], low, bottom});
    vertices_.push_back({corners.clip[1], {low.x, high.y}, top});
    vertices_.push_back({corners.clip[2], high, top});
    vertices_.push_back({corners.clip[3], {high.x, low.y}, bottom});
}

void QuadBatch::flush() {
    if (vertices_.empty()) return;
    // Sets its state anew each time, since meshes drawn between two batches may have changed it.
    program_.use();
    setEnabled(GL_BLEND, blended_);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    setEnabled(GL_DEPTH_TEST, depthTest_);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    for (const GLenum unused : {GL_CULL_FACE, GL_STENCIL_TEST, GL_POLYGON_OFFSET_FILL}) glDisable(unused);
    glBindTexture(GL_TEXTURE_2D, texture_);

    const int quads = countOf(vertices_) / 4;
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * GLsizeiptr{sizeof(Vertex)}, vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr);
    ++stats_.drawCalls;
    stats_.quads += quads;
    vertices_.clear();
}

} // namespace engine
