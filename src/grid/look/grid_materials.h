#pragma once

#include "grid/grid_settings.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

namespace Mosa {

class Region;

/// Each kind of surface marks its own stencil bit, so overlapping surfaces of a kind draw a pixel once.
inline constexpr int STENCIL_MASK_HUD = 2;
inline constexpr int STENCIL_MASK_CELL = 4;
inline constexpr int STENCIL_MASK_TERRITORY = 8;

/// The materials that one grid draws with, and the rules that keep them in line with its settings.
///
/// Meshes share them, so a change here shows at once. A missing shader throws `MissingResource`.
class GridMaterials {
public:
    explicit GridMaterials(const GridSettings& settings);

    // The variants that the settings choose
    const MaterialPtr& cellsMat() const;
    const MaterialPtr& territoriesMat() const;
    const MaterialPtr& territoriesDisputedMat() const;
    const MaterialPtr& hudMatCell() const;
    const MaterialPtr& hudMatTerritory() const;
    bool canUseGeometryShaders() const { return settings_.useGeometryShaders; }

    /// Shared by all cells that look alike.
    MaterialPtr GetColoredTexturedMaterialForCell(Color color, const TexturePtr& texture, bool overlay);
    /// The region's own, reused for as long as it stays plain or stays textured.
    MaterialPtr GetColoredTexturedMaterialForTerritory(Region& region, Color color, const TexturePtr& texture,
                                                       bool overlay);
    MaterialPtr GetFrontierColorMaterial(Color color);

    /// Makes the three thick line materials anew.
    void LoadGeometryShaders();
    void updateCellBorderColor();
    void updateFrontierColor();
    void updateDisputedFrontierColor();
    void updateHighlightColors();
    void UpdateHighlightEffect();
    void UpdateMaterialDepthOffset();
    void UpdateMaterialNearClipFade(bool onTerrain);
    void UpdateMaterialFarFade(bool onTerrain);
    void UpdateMaterialCircularFade();
    /// `worldScale` is that of the grid's object, along x.
    void UpdateMaterialThickness(float worldScale);
    static void UpdateMaterialTerritoryThickness(engine::Material& material, float thickness,
                                                 float worldScale);

    /// Blends by alpha, in the queues that `transparentBackground` asks for.
    void SetBlend(engine::Material& material) const;
    void setSurfaceDepth(engine::Material& material, int offset) const;

    MaterialPtr cellsThinMat, cellsGeoMat;
    MaterialPtr territoriesThinMat, territoriesGeoMat;
    MaterialPtr territoriesDisputedThinMat, territoriesDisputedGeoMat;
    /// For lines that the mesh has already widened into quads. It is `territoriesGeoMat` when there are no
    /// geometry shaders.
    MaterialPtr territoriesThickHackMat;
    MaterialPtr hudMatCellOverlay, hudMatCellGround;
    MaterialPtr hudMatTerritoryOverlay, hudMatTerritoryGround;
    /// To be copied for each single line along a cell's side.
    MaterialPtr cellLineMat;

private:
    using ColorKey = std::array<float, 4>;
    struct CellLook {
        ColorKey color;
        TexturePtr texture;
        bool overlay;

        auto operator<=>(const CellLook&) const = default;
    };
    struct Fade;

    static ColorKey keyOf(Color color) { return {color.r, color.g, color.b, color.a}; }
    bool hasThickFrontiers() const { return settings_.territoryFrontiersThickness > 1; }
    std::vector<engine::Material*> lineMaterials() const;
    void applyFade(const Fade& fade);
    void SetBlendHighlight(engine::Material& material) const;

    const GridSettings& settings_;
    std::map<CellLook, MaterialPtr> cellCache_;
    /// By thickness (true for thick) and colour.
    std::map<std::pair<bool, ColorKey>, MaterialPtr> frontierColorCache_;
};

} // namespace Mosa
