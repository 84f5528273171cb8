/*
 * Draws indexed meshes, making vertex arrays, programs and device textures when a draw first needs
 * them. The view is set before the draws that use it. The first draw with a material chooses the
 * program for its shader and keywords, fills the uniforms and applies the render state; further
 * draws with the same material send only matrices, winding and geometry. At the end of a frame
 * both caches may drop copies that are no longer needed.
 */
#include "engine/render/gl/mesh_drawer.h"

#include "engine/core/game_time.h"
#include "engine/render/gl/textures.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

/// As in data/shaders/common.glsl.
enum Attribute : GLuint { kPosition, kNormal, kUv, kUv2, kColor };

// Each in the order of its enumeration.
constexpr GLenum kBlendFactors[] = {
    GL_ZERO,
    GL_ONE,
    GL_DST_COLOR,
    GL_SRC_COLOR,
    GL_ONE_MINUS_DST_COLOR,
    GL_SRC_ALPHA,
    GL_ONE_MINUS_SRC_COLOR,
    GL_DST_ALPHA,
    GL_ONE_MINUS_DST_ALPHA,
    GL_SRC_ALPHA_SATURATE,
    GL_ONE_MINUS_SRC_ALPHA,
};
constexpr GLenum kComparisons[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                   GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr GLenum kStencilOps[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};

void apply(const RenderState& state) {
    // One and Zero together let the source replace the target, which is what happens without
    // blending, so that pair turns it off.
    setEnabled(GL_BLEND, state.srcBlend != BlendFactor::One || state.dstBlend != BlendFactor::Zero);
    glBlendFunc(kBlendFactors[static_cast<int>(state.srcBlend)],
                kBlendFactors[static_cast<int>(state.dstBlend)]);

    setEnabled(GL_DEPTH_TEST, state.depthTest != Compare::Disabled);
    glDepthFunc(kComparisons[static_cast<int>(state.depthTest)]);
    // This matters only while the depth test is on, as OpenGL writes no depth with the test
    // disabled.
    glDepthMask(state.depthWrite);
    setEnabled(GL_POLYGON_OFFSET_FILL, state.polygonOffset != 0);
    glPolygonOffset(state.polygonOffset, state.polygonOffset);

    setEnabled(GL_CULL_FACE, state.cull != Cull::Off);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);

    setEnabled(GL_STENCIL_TEST, state.stencilTest != Compare::Disabled);
    // The reference is also the read and write mask, so a material touches only the bits it names.
    // With 4, an Equal test passes where the bit of value 4 is set, whatever the others hold, and
    // Replace sets that bit alone.
    glStencilFunc(kComparisons[static_cast<int>(state.stencilTest)], state.stencilRef, state.stencilRef);
    glStencilMask(state.stencilRef);
    // The stencil changes only where both the stencil and the depth test pass.
    glStencilOp(GL_KEEP, GL_KEEP, kStencilOps[static_cast<int>(state.stencilOp)]);
}

// Leaves the new buffer bound, on which upload relies: glVertexAttribPointer refers to the bound
// array buffer, and the bound vertex array records the index buffer.
template <class T>
GlBuffer bufferOf(GLenum target, const std::vector<T>& values) {
    GlBuffer buffer;
    glBindBuffer(target, buffer);
    glBufferData(target, std::ssize(values) * GLsizeiptr{sizeof(T)}, values.data(), GL_STATIC_DRAW);
    return buffer;
}

/// The material's own value, else the global one, else null.
template <class Map>
const typename Map::mapped_type* lookUp(const std::string& name, const Map& own, const Map& global) {
    for (const Map* map : {&own, &global}) {
        if (const auto found = map->find(name); found != map->end()) return &found->second;
    }
    return nullptr;
}

void setMatrix(GLint location, const Mat4& matrix) {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(matrix));
}

} // namespace

MeshDrawer::MeshDrawer(FrameStats& stats) : stats_(stats), white_(Bitmap({1, 1}, Rgba8{255})) {}

void MeshDrawer::setView(const View& view) {
    view_ = view;
    viewProjection_ = view.projection * view.view;
    // View uniforms are sent only when a material is set up, so the next draw must do that again
    // even with the same material.
    forgetMaterial();
}

bool MeshDrawer::sees(const Bounds& worldBounds) const {
    // Shaders may widen a line beyond its mesh's bounds, so the sides of the view are given some slack.
    const Vec4 edge = glm::row(viewProjection_, 3) * 1.1f;
    const Vec4 x = glm::row(viewProjection_, 0), y = glm::row(viewProjection_, 1);
    const Vec4 center{worldBounds.center(), 1};
    const Vec3 reach = worldBounds.size() / 2.0f;
    // A point is in sight while its clip x and y lie between -w and w, so these sums of rows are
    // planes that are positive on the inner side. Near and far are not tested. With an identity
    // matrix, edge - x gives 1.1 - x: a box of width 1 centred at 1.5 scores -0.4 + 0.5 = 0.1 and
    // stays, while one centred at 2 scores -0.9 + 0.5 = -0.4 and is rejected.
    for (const Vec4& plane : {edge + x, edge - x, edge + y, edge - y}) {
        // The second term is how much further in than the centre the box's best corner lies. A box
        // is thus rejected only when it is wholly outside one plane; one outside past a corner of
        // the view may still pass.
        if (glm::dot(plane, center) + glm::dot(glm::abs(Vec3{plane}), reach) < 0) return false;
    }
    return true;
}

void MeshDrawer::draw(const Mesh& mesh, const Material& material, const Mat4& toWorld) {
    // Materials are told apart by address, so a change to the current one goes unseen until
    // forgetMaterial or setView is called or another material is drawn.
    if (&material != material_) use(material);
    setMatrix(modelLocation_, toWorld);
    setMatrix(modelViewProjectionLocation_, viewProjection_ * toWorld);
    // A mirrored mesh keeps its front.
    glFrontFace(glm::determinant(glm::mat3{toWorld}) < 0 ? GL_CCW : GL_CW);

    glBindVertexArray(meshes_.get(mesh, 0, true, [&] { return upload(mesh); }).layout);
    // These constants serve channels that the mesh lacks; an enabled array takes precedence. They
    // belong to the context and not to the vertex array, so upload cannot store them there.
    glVertexAttrib3f(kNormal, 0, 0, -1);
    glVertexAttrib2f(kUv, 0, 0);
    glVertexAttrib4f(kColor, 1, 1, 1, 1);
    // The null pointer is an offset of zero into the index buffer that the vertex array recorded.
    glDrawElements(mesh.topology() == Topology::Lines ? GL_LINES : GL_TRIANGLES, countOf(mesh.indices()),
                   GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
}

void MeshDrawer::endFrame() {
    meshes_.endFrame();
    textures_.endFrame();
}

GLuint MeshDrawer::deviceTexture(const Texture& texture) {
    // Only a texture from a file may be evicted when idle. Another may have been drawn into on the
    // device, and a fresh upload would lose that.
    return textures_.get(texture, 0, texture.isFromFile(), [&] {
        ++stats_.uploads;
        return uploadTexture(texture);
    });
}

MeshDrawer::DeviceMesh MeshDrawer::upload(const Mesh& mesh) {
    DeviceMesh uploaded;
    glBindVertexArray(uploaded.layout);
    const auto addChannel = [&]<class T>(Attribute attribute, const std::vector<T>& values) {
        // A channel needs one value for each vertex. One that is left out stays disabled, so the
        // shader reads the constant attribute instead.
        if (countOf(values) != mesh.vertexCount()) return;
        // A vector of 12 bytes gives 12 / 4 = 3 components.
        constexpr GLint kFloats = sizeof(T) / sizeof(GLfloat);
        uploaded.buffers.push_back(bufferOf(GL_ARRAY_BUFFER, values));
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, kFloats, GL_FLOAT, GL_FALSE, 0, nullptr);
    };
    addChannel(kPosition, mesh.vertices());
    addChannel(kNormal, mesh.normals());
    addChannel(kUv, mesh.uvs());
    addChannel(kUv2, mesh.uvs2());
    addChannel(kColor, mesh.colors());
    // The vertex array is still bound and records this buffer. The list owns the buffers, so they
    // live as long as the layout that refers to them.
    uploaded.buffers.push_back(bufferOf(GL_ELEMENT_ARRAY_BUFFER, mesh.indices()));
    return uploaded;
}

const Program& MeshDrawer::programOf(const Material& material) {
    const Shader& shader = material.shader();
    // Compiles only for a new pair of shader and keywords. Entries of a std::map do not move when
    // others are added, so the reference stays good.
    return programs_[&shader].try_emplace(material.keywords, shader, material.keywords).first->second;
}

void MeshDrawer::use(const Material& material) {
    const Program& program = programOf(material);
    program.use();
    setViewUniforms(program);
    setProperties(program, material.properties());
    apply(material.renderState());
    modelLocation_ = program.location("uModel");
    modelViewProjectionLocation_ = program.location("uModelViewProjection");
    // Noted last, so a material whose shader fails to compile is not taken for one that is set up.
    material_ = &material;
}

void MeshDrawer::setViewUniforms(const Program& program) const {
    setMatrix(program.location("uView"), view_.view);
    setMatrix(program.location("uProjection"), view_.projection);
    glUniform3fv(program.location("uCameraPosition"), 1, glm::value_ptr(view_.position));
    glUniform2fv(program.location("uScreenSize"), 1, glm::value_ptr(view_.screen));
    glUniform1f(program.location("uTime"), static_cast<float>(gameTime().now));
}

void MeshDrawer::setProperties(const Program& program, const ShaderProperties& properties) {
    const ShaderProperties& globals = Material::globals();
    int unit = 0;
    for (const Program::Uniform& uniform : program.uniforms()) {
        if (uniform.type == GL_SAMPLER_2D) {
            const auto* set = lookUp(uniform.name, properties.textures, globals.textures);
            // An own entry that holds null still counts as found, so it gives white and not the
            // global texture.
            const Texture& texture = set && *set ? **set : white_;
            // The unit is chosen before deviceTexture is called, because an upload binds its
            // texture on the active unit.
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, deviceTexture(texture));
            applySampling(texture);
            glUniform1i(uniform.location, unit++);
        } else if (uniform.name.starts_with('_')) {
            // Only names with a leading underscore are material properties. Others, such as uView,
            // are set elsewhere and must not be zeroed here.
            const Vec4* value = lookUp(uniform.name, properties.vectors, globals.vectors);
            uniform.set(value ? *value : Vec4{0});
        }
    }
    // Later binds that choose no unit would otherwise replace the last sampler's texture.
    glActiveTexture(GL_TEXTURE0);
}

} // namespace engine
