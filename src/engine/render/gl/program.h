#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/shader.h"

#include <set>
#include <vector>

namespace engine {

/// A `Shader` compiled with one set of keywords, for whichever of OpenGL and OpenGL ES is current.
/// Throws `FatalError`, with the compiler's first complaint, when it does not compile or link.
class Program {
public:
    using Keywords = std::set<std::string, std::less<>>;

    struct Uniform {
        std::string name;
        GLint location = -1;
        GLenum type = 0;

        /// Sets it in the program in use, from as many of the four numbers as its type takes.
        void set(Vec4 value) const;
    };

    struct StorageBlock {
        std::string name;
        GLint binding = 0;
    };

    explicit Program(const Shader& shader, const Keywords& keywords = {});

    void use() const { glUseProgram(program_); }
    /// Those that the program reads.
    const std::vector<Uniform>& uniforms() const { return uniforms_; }
    /// -1, which OpenGL ignores, for a uniform that the program does not read.
    GLint location(const char* uniform) const { return glGetUniformLocation(program_, uniform); }
    /// The unit that an image uniform is bound to by its declaration.
    GLint unitOf(const Uniform& image) const;
    const std::vector<StorageBlock>& storageBlocks() const { return storageBlocks_; }

private:
    void listUniforms();
    void listStorageBlocks();

    GlProgram program_;
    std::vector<Uniform> uniforms_;
    std::vector<StorageBlock> storageBlocks_;
};

} // namespace engine
