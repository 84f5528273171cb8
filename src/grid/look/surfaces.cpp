/*
 * Shows, restores, hides and destroys the coloured surfaces of cells and territories.
 * `showRegionSurface` reuses the cached object or has a new one built, then records the look and
 * lets the highlight settle on top. The recorded look is kept apart from the object, and the
 * redraw methods read it to paint regions again after their surfaces were destroyed.
 */
#include "grid/cellmosaic.h"

#include "engine/render/mesh_renderer.h"
#include "grid/region_surface.h"

namespace Mosa {

Ref<Object> Cellmosaic::showRegionSurface(Region& region, int cacheIndex, const MaterialPtr& material,
                                          const TextureMapping& mapping, bool refreshGeometry) {
    Ref<Object> surface = surfaces_.find(cacheIndex);
    // The cached object must also be the region's own, which the key alone does not prove. Texture
    // coordinates matter only when there is a texture, so a plain colour can reuse a surface
    // whatever its coordinates.
    const bool isReusable =
        surface && !refreshGeometry && region.surface().surfaceSceneObject() == surface &&
        (!material->mainTexture() || surfaces_.has(cacheIndex, uvsFor(region, material, mapping)));
    if (isReusable) {
        surface->setActive(true);
        ApplyMaterialToSurface(region, material);
    } else {
        surface = GenerateRegionSurface(region, cacheIndex, material, mapping);
        if (!surface) return nullptr;
    }
    setCustomLook(region, material, mapping);
    // Comes last, because the material just applied has covered a highlight on this region.
    highlight_.followRepaint(region);
    return surface;
}

void Cellmosaic::restoreCellSurface(Cell& cell) {
    const MaterialPtr custom = customMaterialOf(cell.region);
    if (!custom) return;
    showRegionSurface(
        cell.region, SurfaceCache::GetCacheIndexForCellRegion(cell.index),
        materials_.GetColoredTexturedMaterialForCell(custom->color(), custom->mainTexture(), false),
        customMappingOf(cell.region), false);
}

void Cellmosaic::DrawColorizedCells() {
    for (const auto& cell : cells) {
        if (cell && cell->visible()) restoreCellSurface(*cell);
    }
}

void Cellmosaic::DrawColorizedTerritories() {
    for (int index = 0; index < engine::countOf(territories); ++index) {
        const Territory& territory = *territories[index];
        if (pending_.isIncremental() && !territory.isDirty) continue;
        // A fill alpha of 0.8 with a territories alpha of 0.5 gives 0.4. A recorded colour is
        // passed on as it is, without this factor.
        const Color fill = territory.fillColor.withAlpha(territory.fillColor.a * colorizedTerritoriesAlpha());
        for (int regionIndex = 0; regionIndex < engine::countOf(territory.regions); ++regionIndex) {
            const Region& region = *territory.regions[regionIndex];
            const MaterialPtr custom = customMaterialOf(region);
            TerritoryToggleRegionSurface(index, true, custom ? custom->color() : fill, false,
                                         custom ? custom->mainTexture() : nullptr, customMappingOf(region),
                                         false, regionIndex);
        }
    }
}

void Cellmosaic::UpdateColorizedTerritoriesAlpha() {
    for (const auto& territory : territories) {
        // Worked out from the territory's fill each time, so repeated changes do not multiply up.
        const float alpha = territory->fillColor.a * colorizedTerritoriesAlpha();
        for (const auto& region : territory->regions) {
            // Not the renderer's material, which may be the highlight that all territories share.
            if (const MaterialPtr own = customMaterialOf(*region))
                own->setColor(own->color().withAlpha(alpha));
        }
    }
}

void Cellmosaic::HideAll() {
    finishPainting();
    // Hidden surfaces stay in the cache, so they can be shown again without rebuilding.
    surfaces_.forEach([](int, Object& surface) { surface.setActive(false); });
}

void Cellmosaic::DestroySurfaces() {
    // The highlight borrows a surface, so it has to give it back while that still exists.
    HideHighlightedRegions();
    surfaces_.destroyAll();
}

void Cellmosaic::DestroySurfacesDirty() {
    for (const auto& cell : cells) {
        if (cell && cell->isDirty) cell->region.DestroySurface();
    }
    for (const auto& territory : territories) {
        if (!territory->isDirty) continue;
        // A highlight on an unchanged territory is left alone, since the surfaces there stay.
        if (territory.get() == territoryHighlighted()) HideHighlightedRegions();
        for (const auto& region : territory->regions) region->DestroySurface();
    }
}

void Cellmosaic::DestroyTerritorySurfaces() {
    HideHighlightedRegions();
    for (const auto& territory : territories) {
        for (const auto& region : territory->regions) region->DestroySurface();
    }
}

} // namespace Mosa
