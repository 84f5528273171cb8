/*
 * Paints, clears and scales the surfaces that fill cells, and reads back their colour and texture.
 * A painted look is held twice, as the custom material of the cell's region and as a surface
 * object cached under the cell's key, so clearing has to deal with both. Showing a surface first
 * settles the pending grid changes, since these can replace the cells. Painting without wanting
 * the object back may skip that and leave the surface to a redraw that is already due.
 */
#include "grid/cellmosaic.h"

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "grid/look/surface_fader.h"

#include <algorithm>

namespace Mosa {
namespace {

using engine::colors::kClear;
using engine::colors::kWhite;

// Showing, hiding, clearing and warming share this key, so they reach the same cached surface.
int keyOf(const Cell& cell) {
    return SurfaceCache::GetCacheIndexForCellRegion(cell.index);
}

} // namespace

void Cellmosaic::CellSetColor(CellIds targets, Color color) {
    for (const int index : targets) paintCell(index, color, nullptr);
}

void Cellmosaic::CellSetTexture(CellId cell, const TexturePtr& texture) {
    // No texture means that the cell is cleared, not painted plain white.
    texture ? paintCell(cell, kWhite, texture) : CellClear(cell.index);
}

/// The caller wants no object back, so a full redraw that is due anyway can build the surface. Showing and
/// painting many cells by turns would otherwise redraw them all each time.
void Cellmosaic::paintCell(CellId cell, Color color, const TexturePtr& texture) {
    Cell* found = cellAt(cell);
    // A transparent colour must take the other route, which hides the surface. So must painting
    // before a pending regeneration, which would discard the cell along with the look stored on
    // it, and painting during a redraw, which is no longer merely due.
    if (found && color.a > 0 && pending_.issueRedraw == RedrawType::Full && !pending_.needGenerateMap &&
        !redrawing_) {
        setCustomLook(found->region, materials_.GetColoredTexturedMaterialForCell(color, texture, false), {});
        // Noted so that finishPainting knows of looks that still wait for their surface.
        pending_.paintedCells.push_back(found->index);
    } else {
        CellToggleRegionSurface(cell, true, color, false, texture);
    }
}

// Runs the awaited redraw only if cells were painted by the shortcut. Code that works on surfaces
// directly calls this first.
void Cellmosaic::finishPainting() {
    if (!pending_.paintedCells.empty()) CheckGridChanges();
}

// The first call settles pending changes and makes a white surface, and the second swaps in the
// caller's material. Without a material the white surface stays.
Ref<Object> Cellmosaic::CellSetMaterial(int cellIndex, const MaterialPtr& material) {
    const Ref<Object> surface = CellToggleRegionSurface(cellIndex, true, kWhite);
    if (!surface || !material) return surface;
    // A surface came back, so the index names a cell, and the lookup is made after any
    // regeneration.
    Cell& cell = *cellAt(cellIndex);
    return showRegionSurface(cell.region, keyOf(cell), material, {}, false);
}

Ref<Object> Cellmosaic::CellToggleRegionSurface(CellId cell, bool visible, Color color, bool refreshGeometry,
                                                const TexturePtr& texture, const TextureMapping& mapping,
                                                bool overlay) {
    // Must come before the lookup: a regeneration ends the old cells, and a pointer taken earlier
    // would dangle.
    if (pending_.needGenerateMap || pending_.issueRedraw != RedrawType::None) CheckGridChanges();
    Cell* found = cellAt(cell);
    if (!found) return nullptr;

    Ref<Object> surface;
    if (visible) {
        const MaterialPtr material = materials_.GetColoredTexturedMaterialForCell(color, texture, overlay);
        surface = showRegionSurface(found->region, keyOf(*found), material, mapping, refreshGeometry);
    }
    // Showing with zero alpha still builds and returns the surface, but leaves it hidden unless it
    // is the highlighted one. CellGetSceneObject relies on this to get an object without painting
    // the cell.
    if (!visible || color.a <= 0) CellHideRegionSurface(found->index);
    return surface;
}

Ref<Object> Cellmosaic::CellToggleRegionSurface(CellId cell, bool visible, Color color, bool refreshGeometry,
                                                int textureIndex) {
    // An index outside the texture list falls back to the plain colour.
    const bool isSlot = textureIndex >= 0 && textureIndex < engine::countOf(textures);
    return CellToggleRegionSurface(cell, visible, color, refreshGeometry,
                                   isSlot ? textures[textureIndex] : nullptr);
}

Ref<Object> Cellmosaic::CellToggleRegionSurface(CellId cell, bool visible, const TexturePtr& texture) {
    return CellToggleRegionSurface(cell, visible, kWhite, false, texture);
}

// Goes further than CellHideRegionSurface: the surface is switched off even if it is highlighted,
// and a fade on it is finished first. Indices without a cell are skipped.
void Cellmosaic::CellClear(CellIds targets) {
    for (const int index : targets) {
        Cell* cell = cellAt(index);
        if (!cell) continue;
        if (const Ref<Object> surface = surfaces_.find(keyOf(*cell))) {
            if (const auto fader = surface->get<SurfaceFader>()) fader->Finish(0);
            surface->setActive(false);
        }
        cell->region.ClearCustomMaterial();
    }
}

void Cellmosaic::CellHideRegionSurface(int cellIndex) {
    Cell* cell = cellAt(cellIndex);
    if (!cell) return;
    const Ref<Object> surface = surfaces_.find(keyOf(*cell));
    // The highlighted surface stays active because the highlight is still using it; its custom
    // material is forgotten all the same.
    if (surface && surface != highlightedObj()) surface->setActive(false);
    cell->region.ClearCustomMaterial();
}

void Cellmosaic::CellHideRegionSurfaces() {
    for (int index = 0; index < engine::countOf(cells); ++index) CellHideRegionSurface(index);
}

// The custom materials go first, or the redraw requested at the end would find them and bring the
// old looks back.
void Cellmosaic::ClearAll() {
    for (Cell* cell : liveCells()) cell->region.ClearCustomMaterial();
    for (const auto& territory : territories) {
        for (const auto& region : territory->regions) region->ClearCustomMaterial();
    }
    DestroySurfaces();
    pending_.requestRedraw(RedrawType::Full);
}

// A clear colour stands both for a missing cell and for one without a custom material.
Color Cellmosaic::CellGetColor(int cellIndex) const {
    const MaterialPtr material = cellMaterial(cellIndex);
    return material ? material->color() : kClear;
}

TexturePtr Cellmosaic::CellGetTexture(int cellIndex) const {
    const MaterialPtr material = cellMaterial(cellIndex);
    return material ? material->mainTexture() : nullptr;
}

int Cellmosaic::CellGetTextureIndex(int cellIndex) const {
    // The check for an empty list also guards the subspan below, which needs at least one element
    // to skip.
    if (!cellMaterial(cellIndex) || textures.empty()) return 0;
    // Slot 0 is left out of the search because 0 is also the answer for no custom material. A
    // texture in slot 3 is found at 2 in the shortened span, and adding 1 restores its slot.
    return engine::indexOf(std::span(textures).subspan(1), CellGetTexture(cellIndex)) + 1;
}

MaterialPtr Cellmosaic::cellMaterial(int cellIndex) const {
    const Cell* cell = cellAt(cellIndex);
    return cell ? customMaterialOf(cell->region) : nullptr;
}

Ref<Object> Cellmosaic::CellGetSceneObject(int cellIndex) {
    if (const Ref<Object> surface = currentCellSurface(cellIndex)) return surface;
    return CellToggleRegionSurface(cellIndex, true, kClear);
}

Ref<Object> Cellmosaic::currentCellSurface(int cellIndex) {
    // Pending changes are settled first, so that the surface found belongs to the current cells.
    CheckGridChanges();
    const Cell* cell = cellAt(cellIndex);
    return cell ? surfaces_.find(keyOf(*cell)) : nullptr;
}

// Scales a surface that exists already and never creates one.
void Cellmosaic::CellScaleSurface(int cellIndex, float scale) {
    if (const Ref<Object> surface = currentCellSurface(cellIndex))
        ScaleSurface(surface, cellAt(cellIndex)->scaledCenter, scale);
}

// Multiplies the present scale, so repeated calls add up: 2 and then 2 again gives 4. The z scale
// is set to 1.
void Cellmosaic::ScaleSurface(Ref<Object> surface, Vec2 center, float scale) {
    if (!surface) return;
    const Vec2 before = surface->localScale();
    const Vec2 after = before * scale;
    surface->setLocalScale(Vec3{after, 1});
    // Scaling works about the object's origin, so the surface is moved back to keep its centre in
    // place. With the centre at x 0.2 and the scale going from 1 to 2, the centre would land on
    // 0.4, and the shift of -0.2 returns it.
    surface->setLocalPosition(surface->localPosition() - Vec3{center * (after - before), 0});
}

void Cellmosaic::WarmCells() {
    // The redraw that painted cells wait for has to run before the loop walks the cells.
    finishPainting();
    const MaterialPtr white = materials_.GetColoredTexturedMaterialForCell(kWhite, nullptr, false);
    for (Cell* cell : liveCells()) GenerateRegionSurface(cell->region, keyOf(*cell), white);
}

Ref<Object> Cellmosaic::CellAddSprite(int cellIndex, const engine::Sprite* sprite, bool adjustScale) {
    if (!ValidCellIndex(cellIndex)) return nullptr;
    const Ref<Object> tile = Object::create("Tile");
    tile->layer = object()->layer;
    tile->setPosition(CellGetPosition(cellIndex));
    tile->setRotation(object()->rotation());
    tile->add<engine::SpriteRenderer>(sprite, sortingOrder());
    if (!adjustScale || !sprite) return tile;

    // Cell 0 is the measure whenever it exists, so sprites get a scale that doesn't vary with the
    // shape of their own cell.
    const int model = ValidCellIndex(0) ? 0 : cellIndex;
    // The width is taken from corner 0 to this one. The limit serves cells with fewer corners: a
    // triangle has 3, so corner 2 is used.
    const int farCorner = std::min(lattice().isHexagonal() ? 4 : 3, CellGetVertexCount(model) - 1);
    const float width =
        glm::distance(CellGetVertexPosition(model, 0), CellGetVertexPosition(model, farCorner));
    // The sprite's size is in pixels and is turned into units first: a width of 3 against a sprite
    // 1.5 units wide gives a scale of 2.
    const float scale = width / (sprite->size.x / engine::kPixelsPerUnit);
    tile->setLocalScale({scale, scale, 1});
    return tile;
}

} // namespace Mosa
