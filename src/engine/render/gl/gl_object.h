#pragma once

/// Owners of OpenGL's objects. Like everything in this folder they need a current context for all their life.

#include <epoxy/gl.h>

#include <utility>

namespace engine {

template <class Kind>
class GlObject {
public:
    GlObject() : name_(Kind::make()) {}
    ~GlObject() { Kind::free(name_); }
    GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }

    operator GLuint() const { return name_; }

private:
    GLuint name_;
};

/// A kind of object that a pair of `glGen` and `glDelete` functions looks after.
template <auto& generate, auto& remove>
struct GlGenerated {
    static GLuint make() {
        GLuint name = 0;
        generate(1, &name);
        return name;
    }
    static void free(GLuint name) { remove(1, &name); }
};

struct GlProgramKind {
    static GLuint make() { return glCreateProgram(); }
    static void free(GLuint name) { glDeleteProgram(name); }
};

using GlBuffer = GlObject<GlGenerated<glGenBuffers, glDeleteBuffers>>;
using GlFramebuffer = GlObject<GlGenerated<glGenFramebuffers, glDeleteFramebuffers>>;
using GlProgram = GlObject<GlProgramKind>;
using GlRenderbuffer = GlObject<GlGenerated<glGenRenderbuffers, glDeleteRenderbuffers>>;
using GlTexture = GlObject<GlGenerated<glGenTextures, glDeleteTextures>>;
using GlVertexArray = GlObject<GlGenerated<glGenVertexArrays, glDeleteVertexArrays>>;

inline void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

} // namespace engine
