/*
 * Starts and stops colour animations on the surfaces of cells and territories. The public cell
 * calls all lead to CellAnimate, which finds or makes a surface, gives it a private fade material
 * and hands both to a SurfaceFader. Territories take the same path for one region. Cancelling
 * looks up the surface and asks its fader to finish.
 */
#include "grid/cellmosaic.h"

#include "engine/render/mesh_renderer.h"
#include "grid/look/shader_params.h"
#include "grid/look/surface_fader.h"

namespace Mosa {
namespace {

using engine::colors::kClear;

/// A copy of a highlight material that shows just a colour on the surface's own texture.
MaterialPtr makeFadeMaterial(const engine::Material& highlight, Color color, const engine::Material& shown) {
    // Works on a clone, so the shared highlight material keeps its keywords, colour and texture.
    MaterialPtr material = highlight.clone();
    std::erase_if(material->keywords,
                  [](const std::string& keyword) { return keyword != ShaderParams::SKW_TRANSPARENT; });
    material->setFloat(ShaderParams::FadeAmount, 0);
    material->setColor(color);
    material->setMainTexture(shown.mainTexture());
    return material;
}

// The surface must exist and carry a MeshRenderer with a material, as each step is dereferenced
// unchecked.
const engine::Material& materialOn(Ref<Object> surface) {
    return *surface->get<engine::MeshRenderer>()->material;
}

// Does nothing for an empty surface or one that has no fader.
void finishFader(Ref<Object> surface, float fadeOutDuration) {
    if (const auto fader = surface ? surface->get<SurfaceFader>() : nullptr) fader->Finish(fadeOutDuration);
}

} // namespace

// The clear start colour tells CellAnimate to begin from the cell's own colour where it has one.
void Cellmosaic::CellFadeOut(CellIds targets, Color color, float duration, int repetitions) {
    CellAnimate(FADER_STYLE::FadeOut, targets, kClear, color, duration, repetitions);
}

void Cellmosaic::CellFlash(CellIds targets, Color color, float duration, int repetitions) {
    CellFlash(targets, kClear, color, duration, repetitions);
}

void Cellmosaic::CellFlash(CellIds targets, Color initialColor, Color color, float duration,
                           int repetitions) {
    CellAnimate(FADER_STYLE::Flash, targets, initialColor, color, duration, repetitions);
}

void Cellmosaic::CellBlink(CellIds targets, Color color, float duration, int repetitions) {
    CellBlink(targets, kClear, color, duration, repetitions);
}

void Cellmosaic::CellBlink(CellIds targets, Color color1, Color color2, float duration, int repetitions) {
    CellAnimate(FADER_STYLE::Blink, targets, color1, color2, duration, repetitions);
}

void Cellmosaic::CellColorTemp(CellIds targets, Color color, float duration, int repetitions) {
    CellAnimate(FADER_STYLE::ColorTemp, targets, kClear, color, duration, repetitions);
}

void Cellmosaic::CellAnimate(FADER_STYLE style, CellIds targets, Color initialColor, Color color,
                             float duration, int repetitions) {
    for (const int index : targets) {
        Ref<Object> surface = currentCellSurface(index);
        if (!surface) {
            // A cell without a surface gets one in the target colour. Its custom material is then
            // cleared, or that colour would be read below as the cell's own and used as the start.
            surface = CellToggleRegionSurface(index, true, color);
            if (!surface) continue;
            cellAt(index)->region.ClearCustomMaterial();
        }
        // An existing surface may be hidden, and the animation has to be seen.
        surface->setActive(true);

        Region& region = cellAt(index)->region;
        const MaterialPtr custom = customMaterialOf(region);
        // Alpha 0 stands for no start colour given. Without a custom material the clear colour
        // itself is used, so the animation starts from transparent.
        const Color from = initialColor.a == 0 && custom ? custom->color() : initialColor;
        // The texture is read from the surface's present material, so this must come before the
        // fade material is applied.
        const MaterialPtr fade = makeFadeMaterial(*materials_.hudMatCell(), from, materialOn(surface));
        ApplyMaterialToSurface(region, fade);
        SurfaceFader::Animate(style, *this, surface, region, fade, color, duration, repetitions);
    }
}

void Cellmosaic::TerritoryAnimate(FADER_STYLE style, int territoryIndex, Color color, float duration,
                                  int repetitions, int regionIndex) {
    // A redraw that is due would replace the surface, or give it a look that is then taken for ours.
    CheckGridChanges();
    if (!ValidTerritoryIndex(territoryIndex, regionIndex)) return;
    // Surfaces are cached by territory and region together, so each region of a territory animates
    // on its own.
    const int key = SurfaceCache::GetCacheIndexForTerritoryRegion(territoryIndex, regionIndex);
    const bool isNew = !surfaces_.find(key);
    if (isNew)
        TerritoryToggleRegionSurface(territoryIndex, true, color, false, nullptr, {}, false, regionIndex);
    // Looked up again, since the call above may have just added the surface.
    const Ref<Object> surface = surfaces_.find(key);
    Region* region = regionAt({territoryIndex, regionIndex});
    if (!surface || !region) return;
    // As for cells, the colour used to make the surface must not pass for the region's own.
    if (isNew) region->ClearCustomMaterial();
    surface->setActive(true);

    const engine::Material& shown = materialOn(surface);
    const MaterialPtr custom = customMaterialOf(*region);
    // Starts from the custom colour or, failing that, from the colour now on the surface. There is
    // no start colour to pass in, unlike for cells.
    const MaterialPtr fade =
        makeFadeMaterial(*materials_.hudMatTerritory(), custom ? custom->color() : shown.color(), shown);
    ApplyMaterialToSurface(*region, fade);
    SurfaceFader::Animate(style, *this, surface, *region, fade, color, duration, repetitions);
}

void Cellmosaic::CellCancelAnimations(CellIds targets, float fadeOutDuration) {
    for (const int index : targets) {
        // Indices are checked before the cache key is made, and a bad one is skipped without
        // stopping the rest.
        if (ValidCellIndex(index))
            finishFader(surfaces_.find(SurfaceCache::GetCacheIndexForCellRegion(index)), fadeOutDuration);
    }
}

void Cellmosaic::TerritoryCancelAnimation(int territoryIndex, float fadeOutDuration, int regionIndex) {
    if (!ValidTerritoryIndex(territoryIndex, regionIndex)) return;
    finishFader(surfaces_.find(SurfaceCache::GetCacheIndexForTerritoryRegion(territoryIndex, regionIndex)),
                fadeOutDuration);
}

void Cellmosaic::CancelAnimations(float fadeOutDuration) {
    // Searches the objects beneath the grid for faders rather than going through the surface
    // cache, so cells and territories are covered alike.
    for (const auto fader : object()->getAllInChildren<SurfaceFader>()) fader->Finish(fadeOutDuration);
}

} // namespace Mosa
