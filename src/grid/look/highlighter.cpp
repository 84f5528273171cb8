/*
 * Shows at most one highlight at a time, on a cell or on a territory region, by lending the
 * region's surface a shared highlight material. Each Highlight method first ends the previous
 * highlight, asks the listeners, borrows the surface and then records what is highlighted. The
 * Hide methods give the surface its custom material back or switch it off. In between,
 * UpdateHighlightFade() animates the material, and followRepaint() lays it on again after the
 * region has been painted.
 */
#include "grid/look/highlighter.h"

#include "engine/core/game_time.h"
#include "engine/render/material.h"
#include "grid/cellmosaic.h"
#include "grid/look/shader_params.h"
#include "grid/look/surface_fader.h"
#include "grid/region_surface.h"

namespace Mosa {
namespace {

/// Keeps the inverse of a scale of 0 finite.
constexpr float kScaleGuard = 0.0001f;

bool isCancelled(const GridEvents::HighlightEvent& event, Cellmosaic& grid, int index) {
    // Starts as false, so without a listener that sets it the highlight goes ahead.
    bool cancelHighlight = false;
    event(grid, index, cancelHighlight);
    return cancelHighlight;
}

// Swings between the two bounds: from 0.2 to 0.8, a time of 0.6 gives 0.8 and a time of 0.9 is on
// its way back at 0.5.
float wave(double time, float from, float to) {
    return from + engine::pingPong(static_cast<float>(time), to - from);
}

} // namespace

Ref<Object> Highlighter::HighlightCellRegion(int cellIndex, bool refreshGeometry) {
    // Ends a cell's highlight as well as a territory's. A call that then fails or is cancelled
    // therefore leaves nothing highlighted.
    HideTerritoryRegionHighlight();
    if (!grid_.ValidCellIndex(cellIndex)) return nullptr;
    if (grid_.highlightEffect() != HIGHLIGHT_EFFECT::None) {
        if (isCancelled(grid_.OnCellHighlight, grid_, cellIndex)) return nullptr;
        // A listener may have removed the cell.
        Cell* cell = grid_.cellAt(cellIndex);
        if (!cell) return nullptr;
        borrowSurface(cell->region, SurfaceCache::GetCacheIndexForCellRegion(cellIndex),
                      grid_.materials_.hudMatCell(), refreshGeometry);
        matchCellLook(cell->region);
    }
    // Recorded even when the effect is None. The cell then counts as highlighted, but the result
    // is null because no surface was borrowed.
    cellIndex_ = cellIndex;
    return surface_;
}

Ref<Object> Highlighter::HighlightTerritoryRegion(RegionId id, bool refreshGeometry) {
    HideTerritoryRegionHighlight();
    if (!grid_.regionAt(id)) return nullptr;
    if (grid_.highlightEffect() != HIGHLIGHT_EFFECT::None) {
        if (isCancelled(grid_.OnTerritoryHighlight, grid_, id.territory)) return nullptr;
        Region* region = grid_.regionAt(id);
        if (!region) return nullptr;
        const MaterialPtr& material = grid_.materials_.hudMatTerritory();
        borrowSurface(*region, SurfaceCache::GetCacheIndexForTerritoryRegion(id.territory, id.region),
                      material, refreshGeometry);
        if (const MaterialPtr custom = customMaterialOf(*region))
            material->setMainTexture(custom->mainTexture());
    }
    territoryRegion_ = id;
    return surface_;
}

void Highlighter::HideCellRegionHighlight() {
    if (cellIndex_ < 0) return;
    // Needs cellIndex_ to find the region, so the index is reset only afterwards.
    HideCellHighlightObject();
    surface_ = nullptr;
    cellIndex_ = -1;
}

void Highlighter::HideTerritoryRegionHighlight() {
    HideCellRegionHighlight();
    if (territoryRegion_.territory < 0) return;
    // The region may be gone by now. The lookup then gives null, and returnSurface() just switches
    // the object off.
    returnSurface(grid_.regionAt(territoryRegion_));
    forget();
}

// Takes the highlight off the surface but keeps cellIndex_, so the cell still counts as the
// highlighted one.
void Highlighter::HideCellHighlightObject() {
    if (cellIndex_ < 0) return;
    returnSurface(cellRegion());
    // Or the pulse would lay the highlight on it again.
    surface_ = nullptr;
}

// Regions are matched by address, and others are ignored. Call it once the region has both its
// custom material and its surface, because both are dereferenced unchecked.
void Highlighter::followRepaint(const Region& region) {
    if (grid_.highlightEffect() == HIGHLIGHT_EFFECT::None) return;
    const bool isCell = &region == cellRegion();
    if (!isCell && &region != grid_.regionAt(territoryRegion_)) return;
    const MaterialPtr& material = isCell ? grid_.materials_.hudMatCell() : grid_.materials_.hudMatTerritory();
    material->setMainTexture(customMaterialOf(region)->mainTexture());
    ApplyMaterialToSurface(region, material);
    // Painting may have given the region another object, so the pointer is taken anew.
    surface_ = region.findSurface()->surfaceSceneObject();
}

void Highlighter::forget() {
    cellIndex_ = -1;
    territoryRegion_ = {};
    surface_ = nullptr;
}

void Highlighter::UpdateHighlightFade() {
    // An amount of 0 turns the whole animation off, the scaling included.
    if (grid_.highlightFadeAmount() == 0 || !surface_) return;
    const bool isCell = cellIndex_ >= 0;
    const Region* region = isCell ? cellRegion() : grid_.regionAt(territoryRegion_);
    if (!region) return;

    const MaterialPtr& material = isCell ? grid_.materials_.hudMatCell() : grid_.materials_.hudMatTerritory();
    const double time = engine::gameTime().now * grid_.highlightFadeSpeed();
    material->setFloat(ShaderParams::FadeAmount, wave(time - highlightFadeStart_, grid_.highlightFadeMin(),
                                                      grid_.highlightFadeAmount()));
    // The shader gets the inverse, so a scale of 2 is sent as about 0.5.
    material->setFloat(ShaderParams::Scale,
                       1 / (wave(time, grid_.highlightScaleMin(), grid_.highlightScaleMax()) + kScaleGuard));
    ApplyMaterialToSurface(*region, material);
}

void Highlighter::borrowSurface(Region& region, int key, const MaterialPtr& material, bool refreshGeometry) {
    // An existing surface is reused unless the caller asks for fresh geometry.
    if (refreshGeometry || !region.surface().renderer) grid_.GenerateRegionSurface(region, key, material);
    surface_ = region.surface().surfaceSceneObject();
    if (surface_) surface_->setActive(true);
    ApplyMaterialToSurface(region, material);
    highlightFadeStart_ = engine::gameTime().now;
}

void Highlighter::returnSurface(const Region* region) {
    if (!surface_) return;
    const MaterialPtr custom = region ? customMaterialOf(*region) : nullptr;
    if (custom) ApplyMaterialToSurface(*region, custom);
    // Stays on only for a visible entity whose surface has a custom material or a running
    // SurfaceFader. Otherwise the object is switched off, not destroyed, so the next highlight can
    // borrow it again.
    const bool staysShown = region && region->entity->visible() && (custom || surface_->get<SurfaceFader>());
    if (!staysShown) surface_->setActive(false);
}

// All cells share this material, so colour and texture are both written each time. Otherwise the
// look of the previous cell would remain.
void Highlighter::matchCellLook(const Region& region) {
    engine::Material& material = *grid_.materials_.hudMatCell();
    const MaterialPtr custom = customMaterialOf(region);
    const bool takesCellColor =
        grid_.cellHighlightUseCellColor() && custom && custom->hasProperty(ShaderParams::Color);
    material.setColor(takesCellColor ? custom->color() : grid_.cellHighlightColor());
    material.setMainTexture(custom ? custom->mainTexture() : nullptr);
}

// Looked up by index at each call instead of being stored, because the cell can be removed while
// it is highlighted.
Region* Highlighter::cellRegion() const {
    Cell* cell = grid_.cellAt(cellIndex_);
    return cell ? &cell->region : nullptr;
}

} // namespace Mosa
