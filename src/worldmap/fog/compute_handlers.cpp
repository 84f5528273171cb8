/*
 * Feeds the fog's kernels and hands on what they write. `Initialize` binds what stays the same for
 * a handler's life, while `Run` binds the inputs and numbers that can change and then dispatches.
 * The fog, upscale and lerp handlers return the texture they own, so a caller can chain them by
 * assigning one result to the next one's input field. The check is asked through `IsInFog`
 * instead, and the blur works on a texture it is given.
 */
#include "worldmap/fog/compute_handlers.h"

#include "worldmap/fog/blittable_boolean.h"
#include "worldmap/fog/vision.h"

namespace vell {
namespace {

/// Threads along each side of a group, as the kernels declare.
constexpr int kGroupSide = 8;

// With one texture under both names, a kernel reads what it last wrote, so the texture's contents
// are state that carries over between dispatches.
void bindToUpdateInPlace(ComputeKernel& kernel, const RenderTexture& texture) {
    kernel.setTexture("Result", texture);
    kernel.setTexture("Previous", texture);
}

} // namespace

RenderTexture ComputeShaderHandler::CreateRenderTexture(Vec2i size, PixelFormat format) {
    return std::make_shared<Texture>(size, format);
}

// Rounds the number of groups up so that the edge is covered: 130 texels need (130 + 7) / 8 = 17
// groups, where plain division would give 16 and miss the last two. `result` is only measured
// here; the caller must have bound it.
RenderTexture ComputeShaderHandler::cover(const RenderTexture& result) const {
    computeDevice()->dispatch(m_ComputeShader, (result->size() + kGroupSide - 1) / kGroupSide);
    return result;
}

FogOfWarComputeHandler::FogOfWarComputeHandler(const Shader& computeShader, Vec2i size, Vec2i mapSize,
                                               Vec3 worldposition, RenderTexture collisionTexture)
    : ComputeShaderHandler(computeShader), m_MapSize(mapSize), m_WorldPosition(worldposition),
      m_CollisionTexture(std::move(collisionTexture)),
      m_FogOfWarRenderTexture(CreateRenderTexture(size, PixelFormat::Rgba8)) {}

void FogOfWarComputeHandler::Initialize() {
    // Sized for the largest count at once, so that it can stay bound while the number of visions
    // changes.
    m_VisionBuffer = std::make_shared<ComputeBuffer>(kMostVisions, sizeof(VisionPoint));
    m_ComputeShader.setTexture("Result", m_FogOfWarRenderTexture);
    m_ComputeShader.setTexture("CollisionMask", m_CollisionTexture);
    m_ComputeShader.setBuffer("VisionPoints", m_VisionBuffer);
    // World units per texel: 128 units over 256 texels give 0.5. The cast keeps the division from
    // being done in integers. Only the width is used, so cells are taken to be square.
    m_ComputeShader.setFloat("CellSize", static_cast<float>(m_MapSize.x) / m_FogOfWarRenderTexture->width());
    m_ComputeShader.setVector("WorldPosition", {m_WorldPosition, 0});
    m_ComputeShader.setVector("Size", {m_MapSize, 0, 0});
}

// The count is capped before the copy, so 1500 visions send the first 1024 and never overrun the
// buffer. The kernel gets the same count, as the buffer itself keeps its full size.
RenderTexture FogOfWarComputeHandler::Run() {
    const std::span points = VisionHandler::INSTANCE().GetVisionPoints();
    const int count = std::min(countOf(points), kMostVisions);
    m_VisionBuffer->setData(std::as_bytes(points.first(count)));
    m_ComputeShader.setInt("VisionPointCount", count);
    return cover(m_FogOfWarRenderTexture);
}

UpscaleFogComputeHandler::UpscaleFogComputeHandler(const Shader& computeShader, Vec2i size)
    : ComputeShaderHandler(computeShader),
      m_FogOfWarUpscaledTexture(CreateRenderTexture(size * kFactor, PixelFormat::Rgba8)) {}

void UpscaleFogComputeHandler::Initialize() {
    m_ComputeShader.setTexture("Result", m_FogOfWarUpscaledTexture);
    // Divides the factor out again, so the kernel is told the input's resolution: 256 for an
    // output 1024 wide.
    m_ComputeShader.setInt("ResolutionX", m_FogOfWarUpscaledTexture->width() / kFactor);
    m_ComputeShader.setInt("ResolutionY", m_FogOfWarUpscaledTexture->height() / kFactor);
}

RenderTexture UpscaleFogComputeHandler::Run() {
    m_ComputeShader.setTexture("Input", m_FogOfWarInputTexture);
    return cover(m_FogOfWarUpscaledTexture);
}

LerpTextureComputeHandler::LerpTextureComputeHandler(const Shader& computeShader, Vec2i size, float lerpspeed,
                                                     bool dissapearvision)
    : ComputeShaderHandler(computeShader),
      m_FogOfWarFinalTexture(CreateRenderTexture(size, PixelFormat::RgbaHalf)), m_LerpSpeed(lerpspeed),
      m_DissapearVision(dissapearvision) {}

void LerpTextureComputeHandler::Initialize() {
    // Black has a red of 0, which means fog, so nothing counts as explored at first.
    computeDevice()->clear(*m_FogOfWarFinalTexture, colors::kBlack);
    bindToUpdateInPlace(m_ComputeShader, m_FogOfWarFinalTexture);
}

RenderTexture LerpTextureComputeHandler::Run() {
    // Stores the present time and yields the previous one in a single step. At a speed of 3, a run
    // 0.02 seconds after the last passes 0.06.
    const double elapsed = gameTime().now - std::exchange(m_LastTime, gameTime().now);
    m_ComputeShader.setTexture("Input", m_StartTexture);
    m_ComputeShader.setFloat("DeltaTime", m_LerpSpeed * static_cast<float>(elapsed));
    m_ComputeShader.setBool("DissapearVision", m_DissapearVision);
    return cover(m_FogOfWarFinalTexture);
}

void FogOfWarCheckComputeHandler::Initialize() {
    m_ComputeBuffer = std::make_shared<ComputeBuffer>(1, sizeof(blittableboolean));
    m_ComputeShader.setBuffer("Result", m_ComputeBuffer);
}

bool FogOfWarCheckComputeHandler::IsInFog(Vec2 TexturePosition) {
    // Nothing has been displayed yet, so everything counts as fogged.
    if (!m_StartTexture) return true;
    m_ComputeShader.setTexture("Input", m_StartTexture);
    m_ComputeShader.setVector("TexPosition", {TexturePosition, 0, 0});
    computeDevice()->dispatch(m_ComputeShader, {1, 1});

    blittableboolean answer;
    // The byte goes straight into `boolValue`, because the constructor would turn any nonzero
    // value into 1, which does not read as true. Only the first of the four bytes matters.
    answer.boolValue = std::to_integer<std::uint8_t>(computeDevice()->read(*m_ComputeBuffer).front());
    return static_cast<bool>(answer);
}

RenderTexture BlurComputeHandler::Run() {
    bindToUpdateInPlace(m_ComputeShader, m_BlurTexture);
    // Each pass blurs the result of the one before. With no iterations the texture comes back
    // unchanged.
    for (int i = 0; i < m_Iterations; ++i) computeDevice()->dispatch(m_ComputeShader, m_BlurTexture->size());
    return m_BlurTexture;
}

} // namespace vell
