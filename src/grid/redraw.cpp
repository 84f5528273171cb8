/*
 * Rebuilds the cells, territories and surfaces that pending_ marks as stale. CheckGridChanges
 * carries out the requests: a new map through GenerateMap, the fit to a terrain, then
 * Redraw(bool), which draws cells before territories because territories are built on them. An
 * incremental redraw leaves the cells alone and renews the territory parts. The flags
 * applyingChanges_ and redrawing_ turn away calls that listeners make in the middle of this work.
 */
#include "grid/cellmosaic.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace Mosa {
namespace {

/// Holds a flag up for as long as it lives, even if a listener throws.
class Raised {
public:
    explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
    // Lowers the flag rather than restoring its earlier value, so raise it only where it is known
    // to be down, as both users check first.
    ~Raised() { flag_ = false; }
    // A copy would lower the flag when it died, while the original still needs it raised.
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag_;
};

} // namespace

void Cellmosaic::Redraw() {
    if (!initialised_) return;
    if (terrainObject() || terrain_) BuildTerrainWrapper();
    // An incremental request is kept as it is; otherwise calling this asks for everything.
    if (!pending_.isIncremental()) pending_.requestRedraw(RedrawType::Full);
    CheckGridChanges();
}

void Cellmosaic::CheckGridChanges() {
    if (!initialised_ || applyingChanges_ || redrawing_) return;
    const Raised applying(applyingChanges_);
    if (pending_.needGenerateMap) GenerateMap(true, false);
    if (terrain_) FitToTerrain();
    // A GenerateMap that drew has already cleared the request, so the same map is not drawn twice.
    if (pending_.issueRedraw == RedrawType::None) return;

    // These were painted after the redraw was asked for, so they show even where the cell is hidden.
    const std::vector<int> paintedCells = std::move(pending_.paintedCells);
    // Clears pending_.paintedCells, which is why the list was moved out beforehand.
    Redraw(pending_.isIncremental());
    for (const int index : paintedCells) {
        if (Cell* cell = cellAt(index)) restoreCellSurface(*cell);
    }
}

void Cellmosaic::GenerateMap(bool reuseTerrainData, bool keepCells) {
    // A redraw that is under way still walks the cells.
    pending_.needGenerateMap = redrawing_;
    // The request was left standing just above, so a later CheckGridChanges can generate the map
    // once this redraw is over.
    if (redrawing_) return;

    DestroySurfaces();
    replaceTerritories({});
    pending_.recreateTerritories = true;
    if (!keepCells) discardCells();
    // The territories are gone, so the index of a kept cell would point at nothing.
    for (Cell* kept : liveCells()) kept->territoryIndex = -1;

    pending_.requestRedraw(RedrawType::Full);
    Redraw(reuseTerrainData);
    createTerritoriesFromTexture();
    loadConfigurations();
}

void Cellmosaic::Redraw(bool reuseTerrainData) {
    // A hidden object returns with its request intact, since issueRedraw is reset only at the end.
    if (!initialised_ || !object()->isShown() || redrawing_) return;
    // Raised before the exit events below, so a listener that asks for a redraw or a new map does
    // not start one inside this one.
    const Raised redrawing(redrawing_);
    pointer_.ClearLastOver();

    // Read once, so a request made along the way cannot switch this redraw from one kind to the
    // other halfway.
    const bool incremental = pending_.isIncremental();
    incremental ? DestroySurfacesDirty() : DestroySurfaces();
    pending_.paintedCells.clear();

    if (const auto quad = sibling<engine::MeshRenderer>()) quad->order = sortingOrder();
    terrain_ ? UpdateTerrainReference(reuseTerrainData) : prepareFlatQuad();

    // Before any line is drawn, since interior borders copy their material.
    UpdateMaterialDepthOffset();
    materials_.UpdateMaterialNearClipFade(terrain_ != nullptr);
    materials_.UpdateMaterialFarFade(terrain_ != nullptr);
    if (!incremental) redrawCellParts();
    redrawTerritoryParts();
    UpdateMaterialThickness();
    UpdateHighlightEffect();

    if (incremental) {
        for (const auto& territory : territories) territory->isDirty = false;
    }
    pending_.issueRedraw = RedrawType::None;
}

void Cellmosaic::prepareFlatQuad() {
    if (const auto quad = sibling<engine::MeshRenderer>()) quad->setEnabled(!transparentBackground());
    // Highlighting needs something for the pointer to hit. An existing collider is kept, so
    // repeated redraws do not pile them up.
    if (highlightMode() != HIGHLIGHT_MODE::None && !sibling<engine::Collider>())
        object()->add<engine::BoxCollider>(Vec3{1, 1, 0});
}

void Cellmosaic::redrawCellParts() {
    // Gets CheckCells past its early return even when the cells themselves need not be created
    // again.
    pending_.refreshCellMesh = true;
    ComputeGridScale();
    CheckCells();
    if (showCells()) DrawCellBorders();
    DrawColorizedCells();
}

void Cellmosaic::redrawTerritoryParts() {
    pending_.refreshTerritoriesMesh = true;
    // Has to come before the drawing below, because it renews the mesh data of the territories.
    CheckTerritories();
    if (showTerritories()) DrawTerritoryFrontiers();
    // Borders that are switched off would come back along the old outlines.
    if (const Ref<Object> borders = layers_.territoryInteriorBorderLayer; borders && !borders->activeSelf())
        TerritoryHideInteriorBorders();
    if (showTerritoriesInteriorBorders()) DrawInteriorTerritoryFrontiers();
    if (colorizeTerritories()) DrawColorizedTerritories();
}

void Cellmosaic::CheckCells() {
    const bool cellsAreNeeded =
        showCells() || showTerritories() || colorizeTerritories() || highlightMode() != HIGHLIGHT_MODE::None;
    // When nothing shown needs cells, the flags stay raised and the work waits for a redraw that
    // does.
    if (!cellsAreNeeded || !(pending_.recreateCells || pending_.refreshCellMesh)) return;
    if (pending_.recreateCells) CreateCells();

    DestroyCellLayer();
    CellsApplyVisibilityFilters();
    // Showing the borders later redraws, since their layer is gone.
    if (showCells()) GenerateCellsMeshData(liveCells());
    pending_.refreshCellMesh = false;
    // Territory outlines follow the cells, so CheckTerritories must renew their mesh as well.
    pending_.refreshTerritoriesMesh = true;
}

void Cellmosaic::CheckTerritories() {
    // Territories grow on cells, and a grid that shows nothing has none yet.
    if (!territoriesAreUsed() || pending_.recreateCells) return;
    // The most thorough rebuild wins: with both recreateTerritories and needUpdateTerritories set,
    // only CreateTerritories runs, and all three flags are lowered at the end.
    if (pending_.recreateTerritories) {
        CreateTerritories();
    } else if (pending_.needUpdateTerritories) {
        FindTerritoryFrontiers();
        UpdateTerritoryBoundaries();
    } else if (!pending_.refreshTerritoriesMesh) {
        return;
    }
    // The lookup holds sorted regions that may just have been replaced, and the pointer's hit test
    // reads them.
    territoryLookup_.invalidate();
    DestroyTerritoryLayer();
    GenerateTerritoriesMeshData();
    pending_.recreateTerritories = pending_.needUpdateTerritories = pending_.refreshTerritoriesMesh = false;
}

void Cellmosaic::createTerritoriesFromTexture() {
    if (territoriesTexture) CreateTerritories(territoriesTexture, territoriesTextureNeutralColor);
}

void Cellmosaic::UpdateMaterialDepthOffset() {
    surfaces_.forEach([this](int key, Object& surface) {
        // Cell and territory surfaces share one cache; the key tells them apart, and they get
        // separate depth offsets.
        const bool isCell = SurfaceCache::isCellKey(key);
        const MaterialPtr& material = surface.get<engine::MeshRenderer>()->material;
        if (material)
            materials_.setSurfaceDepth(*material,
                                       isCell ? gridSurfaceDepthOffset() : gridSurfaceDepthOffsetTerritory());
    });
    materials_.UpdateMaterialDepthOffset();
}

void Cellmosaic::UpdateMaterialThickness() {
    // Only the x scale is passed on, so stretching the grid along y alone does not change the
    // thickness.
    materials_.UpdateMaterialThickness(object()->worldScale().x);
}

void Cellmosaic::UpdateHighlightEffect() {
    // With the effect off, a highlight already on display has to be taken down here.
    if (highlightEffect() == HIGHLIGHT_EFFECT::None) highlight_.HideCellHighlightObject();
    materials_.UpdateHighlightEffect();
}

} // namespace Mosa
