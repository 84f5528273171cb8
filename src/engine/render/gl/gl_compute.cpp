/*
 * Runs compute kernels and whole-texture operations on the current context. A dispatch compiles
 * its shader on first use, feeds the program's uniforms and storage blocks from the kernel by
 * name, and ends with a barrier so that later commands see what it wrote. Clearing, blitting and
 * painting redirect the framebuffer for the length of the call. Reading a texture blits it into a
 * texture of bytes first and reads the pixels from that.
 */
#include "engine/render/gl/gl_compute.h"

#include "engine/render/gl/textures.h"

#include <fmt/core.h>
#include <glm/ext/matrix_transform.hpp>

namespace engine {
namespace {

void attach(GLenum use, GLuint frame, GLuint texture) {
    glBindFramebuffer(use, frame);
    glFramebufferTexture2D(use, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

/// Turns drawing and reading to a texture for as long as it lives.
class Redirection {
public:
    Redirection(GLuint frame, GLuint texture) {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen_);
        // Clears, blits and draws would otherwise be clipped to the scissor rectangle. The
        // initializer of wasClipping_ has run before this body, so it holds the earlier setting.
        glDisable(GL_SCISSOR_TEST);
        attach(GL_FRAMEBUFFER, frame, texture);
    }
    ~Redirection() {
        // GL_FRAMEBUFFER sets both bindings, so this also ends the separate read binding that blit
        // makes.
        glBindFramebuffer(GL_FRAMEBUFFER, screen_);
        setEnabled(GL_SCISSOR_TEST, wasClipping_);
    }
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;

private:
    GLint screen_ = 0;
    bool wasClipping_ = glIsEnabled(GL_SCISSOR_TEST);
};

template <class Map>
const auto& boundTo(const ComputeKernel& kernel, const Map& bindings, const std::string& name) {
    const auto found = bindings.find(name);
    // An entry that holds null counts as missing, so the dereference below has something to refer
    // to.
    if (found == bindings.end() || !found->second)
        throw std::logic_error(fmt::format("kernel \"{}\" lacks its \"{}\"", kernel.shader().name(), name));
    return *found->second;
}

} // namespace

void GlCompute::dispatch(const ComputeKernel& kernel, Vec2i groups) {
    const Program& program = programs_.try_emplace(&kernel.shader(), kernel.shader()).first->second;
    program.use();
    bindUniforms(program, kernel);
    bindBuffers(program, kernel);
    glDispatchCompute(groups.x, groups.y, 1);
    // Writes by shaders to images and buffers are not ordered with later commands; without the
    // barrier a following read or draw could see old contents.
    glMemoryBarrier(GL_ALL_BARRIER_BITS);
}

void GlCompute::bindUniforms(const Program& program, const ComputeKernel& kernel) {
    const ShaderProperties& properties = kernel.properties();
    int unit = 0;
    for (const Program::Uniform& uniform : program.uniforms()) {
        if (uniform.type != GL_SAMPLER_2D && uniform.type != GL_IMAGE_2D) {
            const auto set = properties.vectors.find(uniform.name);
            // A program keeps its uniforms from one dispatch to the next, so one the kernel does
            // not set is zeroed rather than left at an earlier kernel's value.
            uniform.set(set == properties.vectors.end() ? Vec4{0} : set->second);
            continue;
        }
        const Texture& texture = boundTo(kernel, properties.textures, uniform.name);
        // An upload binds its texture, so it must happen on a unit that is still free.
        glActiveTexture(GL_TEXTURE0 + unit);
        const GLuint copy = meshes_.deviceTexture(texture);
        if (uniform.type == GL_IMAGE_2D) {
            // An image stays on the unit that its shader declares, as OpenGL ES does not let
            // glUniform1i change it. Only samplers take numbers from the counter.
            glBindImageTexture(program.unitOf(uniform), copy, 0, GL_FALSE, 0, GL_READ_WRITE,
                               storageOf(texture.format()));
        } else {
            glBindTexture(GL_TEXTURE_2D, copy);
            applySampling(texture);
            glUniform1i(uniform.location, unit++);
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

void GlCompute::bindBuffers(const Program& program, const ComputeKernel& kernel) {
    for (const Program::StorageBlock& block : program.storageBlocks()) {
        glBindBufferBase(GL_SHADER_STORAGE_BUFFER, block.binding,
                         deviceBuffer(boundTo(kernel, kernel.buffers(), block.name)));
    }
}

GLuint GlCompute::deviceBuffer(const ComputeBuffer& buffer) {
    // Bytes are uploaded only for a new buffer or a new revision, so what a kernel wrote stays for
    // the next dispatch. Such results exist on the device alone, hence the copy is not evictable.
    return buffers_.get(buffer, 0, false, [&] {
        GlBuffer copy;
        glBindBuffer(GL_SHADER_STORAGE_BUFFER, copy);
        glBufferData(GL_SHADER_STORAGE_BUFFER, std::ssize(buffer.bytes()), buffer.bytes().data(),
                     GL_DYNAMIC_COPY);
        return copy;
    });
}

void GlCompute::clear(const Texture& target, Color color) {
    const Redirection redirection(target_, meshes_.deviceTexture(target));
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlCompute::blit(const Texture& source, const Texture& target) {
    const Redirection redirection(target_, meshes_.deviceTexture(target));
    // Replaces only the read half of the redirection; drawing still goes to the target.
    attach(GL_READ_FRAMEBUFFER, source_, meshes_.deviceTexture(source));
    glBlitFramebuffer(0, 0, source.width(), source.height(), 0, 0, target.width(), target.height(),
                      GL_COLOR_BUFFER_BIT, source.size() == target.size() ? GL_NEAREST : GL_LINEAR);
}

void GlCompute::paint(const Material& material, const Texture& target) {
    const Redirection redirection(target_, meshes_.deviceTexture(target));
    // The redirection restores neither the viewport nor the view, so both stay as set here after
    // the call.
    glViewport(0, 0, target.width(), target.height());
    meshes_.setView({.screen = target.size()});
    // The view's matrices are left at identity, so world space is clip space, which runs from -1
    // to 1: two units a side, hence the scale of 2.
    meshes_.draw(*quad_, material, glm::scale(Mat4{1}, Vec3{2}));
}

std::vector<std::byte> GlCompute::read(const ComputeBuffer& buffer) {
    glBindBuffer(GL_SHADER_STORAGE_BUFFER, deviceBuffer(buffer));
    const auto size = std::ssize(buffer.bytes());
    const auto* mapped =
        static_cast<const std::byte*>(glMapBufferRange(GL_SHADER_STORAGE_BUFFER, 0, size, GL_MAP_READ_BIT));
    // Mapping also fails for a buffer of no bytes, since OpenGL refuses an empty range.
    if (!mapped) throw std::logic_error("a compute buffer cannot be read");
    // The mapped pointer dies with the unmapping, so the bytes are copied out first.
    std::vector<std::byte> bytes(mapped, mapped + size);
    glUnmapBuffer(GL_SHADER_STORAGE_BUFFER);
    return bytes;
}

Bitmap GlCompute::read(const Texture& texture) {
    // OpenGL ES gives bytes only from a texture of bytes.
    const Texture bytes(texture.size());
    blit(texture, bytes);
    // The blit has already put the former framebuffer back, so the texture of bytes must be
    // attached again for glReadPixels to read it.
    const Redirection redirection(target_, meshes_.deviceTexture(bytes));
    Bitmap picture(texture.size());
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

} // namespace engine
