#pragma once

/// One handler for each of the fog's kernels: it owns what the kernel writes, binds what it reads, and runs
/// it. They all need a compute device, and `Initialize` before their first `Run`.

#include "engine/render/compute.h"
#include "services/prelude.h"

namespace vell {

/// A texture that lives on the device. In the fog's, red is 1 for clear ground and 0 for fog.
using RenderTexture = std::shared_ptr<Texture>;

class ComputeShaderHandler {
public:
    explicit ComputeShaderHandler(const Shader& computeShader) : m_ComputeShader(computeShader) {}
    virtual ~ComputeShaderHandler() = default;

    virtual RenderTexture Run() = 0;
    virtual void Initialize() {}

    static RenderTexture CreateRenderTexture(Vec2i size, PixelFormat format);

protected:
    /// Runs the kernel once for each texel of `result`, and returns that.
    RenderTexture cover(const RenderTexture& result) const;

    ComputeKernel m_ComputeShader;
};

/// Works out which texels the visions see at this instant.
class FogOfWarComputeHandler : public ComputeShaderHandler {
public:
    /// Visions added after this many are left out.
    static constexpr int kMostVisions = 1024;

    FogOfWarComputeHandler(const Shader& computeShader, Vec2i size, Vec2i mapSize, Vec3 worldposition,
                           RenderTexture collisionTexture);

    RenderTexture Run() override;
    void Initialize() override;

private:
    Vec2i m_MapSize;
    Vec3 m_WorldPosition;
    RenderTexture m_CollisionTexture;
    RenderTexture m_FogOfWarRenderTexture;
    std::shared_ptr<ComputeBuffer> m_VisionBuffer;
};

class UpscaleFogComputeHandler : public ComputeShaderHandler {
public:
    static constexpr int kFactor = 4;

    /// `size` is that of the input.
    UpscaleFogComputeHandler(const Shader& computeShader, Vec2i size);

    RenderTexture m_FogOfWarInputTexture;

    RenderTexture Run() override;
    void Initialize() override;

private:
    RenderTexture m_FogOfWarUpscaledTexture;
};

/// Keeps the displayed fog, which starts out complete, and fades it towards `m_StartTexture` in game time.
class LerpTextureComputeHandler : public ComputeShaderHandler {
public:
    LerpTextureComputeHandler(const Shader& computeShader, Vec2i size, float lerpspeed, bool dissapearvision);

    RenderTexture m_StartTexture;

    RenderTexture Run() override;
    void Initialize() override;

private:
    RenderTexture m_FogOfWarFinalTexture;
    float m_LerpSpeed;
    bool m_DissapearVision;
    double m_LastTime = 0;
};

/// Asks the device about one texel of `m_StartTexture`.
class FogOfWarCheckComputeHandler : public ComputeShaderHandler {
public:
    using ComputeShaderHandler::ComputeShaderHandler;

    RenderTexture m_StartTexture;

    /// Waits for the device. True off the texture, and while there is none.
    bool IsInFog(Vec2 TexturePosition);

    RenderTexture Run() override { return nullptr; }
    void Initialize() override;

private:
    std::shared_ptr<ComputeBuffer> m_ComputeBuffer;
};

/// Blurs `m_BlurTexture`, which must be of `PixelFormat::RgbaHalf`, in place.
class BlurComputeHandler : public ComputeShaderHandler {
public:
    BlurComputeHandler(const Shader& computeShader, int iterations)
        : ComputeShaderHandler(computeShader), m_Iterations(iterations) {}

    RenderTexture m_BlurTexture;

    RenderTexture Run() override;

private:
    int m_Iterations;
};

} // namespace vell
