#pragma once

/// Work for the graphics device other than drawing the scenes. Kernels and buffers are plain data, like
/// materials and textures; only a `ComputeDevice` runs them, and a display that shows nothing has none.

#include "engine/render/material.h"

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

/// Elements of one size that a kernel reads or writes, as a `std430` storage block.
class ComputeBuffer : public GpuSource {
public:
    ComputeBuffer(int count, int stride) : bytes_(static_cast<std::size_t>(count) * stride) {}

    /// Overwrites its beginning. More than it holds throws `std::length_error`.
    void setData(std::span<const std::byte> data);
    /// As last set here; what a kernel wrote is read through the device.
    std::span<const std::byte> bytes() const { return bytes_; }

private:
    std::vector<std::byte> bytes_;
};

/// A compute shader with what is bound to it, by the names in its source. An `image2D` and a storage block
/// must each state their `binding`. A number that was never set reads as 0.
class ComputeKernel {
public:
    explicit ComputeKernel(const Shader& shader) : shader_(&shader) {}

    void setVector(const std::string& name, Vec4 value) { properties_.vectors[name] = value; }
    void setFloat(const std::string& name, float value) { setVector(name, {value, 0, 0, 0}); }
    void setInt(const std::string& name, int value) { setFloat(name, static_cast<float>(value)); }
    void setBool(const std::string& name, bool value) { setInt(name, value ? 1 : 0); }
    void setTexture(const std::string& name, std::shared_ptr<Texture> texture) {
        properties_.textures[name] = std::move(texture);
    }
    void setBuffer(const std::string& name, std::shared_ptr<ComputeBuffer> buffer) {
        buffers_[name] = std::move(buffer);
    }

    const Shader& shader() const { return *shader_; }
    const ShaderProperties& properties() const { return properties_; }
    const auto& buffers() const { return buffers_; }

private:
    const Shader* shader_;
    ShaderProperties properties_;
    std::map<std::string, std::shared_ptr<ComputeBuffer>> buffers_;
};

/// Runs kernels and copies textures, each call seeing the results of those before it.
///
/// It changes only the device's copy of a texture, which is what materials show; setting the texture's
/// pixels replaces that copy. A shader that does not compile throws `FatalError`.
class ComputeDevice {
public:
    virtual ~ComputeDevice() = default;

    /// A texture or buffer that the kernel uses but was not given throws `std::logic_error`.
    virtual void dispatch(const ComputeKernel& kernel, Vec2i groups) = 0;

    virtual void clear(const Texture& target, Color color) = 0;
    /// Stretches one texture over the whole of another.
    virtual void blit(const Texture& source, const Texture& target) = 0;
    /// Covers `target` with a material.
    virtual void paint(const Material& material, const Texture& target) = 0;

    // Both wait until the device has finished.
    virtual std::vector<std::byte> read(const ComputeBuffer& buffer) = 0;
    virtual Bitmap read(const Texture& texture) = 0;
};

/// That of the display; null without a renderer.
ComputeDevice* computeDevice();

} // namespace engine
