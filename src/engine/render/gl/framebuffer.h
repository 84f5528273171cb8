#pragma once

#include "engine/core/math.h"
#include "engine/render/gl/gl_object.h"

namespace engine {

/// Something to draw into in place of a window, with colour, depth and stencil. It is bound from its making.
/// Throws `FatalError` when the device cannot make one of that size.
class Framebuffer {
public:
    explicit Framebuffer(Vec2i size);

    void bind() const { glBindFramebuffer(GL_FRAMEBUFFER, frame_); }

private:
    GlRenderbuffer color_;
    GlRenderbuffer depthAndStencil_;
    GlFramebuffer frame_;
};

} // namespace engine
