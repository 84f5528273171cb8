/*
 * Allocates colour and depth-stencil storage of the requested size, attaches both to one
 * framebuffer, and refuses a combination that the driver reports as incomplete.
 */
#include "engine/render/gl/framebuffer.h"

#include "engine/core/error.h"

namespace engine {

Framebuffer::Framebuffer(Vec2i size) {
    const auto attach = [size](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    // Attachments go to whichever framebuffer is bound, so this comes before both of them.
    bind();
    attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depthAndStencil_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw FatalError(fmt::format("cannot draw a picture of {} x {} pixels", size.x, size.y));
}

} // namespace engine
