#pragma once

#include "worldmap/fog/compute_handlers.h"

#include <optional>

namespace engine {
class Collider;
}

namespace vell {

/// The fog's kernels, by their shaders' paths.
struct ShaderReferencesAsset {
    std::string m_FogOfWarComputeShader = "FogOfWar/CSFogOfWar";
    std::string m_UpscaleComputeShader = "FogOfWar/CSUpscale";
    std::string m_LerpComputeShader = "FogOfWar/CSLerp";
    std::string m_FogOfWarCheckComputeShader = "FogOfWar/CSFogCheck";
};

/// Covers a rectangle of the world's x-z plane, centred on its object, with a fog that visions clear and
/// blockers shade. The fog is worked out on the graphics device at a low resolution, then enlarged, faded
/// and blurred for display. It is only seen: no rule reads it.
///
/// Without a renderer there is no fog, and nothing stands in it. The same holds, after a logged error, for a
/// map or a resolution that leaves no texel.
class FogOfWarManager : public Component {
public:
    /// The first one created, while it lasts.
    static inline Ref<FogOfWarManager> INSTANCE;

    /// In world units, along x and along z.
    int m_MapWidth = 128;
    int m_MapHeight = 128;
    /// Texels along x.
    int m_Resolution = 256;
    ShaderReferencesAsset m_ShaderReferencesObject;
    /// An object with a `MeshRenderer`, which is given a material of its own to show the fog with.
    Ref<Object> m_FogPlane;
    float m_FogUpdateInterval = 0.02f;
    float m_FogAppearSpeed = 3;
    /// Whether ground fogs over again when no vision reaches it.
    bool m_VisionDissapear = false;
    int m_BlurIterations = 2;
    Color m_FogColor = colors::kBlack;
    /// Takes a copy of the final fog, for shaders of one's own. It should be four times the resolution.
    RenderTexture m_FogOfWarOutput;
    bool m_LogWarnings = true;

    /// Adds the collider, or notes where it stands now. The map's row 0 and column 0 never block.
    void SetVisionBlocker(Ref<Collider> visionblocker);
    void RemoveVisionBlocker(Ref<Collider> visionblocker);
    /// Waits for the device. True off the map, and until the fog has first been displayed.
    bool IsPositionInFog(Vec3 worldposition);
    /// Takes up changed settings, and fits the plane to the map. What was explored is forgotten.
    void Reinitialize();

    void onCreate() override;
    void onDestroy() override;

private:
    struct Blocker {
        Ref<Collider> collider;
        std::vector<Vec2i> positions;
    };

    /// All that lives on the device, for one set of settings.
    struct Pipeline {
        Pipeline(const FogOfWarManager& settings, Vec2i texels);

        Texture m_VisionBlockingTexture;
        RenderTexture m_VisionBlockingRenderTexture;
        RenderTexture m_BlurRenderTexture;
        RenderTexture m_HalfBlurredTexture;
        FogOfWarComputeHandler m_FogOfWarComputeHandler;
        UpscaleFogComputeHandler m_UpscaleFogOfWarHandler;
        LerpTextureComputeHandler m_LerpComputeShaderHandler;
        FogOfWarCheckComputeHandler m_FogOfWarCheckComputeHandler;
    };

    void Initialize();
    void adoptFogPlane();
    void CheckRenderTexture() const;
    void UpdateFogOfWar();
    void LerpTexture();
    void blur(const Texture& fog);

    std::vector<Vec2i> GetColliderPositions(Collider& collider) const;
    void RecalculateBlockingMap();
    Vec3 mapCorner() const;
    Vec2i WorldPositionToMapPosition(Vec3 position) const;
    Vec3 MapPositionToWorldPosition(Vec2i position) const;

    float m_CellSize = 1;
    MaterialPtr m_FogMaterial;
    MaterialPtr m_BlurMaterial;
    std::vector<Blocker> m_VisionBlockers;
    std::optional<Pipeline> pipeline_;
};

} // namespace vell
