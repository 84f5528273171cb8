#pragma once

#include "engine/render/compute.h"
#include "engine/render/gl/mesh_drawer.h"

namespace engine {

/// The compute device of an OpenGL context. It shares its textures with the drawer of meshes, and must not be
/// used while a frame is being drawn.
class GlCompute final : public ComputeDevice {
public:
    explicit GlCompute(MeshDrawer& meshes) : meshes_(meshes) {}

    void dispatch(const ComputeKernel& kernel, Vec2i groups) override;
    void clear(const Texture& target, Color color) override;
    void blit(const Texture& source, const Texture& target) override;
    void paint(const Material& material, const Texture& target) override;
    std::vector<std::byte> read(const ComputeBuffer& buffer) override;
    Bitmap read(const Texture& texture) override;

    void endFrame() { buffers_.endFrame(); }

private:
    void bindUniforms(const Program& program, const ComputeKernel& kernel);
    void bindBuffers(const Program& program, const ComputeKernel& kernel);
    GLuint deviceBuffer(const ComputeBuffer& buffer);

    MeshDrawer& meshes_;
    std::map<const Shader*, Program> programs_;
    GpuCache<GlBuffer> buffers_;
    GlFramebuffer source_;
    GlFramebuffer target_;
    std::shared_ptr<Mesh> quad_ = Mesh::quad();
};

} // namespace engine
