/*
 * Builds a linked program from a shader's single source text and lists what it exposes. Each stage
 * that the shader has is compiled from that same text, preceded by a version head, a define that
 * names the stage and one define for each keyword. Once linking has succeeded, the active uniforms
 * and storage blocks are recorded, so that callers can walk them and match values by name. A
 * failed compile or link throws before anything is listed.
 */
#include "engine/render/gl/program.h"

#include "engine/core/error.h"

#include <array>

namespace engine {
namespace {

// Each name is what hasStage is asked for, what the source sees defined and what an error message
// shows.
constexpr std::pair<const char*, GLenum> kStages[] = {
    {"VERTEX", GL_VERTEX_SHADER},
    {"GEOMETRY", GL_GEOMETRY_SHADER},
    {"FRAGMENT", GL_FRAGMENT_SHADER},
    {"COMPUTE", GL_COMPUTE_SHADER},
};

constexpr const char* kDesktopHead = "#version 430 core\n";
// OpenGL ES has no default precision for floats in fragment shaders, nor for image2D in any stage,
// so the head supplies them. The version must stay first, as GLSL allows only blanks and comments
// before it.
constexpr const char* kEsHead = "#version 320 es\n"
                                "precision highp float;\n"
                                "precision highp int;\n"
                                "precision highp sampler2D;\n"
                                "precision highp image2D;\n";

using Text = std::array<char, 512>;

FatalError failure(const Shader& shader, std::string_view step, std::string_view log) {
    // In a log without a line break find gives npos, and substr then takes the whole text.
    return FatalError(
        fmt::format("shader \"{}\" ({}): {}", shader.name(), step, log.substr(0, log.find('\n'))));
}

void attachStage(GLuint program, const Shader& shader, const char* stage, GLenum type,
                 const Program::Keywords& keywords) {
    std::string source = fmt::format("{}#define {}\n", epoxy_is_desktop_gl() ? kDesktopHead : kEsHead, stage);
    for (const std::string& keyword : keywords) source += fmt::format("#define {} 1\n", keyword);
    source += shader.source();

    const GLuint compiled = glCreateShader(type);
    // Points into source, which must not change until glShaderSource has copied it.
    const char* text = source.c_str();
    glShaderSource(compiled, 1, &text, nullptr);
    glCompileShader(compiled);
    glAttachShader(program, compiled);
    // It lives on for as long as the program that holds it.
    glDeleteShader(compiled);

    GLint succeeded = 0;
    glGetShaderiv(compiled, GL_COMPILE_STATUS, &succeeded);
    if (succeeded) return;
    Text log{};
    // A longer log is cut to 511 characters and its closing zero.
    glGetShaderInfoLog(compiled, countOf(log), nullptr, log.data());
    // When this leaves the constructor of Program, program_ is already a complete member, so it is
    // destroyed and frees the program along with the attached shaders.
    throw failure(shader, stage, log.data());
}

} // namespace

Program::Program(const Shader& shader, const Keywords& keywords) {
    for (const auto& [stage, type] : kStages) {
        if (shader.hasStage(stage)) attachStage(program_, shader, stage, type, keywords);
    }
    glLinkProgram(program_);
    GLint succeeded = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &succeeded);
    if (!succeeded) {
        Text log{};
        glGetProgramInfoLog(program_, countOf(log), nullptr, log.data());
        throw failure(shader, "linking", log.data());
    }
    listUniforms();
    listStorageBlocks();
}

void Program::listUniforms() {
    GLint count = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        Text name{};
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, i, countOf(name), nullptr, &elements, &type, name.data());
        // The index of an active uniform is not its location, so that is looked up by name. It is
        // -1 for a member of a uniform block, and an array is listed once, with [0] after its
        // name.
        uniforms_.push_back({name.data(), location(name.data()), type});
    }
}

void Program::listStorageBlocks() {
    GLint count = 0;
    glGetProgramInterfaceiv(program_, GL_SHADER_STORAGE_BLOCK, GL_ACTIVE_RESOURCES, &count);
    for (GLint i = 0; i < count; ++i) {
        Text name{};
        glGetProgramResourceName(program_, GL_SHADER_STORAGE_BLOCK, i, countOf(name), nullptr, name.data());
        const GLenum property = GL_BUFFER_BINDING;
        GLint binding = 0;
        // The binding comes from the block's layout in the shader and is 0 when none is declared.
        glGetProgramResourceiv(program_, GL_SHADER_STORAGE_BLOCK, i, 1, &property, 1, nullptr, &binding);
        storageBlocks_.push_back({name.data(), binding});
    }
}

GLint Program::unitOf(const Uniform& image) const {
    GLint unit = 0;
    // The value of an image uniform is the number of its unit.
    glGetUniformiv(program_, image.location, &unit);
    return unit;
}

void Program::Uniform::set(Vec4 value) const {
    // OpenGL rejects a call that does not fit the uniform's type, so the type picks the call.
    // Integers are rounded, so 2.0 arrives as 2; types without a case, such as matrices, are left
    // alone.
    switch (type) {
    case GL_FLOAT: return glUniform1f(location, value.x);
    case GL_FLOAT_VEC2: return glUniform2f(location, value.x, value.y);
    case GL_FLOAT_VEC3: return glUniform3f(location, value.x, value.y, value.z);
    case GL_FLOAT_VEC4: return glUniform4f(location, value.x, value.y, value.z, value.w);
    case GL_INT:
    case GL_BOOL: return glUniform1i(location, roundToInt(value.x));
    case GL_INT_VEC2: return glUniform2i(location, roundToInt(value.x), roundToInt(value.y));
    default: return;
    }
}

} // namespace engine
