#pragma once

#include "engine/render/frame_stats.h"
#include "engine/render/gl/gpu_cache.h"
#include "engine/render/gl/program.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// Where things are seen from.
struct View {
    Mat4 view{1};
    Mat4 projection{1};
    Vec3 position{};
    Vec3 direction{0, 0, 1};
    Vec2 screen{1};
};

/// Draws meshes with their materials, one call each, and keeps the device's copies of both.
class MeshDrawer {
public:
    explicit MeshDrawer(FrameStats& stats);

    void setView(const View& view);
    /// Whether any of the box may be in sight.
    bool sees(const Bounds& worldBounds) const;
    /// A run of meshes with one material sets it up once; call `forgetMaterial` after drawing anything else.
    void draw(const Mesh& mesh, const Material& material, const Mat4& toWorld);
    void forgetMaterial() { material_ = nullptr; }
    void endFrame();

    /// The device's copy of a texture, for passes of their own that read or write what a material shows. It
    /// lasts until the texture's pixels are set or it is destroyed, unless it comes from a file.
    GLuint deviceTexture(const Texture& texture);

private:
    struct DeviceMesh {
        GlVertexArray layout;
        std::vector<GlBuffer> buffers;
    };

    static DeviceMesh upload(const Mesh& mesh);
    const Program& programOf(const Material& material);
    void use(const Material& material);
    void setViewUniforms(const Program& program) const;
    void setProperties(const Program& program, const ShaderProperties& properties);

    FrameStats& stats_;
    std::map<const Shader*, std::map<Program::Keywords, Program>> programs_;
    GpuCache<DeviceMesh> meshes_;
    GpuCache<GlTexture> textures_;
    Texture white_;

    View view_;
    Mat4 viewProjection_{1};
    const Material* material_ = nullptr;
    GLint modelLocation_ = -1;
    GLint modelViewProjectionLocation_ = -1;
};

} // namespace engine
