/*
 * Turns a changed setting into the work it calls for. The setters store the value first and then
 * call `apply`, so the cases read the new state through the getters. Some work is done at once;
 * the rest is left as flags in `pending_` or `terrainFit_` for a later update, which lets several
 * changes share one pass. The helpers at the end handle changes of scale, terrain, layer
 * visibility and highlight mode.
 */
#include "grid/cellmosaic.h"

namespace Mosa {
namespace {

/// The size of a grid that has been taken off its terrain.
constexpr Vec3 kDetachedScale{100, 100, 1};

} // namespace

void Cellmosaic::apply(Change change) {
    // Until the grid is first enabled, a setting is only stored: `Init` reads them all.
    if (!initialised_ && change != Change::ScaleByCellSize && change != Change::GeometryShaders) return;

    switch (change) {
    case Change::Stored: break;
    case Change::RegenerateLater: pending_.needGenerateMap = true; break;
    // Sets the same flag as `RegenerateLater` but runs the check within the setter, so the caller
    // need not wait for a later update.
    case Change::RegenerateNow:
        pending_.needGenerateMap = true;
        CheckGridChanges();
        break;
    // The second argument is false when a full regeneration is already waiting.
    case Change::RegenerateTerritories: GenerateMap(true, !pending_.needGenerateMap); break;
    case Change::Rebuild: Redraw(); break;
    case Change::Redraw: Redraw(true); break;
    case Change::QueueFullRedraw: pending_.requestRedraw(RedrawType::Full); break;
    case Change::RescaleAndRedraw:
        rescale();
        Redraw(true);
        break;
    case Change::RescaleAndRebuild:
        rescale();
        Redraw();
        break;
    case Change::ComputeGridScale: ComputeGridScale(); break;
    case Change::ScaleByCellSize: SetScaleByCellSize(); break;
    case Change::ReloadGridMask: ReloadGridMask(); break;
    case Change::ReloadFlatMask: ReloadFlatMask(); break;
    case Change::RefilterLater:
        pending_.needUpdateTerritories = true;
        pending_.requestRedraw(RedrawType::Full);
        break;
    case Change::RefilterNow:
        pending_.recreateTerritories = true;
        Redraw(true);
        break;

    case Change::FitToTerrain:
        if (terrain_) FitToTerrain();
        break;
    case Change::ReplaceTerrain: replaceTerrain(); break;
    case Change::TerrainPivot:
        if (terrain_ && terrain_->supportsPivot()) terrainFit_.gridNeedsUpdate = true;
        break;

    case Change::ShowCells:
        // Hidden cells without a layer need no work. An existing layer is switched; without one,
        // showing the cells takes a redraw.
        if (layers_.cellLayer || showCells()) showLayer(layers_.cellLayer, showCells());
        break;
    case Change::ShowTerritories: showLayer(layers_.territoryLayer, showTerritories()); break;
    case Change::ShowInteriorBorders: {
        const Ref<Object> layer = layers_.territoryInteriorBorderLayer;
        // One that shows before they are switched on holds only lines that were drawn on request.
        const bool holdsBorders = layer && layer->activeSelf() != showTerritoriesInteriorBorders();
        // A layer whose state differs from the new setting is only switched. A missing layer, or
        // one that is already active when the borders are switched on, leads to a redraw.
        holdsBorders ? layer->setActive(showTerritoriesInteriorBorders()) : Redraw();
        break;
    }
    case Change::CellBorderColor: materials_.updateCellBorderColor(); break;
    case Change::CellBorderThickness:
        UpdateMaterialThickness();
        if (showCells()) DrawCellBorders();
        break;
    case Change::CellFillPadding:
        if (showCells()) Redraw();
        break;
    // Switching on needs a redraw to bring in the surfaces; switching off just destroys them.
    case Change::ColorizeTerritories: colorizeTerritories() ? Redraw() : DestroyTerritorySurfaces(); break;
    case Change::ColorizedAlpha: UpdateColorizedTerritoriesAlpha(); break;
    case Change::FrontierColor: materials_.updateFrontierColor(); break;
    case Change::DisputedFrontierColor: materials_.updateDisputedFrontierColor(); break;
    case Change::FrontierThickness:
        UpdateMaterialThickness();
        if (showTerritories()) DrawTerritoryFrontiers();
        break;
    case Change::InteriorBorders:
        if (showTerritoriesInteriorBorders()) DrawInteriorTerritoryFrontiers();
        break;

    case Change::GeometryShaders:
        materials_.LoadGeometryShaders();
        Redraw(true);
        break;
    case Change::DepthOffset: UpdateMaterialDepthOffset(); break;
    case Change::NearClipFade: materials_.UpdateMaterialNearClipFade(terrain_ != nullptr); break;
    case Change::FarFade: materials_.UpdateMaterialFarFade(terrain_ != nullptr); break;
    case Change::CircularFade: materials_.UpdateMaterialCircularFade(); break;

    case Change::HighlightMode: changeHighlightMode(); break;
    case Change::HighlightEffect: UpdateHighlightEffect(); break;
    case Change::HighlightColors: materials_.updateHighlightColors(); break;
    case Change::RectangleSelection: CheckRectangleSelectionObject(); break;
    }
}

// Both callers redraw after this, since bounds and lookup still belong to the old scale until it
// has run.
void Cellmosaic::rescale() {
    pending_.widenRedraw();
    CellsUpdateBounds();
    if (!territories.empty()) UpdateTerritoryBoundaries();
    territoryLookup_.invalidate();
}

void Cellmosaic::replaceTerrain() {
    // Read before the reset, as it decides whether a grid left without terrain must be detached.
    const bool layOnTerrain = terrain_ != nullptr;
    terrain_.reset();
    terrainFit_ = {};
    pending_.requestRedraw(RedrawType::Full);
    if (terrainObject()) BuildTerrainWrapper();
    // Stops when there is a new terrain or there was none before, so a flat grid keeps the
    // placement it had. Only a grid that loses its terrain is unparented, turned back and set to
    // 100 by 100.
    if (terrain_ || !layOnTerrain) return;
    object()->setParent(nullptr);
    object()->setLocalScale(kDetachedScale);
    object()->setLocalRotation(engine::kNoRotation);
}

void Cellmosaic::showLayer(Ref<Object> layer, bool shown) {
    // Without a layer there is nothing to switch, so a redraw stands in and the pointer is not
    // reset here.
    if (!layer) return Redraw();
    layer->setActive(shown);
    pointer_.ClearLastOver();
}

void Cellmosaic::changeHighlightMode() {
    pointer_.ClearLastOver();
    HideHighlightedRegions();
    if (!terrain_) prepareFlatQuad();
    CheckCells();
    CheckTerritories();
}

} // namespace Mosa
