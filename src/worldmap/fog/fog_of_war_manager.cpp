/*
 * Keeps the fog going with two timers. One computes what the visions see and enlarges it, which
 * only sets a target; the other fades the displayed fog towards that target, blurs it and shows
 * it. Blockers are kept as lists of texels on the processor's side, drawn into one map and copied
 * to the device for the fog kernel. All device resources sit in `pipeline_`, which is empty
 * without a device or a valid size, so whatever can be called from outside tests it first.
 */
#include "worldmap/fog/fog_of_war_manager.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/resources.h"
#include "worldmap/fog/fog_plane.h"

namespace vell {
namespace {

constexpr int kUpscale = UpscaleFogComputeHandler::kFactor;
constexpr float kDisplayInterval = 0.02f;
/// Beyond any map, yet far from overflowing an `int` when it is enlarged.
constexpr float kFarthestTexel = 1e6f;

const Shader& kernel(const std::string& path) {
    return *resources().shader(path);
}

} // namespace

// Members are initialised in the order of their declaration, so the blocking render texture must
// stay declared before the fog handler that receives it. Everything up to the upscaling works at
// `texels`, everything after it at four times that.
FogOfWarManager::Pipeline::Pipeline(const FogOfWarManager& settings, Vec2i texels)
    : m_VisionBlockingTexture(texels, PixelFormat::RedHalf),
      m_VisionBlockingRenderTexture(ComputeShaderHandler::CreateRenderTexture(texels, PixelFormat::RedHalf)),
      m_BlurRenderTexture(
          ComputeShaderHandler::CreateRenderTexture(texels * kUpscale, PixelFormat::RgbaHalf)),
      m_HalfBlurredTexture(
          ComputeShaderHandler::CreateRenderTexture(texels * kUpscale, PixelFormat::RgbaHalf)),
      m_FogOfWarComputeHandler(kernel(settings.m_ShaderReferencesObject.m_FogOfWarComputeShader), texels,
                               {settings.m_MapWidth, settings.m_MapHeight}, settings.object()->position(),
                               m_VisionBlockingRenderTexture),
      m_UpscaleFogOfWarHandler(kernel(settings.m_ShaderReferencesObject.m_UpscaleComputeShader), texels),
      m_LerpComputeShaderHandler(kernel(settings.m_ShaderReferencesObject.m_LerpComputeShader),
                                 texels * kUpscale, settings.m_FogAppearSpeed, settings.m_VisionDissapear),
      m_FogOfWarCheckComputeHandler(kernel(settings.m_ShaderReferencesObject.m_FogOfWarCheckComputeShader)) {
    m_FogOfWarComputeHandler.Initialize();
    m_UpscaleFogOfWarHandler.Initialize();
    m_LerpComputeShaderHandler.Initialize();
    m_FogOfWarCheckComputeHandler.Initialize();
}

void FogOfWarManager::onCreate() {
    if (!INSTANCE) INSTANCE = this;
    m_BlurMaterial = Material::create("Blur");
    // The output's size is checked against the pipeline's textures, so these have to be made
    // first.
    Initialize();
    CheckRenderTexture();
}

void FogOfWarManager::onDestroy() {
    // The output belongs to whoever assigned it and outlives the pipeline, so it is wiped lest its
    // readers go on showing the last fog.
    if (pipeline_ && m_FogOfWarOutput) computeDevice()->clear(*m_FogOfWarOutput, colors::kClear);
    pipeline_.reset();
}

void FogOfWarManager::Initialize() {
    // The timers use `pipeline_` without testing it, so they must be gone before it is reset. This
    // also keeps a second call from doubling them.
    cancelTimers();
    pipeline_.reset();
    adoptFogPlane();

    // A resolution of 256 over a width of 128 gives 2 texels per unit, so a height of 64 gets 128
    // texels. A width of zero yields 0 here instead of a division by zero, and the test below then
    // rejects it.
    const float texelsPerUnit = m_MapWidth > 0 ? static_cast<float>(m_Resolution) / m_MapWidth : 0;
    const Vec2i texels{m_Resolution, static_cast<int>(texelsPerUnit * m_MapHeight)};
    if (texels.x <= 0 || texels.y <= 0) {
        return logError("A fog of war of {} x {} units at a resolution of {} has no texels", m_MapWidth,
                        m_MapHeight, m_Resolution);
    }
    // The inverse of the above, 0.5 units per texel in that example. The test before it guarantees
    // that the divisor is not zero.
    m_CellSize = 1 / texelsPerUnit;
    if (!computeDevice()) return;

    // The pipeline copies the settings and the object's position as they are now; later changes
    // reach the kernels only through `Reinitialize`.
    pipeline_.emplace(*this, texels);
    // The plane shows fog from its first frame on, so that nothing is glimpsed through it.
    if (m_FogMaterial) m_FogMaterial->setMainTexture(pipeline_->m_BlurRenderTexture);
    startTimer(0, [this] { UpdateFogOfWar(); }, m_FogUpdateInterval);
    startTimer(0, [this] { LerpTexture(); }, kDisplayInterval);
}

void FogOfWarManager::adoptFogPlane() {
    if (m_FogPlane) {
        MaterialPtr& shown = m_FogPlane->get<MeshRenderer>()->material;
        // The plane gets a clone, so that the colour and texture set on it do not show on other
        // objects sharing the material.
        m_FogMaterial = shown = shown->clone();
        m_FogMaterial->setColor(m_FogColor);
    } else if (m_LogWarnings) {
        logWarning(
            "You have not assigned a fog plane. You can ignore this message if you use a custom fog shader.");
    }
}

void FogOfWarManager::CheckRenderTexture() const {
    // A wrong size is only reported; the fog is still copied to the output.
    if (!pipeline_ || !m_FogOfWarOutput || !m_LogWarnings) return;
    const auto check = [](std::string_view side, int wanted, int actual) {
        if (actual != wanted)
            logError("The {} of the fog of war output render texture should be {} but is {}", side, wanted,
                     actual);
    };
    check("width", pipeline_->m_BlurRenderTexture->width(), m_FogOfWarOutput->width());
    check("height", pipeline_->m_BlurRenderTexture->height(), m_FogOfWarOutput->height());
}

// A blocker's texels depend on the cell size and the map's corner, so they are all worked out
// again. Destroyed colliders are dropped first, because the loop dereferences each one. The plane
// is fitted even when no pipeline came about.
void FogOfWarManager::Reinitialize() {
    Initialize();
    if (m_FogPlane) fitFogPlane(m_FogPlane, {m_MapWidth, m_MapHeight});
    if (!pipeline_) return;
    std::erase_if(m_VisionBlockers, [](const Blocker& blocker) { return !blocker.collider; });
    for (Blocker& blocker : m_VisionBlockers) blocker.positions = GetColliderPositions(*blocker.collider);
    RecalculateBlockingMap();
}

void FogOfWarManager::UpdateFogOfWar() {
    pipeline_->m_UpscaleFogOfWarHandler.m_FogOfWarInputTexture = pipeline_->m_FogOfWarComputeHandler.Run();
    pipeline_->m_LerpComputeShaderHandler.m_StartTexture = pipeline_->m_UpscaleFogOfWarHandler.Run();
}

void FogOfWarManager::LerpTexture() {
    // Until the first update has delivered a target there is nothing to fade towards.
    if (!pipeline_->m_LerpComputeShaderHandler.m_StartTexture) return;
    blur(*pipeline_->m_LerpComputeShaderHandler.Run());
    // Positions are checked against the blurred fog, so the answer matches what is displayed.
    // Setting it only here is what makes everything count as fogged until then.
    pipeline_->m_FogOfWarCheckComputeHandler.m_StartTexture = pipeline_->m_BlurRenderTexture;
    if (m_FogOfWarOutput) computeDevice()->blit(*pipeline_->m_BlurRenderTexture, *m_FogOfWarOutput);
}

// Works on a copy, or the fade would pile blur upon blur.
void FogOfWarManager::blur(const Texture& fog) {
    const auto pass = [this](const RenderTexture& from, const RenderTexture& to) {
        m_BlurMaterial->setMainTexture(from);
        computeDevice()->paint(*m_BlurMaterial, *to);
    };
    computeDevice()->blit(fog, *pipeline_->m_BlurRenderTexture);
    // Each iteration goes to the second texture and back, as a pass cannot read the texture it
    // paints. The result thus always ends in `m_BlurRenderTexture`, the one the plane shows, and
    // zero iterations leave it sharp.
    for (int i = 0; i < m_BlurIterations; ++i) {
        pass(pipeline_->m_BlurRenderTexture, pipeline_->m_HalfBlurredTexture);
        pass(pipeline_->m_HalfBlurredTexture, pipeline_->m_BlurRenderTexture);
    }
}

// The displayed fog has four times the texels of the map, hence the factor: texel 148 is looked up
// at 592. Without a pipeline the answer is false, so nothing gets hidden.
bool FogOfWarManager::IsPositionInFog(Vec3 worldposition) {
    return pipeline_ && pipeline_->m_FogOfWarCheckComputeHandler.IsInFog(
                            WorldPositionToMapPosition(worldposition) * kUpscale);
}

void FogOfWarManager::SetVisionBlocker(Ref<Collider> visionblocker) {
    if (!visionblocker) return;
    // The old entry goes first, so a collider is listed once however often it reports a move.
    std::erase_if(m_VisionBlockers,
                  [&](const Blocker& blocker) { return blocker.collider == visionblocker; });
    m_VisionBlockers.push_back({visionblocker, GetColliderPositions(*visionblocker)});
    RecalculateBlockingMap();
}

void FogOfWarManager::RemoveVisionBlocker(Ref<Collider> visionblocker) {
    if (!visionblocker) return;
    std::erase_if(m_VisionBlockers,
                  [&](const Blocker& blocker) { return blocker.collider == visionblocker; });
    // Redraws from all the remaining lists, because blockers may overlap: blanking only this one's
    // texels would open gaps in the others.
    RecalculateBlockingMap();
}

std::vector<Vec2i> FogOfWarManager::GetColliderPositions(Collider& collider) const {
    // The blocker is still listed, with no texels, so a later `Reinitialize` can fill them in.
    if (!pipeline_) return {};
    const Bounds bounds = collider.bounds();
    // Clips the collider's box to the map, up to the last valid index. For a box wholly outside,
    // low exceeds high and the loops do not run.
    const Vec2i low = glm::max(WorldPositionToMapPosition(bounds.min), 1);
    const Vec2i high =
        glm::min(WorldPositionToMapPosition(bounds.max), pipeline_->m_VisionBlockingTexture.size() - 1);

    std::vector<Vec2i> covered;
    for (int x = low.x; x <= high.x; ++x) {
        for (int y = low.y; y <= high.y; ++y) {
            // Tests the middle of the texel with a ray straight down from one unit above the box.
            // A texel is covered only if the collider's own shape lies under that point, not
            // merely its box, so a collider thin enough to miss every middle blocks nothing.
            const Vec3 center = MapPositionToWorldPosition({x, y}) + m_CellSize / 2;
            const Ray down{{center.x, bounds.max.y + 1, center.z}, {0, -1, 0}};
            if (collider.intersect(down)) covered.emplace_back(x, y);
        }
    }
    return covered;
}

void FogOfWarManager::RecalculateBlockingMap() {
    if (!pipeline_) return;
    Texture& map = pipeline_->m_VisionBlockingTexture;
    // Starts from an empty map, so texels that a blocker has left do not linger. The cast makes
    // the product a `std::size_t` before it can overflow an `int`.
    map.setPixels(std::vector(static_cast<std::size_t>(map.width()) * map.height(), colors::kBlack));
    for (const Blocker& blocker : m_VisionBlockers) {
        for (const Vec2i texel : blocker.positions) map.setPixel(texel.x, texel.y, colors::kWhite);
    }
    // The fog kernel reads the render texture, so changes to the map take effect only with this
    // copy.
    computeDevice()->blit(map, *pipeline_->m_VisionBlockingRenderTexture);
}

// The corner with the lowest x and z: a map of 128 by 128 centred on the origin has it at (-64, 0,
// -64).
Vec3 FogOfWarManager::mapCorner() const {
    return object()->position() - Vec3{m_MapWidth / 2, 0, m_MapHeight / 2};
}

Vec2i FogOfWarManager::WorldPositionToMapPosition(Vec3 position) const {
    // Clamped before the casts, since converting a float beyond the range of `int` is undefined.
    // With that corner and cells of 0.5, an x of 10 becomes (10 + 64) / 0.5 = 148.
    const Vec3 texels = glm::clamp((position - mapCorner()) / m_CellSize, -kFarthestTexel, kFarthestTexel);
    return {static_cast<int>(texels.x), static_cast<int>(texels.z)};
}

// Yields the texel's low corner rather than its middle: 148 goes back to -64 + 74 = 10. The height
// is that of the manager's object.
Vec3 FogOfWarManager::MapPositionToWorldPosition(Vec2i position) const {
    return mapCorner() + Vec3{position.x, 0, position.y} * m_CellSize;
}

} // namespace vell
