/*
 * Creates the materials for lines, fills and highlights and pushes the grid's settings into them.
 * Callers get a material through the getters, which pick a variant by the current settings or look
 * one up by colour and texture. The update methods then change those same objects in place, so
 * meshes that hold them follow. Line materials are updated as one group through lineMaterials(),
 * which also covers the coloured frontier copies. LoadGeometryShaders() replaces the thick
 * variants, so pointers taken before it can go stale.
 */
#include "grid/look/grid_materials.h"

#include "engine/render/material.h"
#include "grid/look/shader_params.h"
#include "grid/region.h"
#include "grid/region_surface.h"

namespace Mosa {
namespace {

using engine::BlendFactor;
using engine::Compare;
using engine::Cull;
using engine::Material;

constexpr char kThinLineShader[] = "Cellmosaic/Unlit Single Color Line";
constexpr char kCellGeoShader[] = "Cellmosaic/Unlit Single Color Cell Geo";
constexpr char kCellThickHackShader[] = "Cellmosaic/Unlit Single Color Cell Thick Hack";
constexpr char kTerritoryGeoShader[] = "Cellmosaic/Unlit Single Color Territory Geo";
constexpr char kTerritoryThickHackShader[] = "Cellmosaic/Unlit Single Color Territory Thick Hack";
constexpr char kHighlightShader[] = "Cellmosaic/Unlit Highlight Ground Texture";
constexpr char kColorizedShader[] = "Cellmosaic/Colorized Region";
constexpr char kTexturizedShader[] = "Cellmosaic/Texturized Region";

/// Cells are drawn over territories, and frontiers over cell borders.
constexpr int kCellQueueLead = 50;
constexpr int kFrontierQueueLead = 1;
// Shifting a queue by this distance swaps opaque for transparent and keeps any lead added to it.
constexpr int kOpaqueQueueDistance = engine::queue::kTransparent - engine::queue::kOpaque;

// Divisors that bring the settings down to the small values sent to the shaders. They are floats,
// so a whole-number setting keeps its fraction.
constexpr float kLineOffsetSteps = 10'000;
constexpr float kCellThicknessSteps = 5000;
constexpr float kFrontierThicknessSteps = 500;
constexpr float kFrontierThicknessBias = 0.8f;

template <class State>
void setState(Material& material, const char* property, State state) {
    material.setInt(property, static_cast<int>(state));
}

// NotEqual lets a pixel through until Replace has written the reference there. A second surface
// with the same mask then finds the mark and leaves the pixel alone.
void SetStencil(Material& material, int stencilMask) {
    material.setInt(ShaderParams::StencilRef, stencilMask);
    setState(material, ShaderParams::StencilComp, Compare::NotEqual);
    setState(material, ShaderParams::StencilOp, engine::StencilOp::Replace);
}

// An overlay ignores depth and shows both faces, while a ground fill is depth tested and drops its
// back faces. The name suffix matters: GetColoredTexturedMaterialForTerritory compares names to
// tell whether a material can be overwritten in place.
MaterialPtr makeFill(const char* shader, bool overlay) {
    MaterialPtr material = Material::create(shader);
    material->name += overlay ? " Overlay" : " Ground";
    setState(*material, ShaderParams::Cull, overlay ? Cull::Off : Cull::Back);
    setState(*material, ShaderParams::ZTest, overlay ? Compare::Always : Compare::LessEqual);
    return material;
}

MaterialPtr makeHighlight(bool overlay) {
    MaterialPtr material = makeFill(kHighlightShader, overlay);
    if (!overlay) SetStencil(*material, STENCIL_MASK_HUD);
    return material;
}

MaterialPtr makeSurface(Color color, const TexturePtr& texture, bool overlay, int stencilMask) {
    MaterialPtr material = makeFill(texture ? kTexturizedShader : kColorizedShader, overlay);
    material->setColor(color);
    if (texture) material->setMainTexture(texture);
    SetStencil(*material, stencilMask);
    return material;
}

MaterialPtr makeFrontier(const char* shader) {
    MaterialPtr material = Material::create(shader);
    material->renderQueue += kFrontierQueueLead;
    return material;
}

// Null means that the effect needs no keyword, and the caller then sets none.
const char* keywordOf(HIGHLIGHT_EFFECT effect) {
    switch (effect) {
    case HIGHLIGHT_EFFECT::TextureAdditive: return ShaderParams::SKW_TEX_HIGHLIGHT_ADDITIVE;
    case HIGHLIGHT_EFFECT::TextureMultiply: return ShaderParams::SKW_TEX_HIGHLIGHT_MULTIPLY;
    case HIGHLIGHT_EFFECT::TextureColor: return ShaderParams::SKW_TEX_HIGHLIGHT_COLOR;
    case HIGHLIGHT_EFFECT::TextureScale: return ShaderParams::SKW_TEX_HIGHLIGHT_SCALE;
    case HIGHLIGHT_EFFECT::DualColors: return ShaderParams::SKW_TEX_DUAL_COLORS;
    default: return nullptr;
    }
}

} // namespace

// Describes one kind of fade, so that the near, far and circular fades can share applyFade().
struct GridMaterials::Fade {
    bool enabled;
    const char* keyword;
    const char* distanceProperty;
    float distance;
    const char* fallOffProperty;
    float fallOff;
};

GridMaterials::GridMaterials(const GridSettings& settings)
    : cellsThinMat(Material::create(kThinLineShader)), territoriesThinMat(makeFrontier(kThinLineShader)),
      territoriesDisputedThinMat(makeFrontier(kThinLineShader)),
      territoriesThickHackMat(makeFrontier(kTerritoryThickHackShader)),
      hudMatCellOverlay(makeHighlight(true)), hudMatCellGround(makeHighlight(false)),
      hudMatTerritoryOverlay(makeHighlight(true)), hudMatTerritoryGround(makeHighlight(false)),
      cellLineMat(Material::create(kThinLineShader)), settings_(settings) {
    // Runs in the body because it needs territoriesThickHackMat and the thin materials. It fills
    // the three thick pointers, which are null until then and which lineMaterials() dereferences.
    LoadGeometryShaders();
}

// The choice is made at each call, so a changed setting takes effect when the caller next asks.
// The reference is to a member that LoadGeometryShaders() may reassign, so copy the pointer to
// keep the material.
const MaterialPtr& GridMaterials::cellsMat() const {
    return settings_.cellCustomBorderThickness ? cellsGeoMat : cellsThinMat;
}

const MaterialPtr& GridMaterials::territoriesMat() const {
    return hasThickFrontiers() ? territoriesGeoMat : territoriesThinMat;
}

const MaterialPtr& GridMaterials::territoriesDisputedMat() const {
    return hasThickFrontiers() ? territoriesDisputedGeoMat : territoriesDisputedThinMat;
}

const MaterialPtr& GridMaterials::hudMatCell() const {
    return settings_.overlayMode == OVERLAY_MODE::Ground ? hudMatCellGround : hudMatCellOverlay;
}

const MaterialPtr& GridMaterials::hudMatTerritory() const {
    return settings_.overlayMode == OVERLAY_MODE::Ground ? hudMatTerritoryGround : hudMatTerritoryOverlay;
}

MaterialPtr GridMaterials::GetColoredTexturedMaterialForCell(Color color, const TexturePtr& texture,
                                                             bool overlay) {
    // A look that is new leaves a null entry here, which the else branch fills through the
    // reference. Later calls with the same colour, texture and overlay flag get the same object.
    MaterialPtr& material = cellCache_[{keyOf(color), texture, overlay}];
    if (material) {
        // Whoever holds a surface can reach its material.
        material->setColor(color);
    } else {
        material = makeSurface(color, texture, overlay, STENCIL_MASK_CELL);
        // The lead goes on before setSurfaceDepth(), whose queue shift is a fixed distance and so
        // preserves it.
        material->renderQueue += kCellQueueLead;
        setSurfaceDepth(*material, settings_.gridSurfaceDepthOffset);
    }
    return material;
}

MaterialPtr GridMaterials::GetColoredTexturedMaterialForTerritory(Region& region, Color color,
                                                                  const TexturePtr& texture, bool overlay) {
    // Built in full each time, then either copied or kept below, so no property of the previous
    // look is left over.
    const MaterialPtr fresh = makeSurface(color, texture, overlay, STENCIL_MASK_TERRITORY);
    // A region is drawn after those it encloses, whose pixels the stencil then keeps.
    fresh->renderQueue += region.sortIndex;
    setSurfaceDepth(*fresh, settings_.gridSurfaceDepthOffsetTerritory);

    MaterialPtr& own = region.surface().cachedMat;
    // Equal names mean the same shader and the same overlay mode. Copying the contents keeps the
    // pointer, so a renderer that already holds it changes too. Otherwise the pointer is replaced,
    // and holders of the old material must be given the new one.
    if (own && own->name == fresh->name)
        *own = *fresh;
    else
        own = fresh;
    return own;
}

MaterialPtr GridMaterials::GetFrontierColorMaterial(Color color) {
    const MaterialPtr& current = territoriesMat();
    // The common material already has this colour, so no copy is made.
    if (current->color() == color) return current;
    // Thick and thin copies are kept apart because they come from different shaders. A new copy
    // starts with the fades, blending and thickness of the current material, and later updates
    // reach it through this cache.
    MaterialPtr& material = frontierColorCache_[{hasThickFrontiers(), keyOf(color)}];
    if (!material) {
        material = current->clone();
        material->setColor(color);
    }
    return material;
}

void GridMaterials::LoadGeometryShaders() {
    cellsGeoMat = Material::create(canUseGeometryShaders() ? kCellGeoShader : kCellThickHackShader,
                                   settings_.cellBorderColor);
    // Without geometry shaders this is the very object in territoriesThickHackMat, not a copy, so
    // colouring one colours both.
    territoriesGeoMat = canUseGeometryShaders() ? makeFrontier(kTerritoryGeoShader) : territoriesThickHackMat;
    territoriesGeoMat->setColor(settings_.territoryFrontiersColor);
    territoriesDisputedGeoMat = territoriesGeoMat->clone();
    territoriesDisputedGeoMat->setColor(settings_.territoryDisputedFrontierColor);
    // The copies were cloned from materials that may just have been replaced, so they are made
    // again on demand.
    frontierColorCache_.clear();
    // New materials start without a fade. Only the circular one is restored here; the depth
    // offset, the thickness and the fades that depend on the terrain have to be applied by their
    // own updates afterwards.
    UpdateMaterialCircularFade();
}

void GridMaterials::updateCellBorderColor() {
    // Both variants are coloured, so switching between thin and thick needs no further update.
    for (const auto& material : {cellsThinMat, cellsGeoMat}) material->setColor(settings_.cellBorderColor);
}

void GridMaterials::updateFrontierColor() {
    for (const auto& material : {territoriesThinMat, territoriesGeoMat})
        material->setColor(settings_.territoryFrontiersColor);
}

void GridMaterials::updateDisputedFrontierColor() {
    for (const auto& material : {territoriesDisputedThinMat, territoriesDisputedGeoMat})
        material->setColor(settings_.territoryDisputedFrontierColor);
}

void GridMaterials::updateHighlightColors() {
    for (const auto& material : {hudMatCellOverlay, hudMatCellGround}) {
        material->setColor(settings_.cellHighlightColor);
        material->setColor(ShaderParams::Color2, settings_.cellHighlightColor2);
        material->setColor(ShaderParams::HighlightBorderColor, settings_.cellHighlightBorderColor);
        // The shader gets the distance from 0.5, so a border of 0.1 is sent as 0.4 and a wider
        // border gives a smaller number.
        material->setFloat(ShaderParams::HighlightBorderSize, 0.5f - settings_.cellHighlightBorderSize);
    }
    for (const auto& material : {hudMatTerritoryOverlay, hudMatTerritoryGround}) {
        material->setColor(settings_.territoryHighlightColor);
        material->setColor(ShaderParams::Color2, settings_.territoryHighlightColor2);
    }
}

void GridMaterials::UpdateHighlightEffect() {
    for (const auto& material :
         {hudMatCellGround, hudMatCellOverlay, hudMatTerritoryGround, hudMatTerritoryOverlay}) {
        // Drops the keyword of the previous effect, so that at most one effect is on. The fade
        // keywords are not lost, as they are set on line materials only.
        material->keywords.clear();
        if (const char* keyword = keywordOf(settings_.highlightEffect)) material->setKeyword(keyword, true);
        material->setKeyword(ShaderParams::SKW_TRANSPARENT, settings_.transparentBackground);
        SetBlendHighlight(*material);
    }
}

void GridMaterials::UpdateMaterialDepthOffset() {
    // Covers the cell surfaces in the cache. Territory surfaces keep their material in the region,
    // so this loop does not reach them.
    for (const auto& [look, material] : cellCache_)
        setSurfaceDepth(*material, settings_.gridSurfaceDepthOffset);
    for (Material* material : lineMaterials()) {
        material->setFloat(ShaderParams::Offset, settings_.gridMeshDepthOffset / kLineOffsetSteps);
        SetBlend(*material);
    }
    hudMatCellOverlay->setInt(ShaderParams::Offset, settings_.gridSurfaceDepthOffset);
    // One less than the offset of cell surfaces, so a highlight on the ground does not share their
    // depth.
    hudMatCellGround->setInt(ShaderParams::Offset, settings_.gridSurfaceDepthOffset - 1);
    hudMatTerritoryOverlay->setInt(ShaderParams::Offset, settings_.gridSurfaceDepthOffsetTerritory);
    hudMatTerritoryGround->setInt(ShaderParams::Offset, settings_.gridSurfaceDepthOffsetTerritory - 1);
}

void GridMaterials::UpdateMaterialNearClipFade(bool onTerrain) {
    applyFade({settings_.nearClipFadeEnabled && onTerrain, ShaderParams::SKW_NEAR_CLIP_FADE,
               ShaderParams::NearClip, settings_.nearClipFade, ShaderParams::FallOff,
               settings_.nearClipFadeFallOff});
}

void GridMaterials::UpdateMaterialFarFade(bool onTerrain) {
    applyFade({settings_.farFadeEnabled && onTerrain, ShaderParams::SKW_FAR_FADE,
               ShaderParams::FarFadeDistance, settings_.farFadeDistance, ShaderParams::FarFadeFallOff,
               settings_.farFadeFallOff});
}

void GridMaterials::UpdateMaterialCircularFade() {
    const float distance = settings_.circularFadeDistance;
    const float fallOff = settings_.circularFadeFallOff;
    // Distance and falloff are both sent squared: 10 becomes 100. The fade also needs a target to
    // measure from, so without one it stays off.
    applyFade({settings_.circularFadeEnabled && settings_.circularFadeTarget, ShaderParams::SKW_CIRCULAR_FADE,
               ShaderParams::CircularFadeDistanceSqr, distance * distance, ShaderParams::CircularFadeFallOff,
               fallOff * fallOff});
}

void GridMaterials::applyFade(const Fade& fade) {
    for (Material* material : lineMaterials()) {
        material->setKeyword(fade.keyword, fade.enabled);
        // With the keyword off the numbers are left as they were, and they are written again when
        // the fade is next enabled.
        if (!fade.enabled) continue;
        material->setFloat(fade.distanceProperty, fade.distance);
        material->setFloat(fade.fallOffProperty, fade.fallOff);
    }
}

void GridMaterials::UpdateMaterialThickness(float worldScale) {
    const float thickness = settings_.territoryFrontiersThickness;
    UpdateMaterialTerritoryThickness(*territoriesGeoMat, thickness, worldScale);
    UpdateMaterialTerritoryThickness(*territoriesDisputedGeoMat, thickness, worldScale);
    // The cache may hold thin copies as well, and they are given the value too.
    for (const auto& [key, material] : frontierColorCache_)
        UpdateMaterialTerritoryThickness(*material, thickness, worldScale);
    // A border thickness of 2 at a world scale of 10 gives 2 * 10 / 5000 = 0.004.
    cellsGeoMat->setFloat(ShaderParams::Thickness,
                          settings_.cellBorderThickness * worldScale / kCellThicknessSteps);
}

// The bias is taken off before scaling: a thickness of 1.8 at a world scale of 1 gives 1 / 500 =
// 0.002. Thick materials are chosen only above 1, where the result is positive for a positive
// scale.
void GridMaterials::UpdateMaterialTerritoryThickness(Material& material, float thickness, float worldScale) {
    material.setFloat(ShaderParams::Thickness,
                      (thickness - kFrontierThicknessBias) * worldScale / kFrontierThicknessSteps);
}

void GridMaterials::SetBlend(Material& material) const {
    material.setInt(ShaderParams::ZWrite, 0);
    setState(material, ShaderParams::SrcBlend, BlendFactor::SrcAlpha);
    setState(material, ShaderParams::DstBlend, BlendFactor::OneMinusSrcAlpha);
    const bool isQueuedTransparent = material.renderQueue >= engine::queue::kTransparent;
    // Moves the queue only when it is on the wrong side, so repeated calls change nothing. A
    // frontier one step after the opaque queue lands one step after the transparent one, and comes
    // back the same way.
    if (isQueuedTransparent != settings_.transparentBackground)
        material.renderQueue += isQueuedTransparent ? -kOpaqueQueueDistance : kOpaqueQueueDistance;
}

void GridMaterials::SetBlendHighlight(Material& material) const {
    SetBlend(material);
    if (settings_.transparentBackground) return;
    // The highlight is added in full to the background times the highlight's alpha, so an alpha of
    // 0.5 keeps half of the background. This replaces the factors that SetBlend() has just set, so
    // it must come second.
    setState(material, ShaderParams::SrcBlend, BlendFactor::One);
    setState(material, ShaderParams::DstBlend, BlendFactor::SrcAlpha);
}

void GridMaterials::setSurfaceDepth(Material& material, int offset) const {
    material.setInt(ShaderParams::Offset, offset);
    // A surface may be showing the highlight or an animation, whose shader blends in its own way.
    material.shader().name() == kHighlightShader ? SetBlendHighlight(material) : SetBlend(material);
}

// The pointers are borrowed, so use the list at once and do not keep it across
// LoadGeometryShaders(). Without geometry shaders one material appears twice, so whatever is done
// to each entry must give the same result when repeated.
std::vector<Material*> GridMaterials::lineMaterials() const {
    std::vector<Material*> lines{cellsThinMat.get(),
                                 cellsGeoMat.get(),
                                 territoriesThinMat.get(),
                                 territoriesGeoMat.get(),
                                 territoriesThickHackMat.get(),
                                 territoriesDisputedThinMat.get(),
                                 territoriesDisputedGeoMat.get()};
    for (const auto& [key, material] : frontierColorCache_) lines.push_back(material.get());
    return lines;
}

} // namespace Mosa
