#pragma once

#include "engine/scene/object.h"
#include "grid/cell_id.h"
#include "grid/config/config_entry.h"
#include "grid/disposal_manager.h"
#include "grid/grid_events.h"
#include "grid/grid_properties.h"
#include "grid/irregular_layout.h"
#include "grid/lattice.h"
#include "grid/lines/territory_mesh.h"
#include "grid/look/grid_materials.h"
#include "grid/look/highlighter.h"
#include "grid/look/surface_cache.h"
#include "grid/pathfinding/can_cross_check_type.h"
#include "grid/pathfinding/path_state.h"
#include "grid/pending_work.h"
#include "grid/pointer/input_proxy.h"
#include "grid/pointer/pointer_tracker.h"
#include "grid/terrain/terrain_fit.h"
#include "grid/terrain/terrain_wrapper.h"
#include "grid/territories/frontiers.h"
#include "grid/territory_id.h"
#include "grid/territory_lookup.h"
#include "grid/visibility_mask.h"

#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Mosa {

class LineTracer;

class GridMove;
class RectangleSelection;
struct CellRecord;

/// A grid of box, hexagonal or irregular cells that can be painted, grouped into territories, laid on a
/// terrain, pointed at and searched for paths.
///
///     GridSettings settings;
///     settings.gridTopology = GRID_TOPOLOGY::Hexagonal;
///     const Ref<Cellmosaic> grid = Cellmosaic::create(settings);
///     grid->object()->setLocalScale({10, 10, 1});
///     grid->OnCellClick.connect([](Cellmosaic& g, int cell, int) { g.CellSetColor(cell, colors::kRed); });
///
/// Cells are laid out in the unit square about the origin. Grid-local space is that square times
/// `gridScale` plus `gridCenter`, and the object's transform takes it to the world. Box and hexagonal cells
/// are numbered row by row from the bottom left; removing one leaves a null entry and renumbers nothing.
///
/// Settings (`GridProperties`) and operations mostly just note the work they call for, which is done once at
/// the end of the frame or by `Redraw()`. Regenerating ends the life of every `Cell` and `Territory`, so keep
/// indices. An index that names no cell is never an error: the operation does nothing and answers -1, null,
/// false or zero. Events are in `GridEvents`. Everything runs on the main thread.
class Cellmosaic final : public engine::Component, public GridProperties, public GridEvents {
public:
    // Life (cellmosaic.cpp, redraw.cpp)

    /// A new object "Cellmosaic" with its quad and a grid.
    static Ref<Cellmosaic> create(GridSettings settings = {}, Ref<Object> parent = nullptr);
    /// The template "Prefabs/Cellmosaic": the same, with the default settings.
    static const engine::Prefab* prefab();
    /// Added to an object without the quad, the grid takes that object for a terrain: it makes a grid that
    /// lies on it and removes itself.
    explicit Cellmosaic(GridSettings settings = {});
    ~Cellmosaic() override;

    /// The first grid of the loaded scenes, with its cells built. Null, with a warning, when there is none.
    static Ref<Cellmosaic> instance();
    /// Those that have been enabled and not yet destroyed.
    static const std::vector<Ref<Cellmosaic>>& grids();
    /// The first of them that `Contains` the position.
    static Ref<Cellmosaic> GetGridAt(Vec3 position);
    /// False on an object that the grid was only added to in order to lie on it.
    bool hasOwnQuad() const;

    /// Does all pending work now and redraws. Tags, colours and textures stay unless cells are regenerated.
    void Redraw();
    /// Does whatever work is pending.
    void CheckGridChanges();
    /// Makes cells and territories anew. It reseeds the global generator with `seed`.
    void GenerateMap(bool reuseTerrainData = false, bool keepCells = false);
    /// To be called after a mask texture's pixels have changed.
    void ReloadGridMask();
    void ReloadFlatMask();
    /// Keeps the present irregular grid in `voronoiSerializationData`.
    void VoronoiSerializeData();

    /// To be read; the operations below change them.
    CellList cells;
    TerritoryList territories;

    /// Left null, these become the main camera and the engine's input when the grid is enabled.
    Ref<engine::Camera> cameraMain;
    std::shared_ptr<IInputProxy> input;
    /// What a texture index names; at least 32 slots.
    std::vector<TexturePtr> textures;
    /// A surface that shows this texture shows its own part of it, as if it spanned the whole quad.
    TexturePtr canvasTexture;
    /// A colour map that generation makes the territories from, and the colour of its neutral area.
    TexturePtr territoriesTexture;
    Color territoriesTextureNeutralColor = engine::colors::kClear;

    // Space (space.cpp)

    Vec2 GetScaledVector(Vec2 unit) const { return unit * gridScale() + gridCenter(); }
    Vec2 GetUnscaledVector(Vec2 local) const { return (local - gridCenter()) / gridScale(); }
    /// On the terrain, if there is one, and `elevation` above it.
    Vec3 GetWorldSpacePosition(Vec2 localPosition, float elevation = 0) const;
    Rect GetRect(bool worldSpace = true) const;
    /// Between the world positions of the bottom left and top right corners.
    Bounds bounds() const;
    /// Whether the x and z of a world position lie within `bounds`.
    bool Contains(Vec3 position) const;
    /// The nearest cell centre or, without `snapToCenter`, lattice point.
    Vec3 SnapToCell(Vec3 position, bool worldSpace = true, bool snapToCenter = true) const;
    Vec3 gridCenterWorldPosition() const { return GetWorldSpacePosition(gridCenter()); }
    /// Moves the grid's object or, on a terrain, `gridCenter`.
    void SetGridCenterWorldPosition(Vec3 position, bool snapToGrid = false);
    /// Null on a grid without one.
    ITerrainWrapper* terrain() const { return terrain_.get(); }
    Vec3 terrainCenter() const;

    // Finding cells (api/cell_lookup.cpp)

    bool ValidCellIndex(int cellIndex) const { return cellAt(cellIndex) != nullptr; }
    Cell* cellAt(CellId cell) const {
        return cell.index >= 0 && cell.index < engine::countOf(cells) ? cells[cell.index].get() : nullptr;
    }
    /// The rows and columns of the cells as they are. New settings reshape them only at the end of the frame,
    /// and until then every way between a row and column and a cell follows the cells. Before there are any,
    /// the settings'.
    Lattice lattice() const { return cells.empty() ? Lattice::of(settings_) : cellsLattice_; }
    int CellGetIndex(const Cell* cell) const { return CellId(cell).index; }
    /// Beyond the edges it clamps, or else wraps round once. An irregular grid warns and answers -1.
    int CellGetIndex(int row, int column, bool clampToBorders = true) const;
    int CellGetIndex(Vec3 position, bool worldSpace = false) const;
    /// A territory index only shortens the search on an irregular grid.
    Cell* CellGetAtPosition(Vec3 position, bool worldSpace = false, int territoryIndex = -1) const;
    /// Column first. One beyond the last column lies in the next row.
    Cell* CellGetAtPosition(int column, int row) const;
    int CellGetRow(int cellIndex) const;
    int CellGetColumn(int cellIndex) const;
    /// -1 beyond the edge. A side that the hexagons do not have gives the cell itself.
    int CellGetNeighbour(int cellIndex, CELL_SIDE side) const;
    /// The cells that share an edge with it.
    std::span<Cell* const> CellGetNeighbours(CellId cell) const;
    int CellGetNeighbours(int cellIndex, std::vector<Cell*>& neighbours) const;
    bool CellIsVisible(int cellIndex) const;
    /// In the first or last row or column.
    bool CellIsBorder(int cellIndex) const;
    bool CellIsAdjacentToCell(int cellIndex, int otherCellIndex) const;
    /// Next to the territory and not in it.
    bool CellIsAdjacentToTerritory(int cellIndex, int territoryIndex) const;

    // Where cells are (api/cell_geometry.cpp); in the world unless it says otherwise

    Vec3 CellGetPosition(CellId cell, bool worldSpace = true, float elevation = 0) const;
    Vec3 CellGetCentroid(int cellIndex) const;
    /// The terrain's; zero without one.
    Vec3 CellGetNormal(int cellIndex) const;
    /// Grid-local.
    Rect CellGetRect(int cellIndex) const;
    Bounds CellGetRectWorldSpace(int cellIndex) const;
    /// As a share of the screen, were the camera to face the cell from its present height over the grid.
    Vec2 CellGetViewportSize(int cellIndex) const;
    int CellGetVertexCount(int cellIndex) const;
    Vec3 CellGetVertexPosition(int cellIndex, int vertexIndex) const;

    // Gathering cells (api/cell_areas.cpp); each returns the length of the list

    /// Replaces the list with the cells whose centre, or any corner, lies in the area.
    int CellGetInArea(const Bounds& worldBounds, std::vector<int>& cellIndices, float padding = 0,
                      bool checkAllVertices = false) const;
    int CellGetInArea(Vec2 localStartPos, Vec2 localEndPos, std::vector<int>& cellIndices, float padding = 0,
                      bool checkAllVertices = false) const;
    /// Adds the cells under `resolution` x `resolution` points of the box's base.
    int CellGetInArea(const engine::BoxCollider& boxCollider, std::vector<int>& cellIndices, int resolution,
                      float padding = 0, float offset = 0) const;
    /// Adds the cells of a cone, `angle` degrees wide, that reaches to the target; -1 for an invalid cell.
    int GetCellsWithinCone(int cellIndex, int targetCellIndex, float angle,
                           std::vector<int>& cellIndices) const;
    /// Replaces the list. The target is the cell at the grid-local distance `direction` x `maxDistance`.
    int CellGetWithinCone(int cellIndex, Vec2 direction, float maxDistance, float angle,
                          std::vector<int>& cellIndices) const;
    /// Adds the cells whose group is exactly `group`.
    int CellGetFromGroup(int group, std::vector<int>& indices) const;
    /// Fills from the start, as far as there is room, and returns how many it wrote.
    int CellGetFromGroup(int group, std::span<int> indices) const;

    // Painting cells (api/cell_surfaces.cpp)

    /// A clear colour hides the surface.
    void CellSetColor(CellIds targets, Color color);
    /// Stretched over the cell's bounds. Null clears the cell.
    void CellSetTexture(CellId cell, const TexturePtr& texture);
    /// A full redraw keeps only the material's colour and texture.
    Ref<Object> CellSetMaterial(int cellIndex, const MaterialPtr& material);
    /// Shows, updates or hides a cell's surface and returns it. An `overlay` is drawn over everything.
    Ref<Object> CellToggleRegionSurface(CellId cell, bool visible, Color color, bool refreshGeometry = false,
                                        const TexturePtr& texture = nullptr,
                                        const TextureMapping& mapping = {}, bool overlay = false);
    Ref<Object> CellToggleRegionSurface(CellId cell, bool visible, Color color, bool refreshGeometry,
                                        int textureIndex);
    Ref<Object> CellToggleRegionSurface(CellId cell, bool visible, const TexturePtr& texture);
    /// Hides the surface, ends its animation and forgets its look.
    void CellClear(CellIds targets);
    void CellHideRegionSurface(int cellIndex);
    void CellHideRegionSurfaces();
    /// Forgets the look of every cell and territory.
    void ClearAll();
    /// Hides every surface; their looks are remembered.
    void HideAll();
    Color CellGetColor(int cellIndex) const;
    TexturePtr CellGetTexture(int cellIndex) const;
    /// From 1 up; 0 for none.
    int CellGetTextureIndex(int cellIndex) const;
    /// The cell's surface, made hidden if it has none. The next full redraw destroys it.
    Ref<Object> CellGetSceneObject(int cellIndex);
    /// Multiplies the surface's size about the cell's centre.
    void CellScaleSurface(int cellIndex, float scale);
    static void ScaleSurface(Ref<Object> surface, Vec2 center, float scale);
    /// Builds a white surface for every cell ahead of use.
    void WarmCells();
    /// A new object "Tile" that is the caller's. `adjustScale` fits it to the grid's first cell.
    Ref<Object> CellAddSprite(int cellIndex, const engine::Sprite* sprite, bool adjustScale = true);

    // Showing and hiding cells (api/cell_visibility.cpp)

    /// A cell that a mask or filter hides stays hidden.
    void CellSetVisible(int cellIndex, bool visible, bool excludeFromAnyTerritory = false);
    /// These answer false when a corner of the area lies on no cell.
    bool ToggleCellsVisibility(Rect rect, bool visible, bool worldSpace = false);
    bool CellSetVisible(Rect rect, bool visible, bool worldSpace = false) {
        return ToggleCellsVisibility(rect, visible, worldSpace);
    }
    bool CellSetVisible(const Bounds& worldBounds, bool visible);
    bool CellSetVisible(Ref<engine::Collider> collider, bool visible);
    bool CellSetVisible(Ref<engine::MeshRenderer> renderer, bool visible);
    /// Under the object's collider or, failing that, its renderer.
    bool CellSetVisible(Ref<Object> cover, bool visible);
    void CellSetBorderVisible(int cellIndex, bool visible);
    bool CellHasBorderVisible(int cellIndex) const;
    /// Draws the borders of these cells alone, until the next full redraw.
    void RedrawCells(std::span<Cell* const> shown);

    // Animating cells (api/cell_animations.cpp); durations are game seconds for each repetition

    void CellFadeOut(CellIds targets, Color color, float duration = 2, int repetitions = 1);
    /// From `color` back to the cell's own.
    void CellFlash(CellIds targets, Color color, float duration = 2, int repetitions = 1);
    void CellFlash(CellIds targets, Color initialColor, Color color, float duration = 2, int repetitions = 1);
    /// To `color` and back.
    void CellBlink(CellIds targets, Color color, float duration = 2, int repetitions = 1);
    void CellBlink(CellIds targets, Color color1, Color color2, float duration = 2, int repetitions = 1);
    void CellColorTemp(CellIds targets, Color color, float duration = 2, int repetitions = 1);
    void CellCancelAnimations(CellIds targets, float fadeOutDuration = 0);
    /// Those of cells and of territories.
    void CancelAnimations(float fadeOutDuration = 0);

    // What cells carry (api/cell_data.cpp)

    void CellSetTag(CellId cell, int tag);
    int CellGetTag(int cellIndex) const;
    /// The cell that was given the tag last, until any cell that bears it is given another.
    Cell* CellGetWithTag(int tag) const;
    void CellSetGroup(int cellIndex, int group);
    int CellGetGroup(int cellIndex) const;
    void CellSetCanCross(int cellIndex, bool canCross);
    bool CellGetCanCross(int cellIndex) const;
    /// A cost of entering through a side is kept by the cell across it, as its cost of leaving.
    void CellSetSideCrossCost(int cellIndex, CELL_SIDE side, float cost,
                              CELL_DIRECTION direction = CELL_DIRECTION::Both);
    float CellGetSideCrossCost(int cellIndex, CELL_SIDE side,
                               CELL_DIRECTION direction = CELL_DIRECTION::Entering) const;
    /// Sets every side; the getter reads the top one.
    void CellSetCrossCost(int cellIndex, float cost, CELL_DIRECTION direction = CELL_DIRECTION::Entering);
    float CellGetCrossCost(int cellIndex, CELL_DIRECTION direction = CELL_DIRECTION::Entering) const;
    void CellSetAllSidesCrossCost(int cellIndex, float cost) { CellSetCrossCost(cellIndex, cost); }
    /// The cost of the step from one cell into the other, in that direction only.
    void CellSetCrossCost(int cellStartIndex, int cellEndIndex, float cost);
    float CellGetCrossCost(int cellStartIndex, int cellEndIndex) const;
    /// In both directions.
    void CellSetSideBlocksLOS(int cellIndex, CELL_SIDE side, bool blocks);
    bool CellGetSideBlocksLOS(int cellIndex, CELL_SIDE side) const;

    // Editing cells (api/cell_editing.cpp)

    int CellGetTerritoryIndex(int cellIndex) const;
    int CellGetTerritoryRegionIndex(int cellIndex);
    /// -1 makes the cell neutral.
    bool CellSetTerritory(int cellIndex, int territoryIndex);
    /// False unless the territory exists.
    bool CellSetTerritory(const std::vector<int>& cellIndices, int territoryIndex);
    /// The first swallows its neighbour. After this and `CellRemove`, `Redraw()` shows the result.
    bool CellMerge(CellId cell1, CellId cell2);
    void CellRemove(CellId cell);

    // The pointer (pointer/)

    /// The cell under the pointer when a button last went down; -1 for none.
    int cellLastClickedIndex() const { return pointer_.lastClicked().cellIndex; }
    int territoryLastClickedIndex() const { return pointer_.lastClicked().territoryRegion.territory; }
    int territoryRegionLastClickedIndex() const { return pointer_.lastClicked().territoryRegion.region; }
    Vec3 localCursorPosition() const { return pointer_.lastOver().localPosition; }
    Vec3 localCursorLastClickedPosition() const { return pointer_.lastClicked().localPosition; }
    int cellHighlightedIndex() const { return highlight_.cellIndex(); }
    Cell* cellHighlighted() const { return cellAt(cellHighlightedIndex()); }
    int territoryHighlightedIndex() const { return highlight_.territoryRegion().territory; }
    int territoryHighlightedRegionIndex() const { return highlight_.territoryRegion().region; }
    Territory* territoryHighlighted() const { return territoryAt(territoryHighlightedIndex()); }
    Ref<Object> highlightedObj() const { return highlight_.surface(); }

    /// Highlight as the pointer does, until it next moves to another cell or region or is off the grid. They
    /// return the surface; null when a listener cancels or the effect is `None`.
    Ref<Object> HighlightCellRegion(int cellIndex, bool refreshGeometry = false);
    Ref<Object> HighlightTerritoryRegion(int territoryIndex, bool refreshGeometry = false,
                                         int regionIndex = 0);
    void HideCellRegionHighlight() { highlight_.HideCellRegionHighlight(); }
    void HideHighlightedRegions() { highlight_.HideTerritoryRegionHighlight(); }
    /// If `surface` shows the highlight, the grid lets go of it and leaves it as it is.
    void HideHighlightedObject(Ref<Object> surface);
    /// Hovers what the ray hits, as if it were the pointer's, and says whether it hit the grid.
    bool CheckRay(const Ray& ray);
    void PointerEnters();
    void PointerExits();
    /// For a terrain's triggers, which report the pointer without disturbing what is hovered.
    void setMouseIsOver(bool isOver) { pointer_.mouseIsOver = isOver; }
    bool CheckMouseIsOver();
    /// Where a ray meets the grid's endless plane, in grid-local space.
    std::optional<Vec3> localHitOnPlane(const Ray& ray) const;
    /// The first one in the scene, or a new one. It is destroyed with the grid unless it serves another.
    Ref<RectangleSelection> rectangleSelection();

    // Territories

    bool ValidTerritoryIndex(int territoryIndex) const { return territoryAt(territoryIndex) != nullptr; }
    bool ValidTerritoryIndex(int territoryIndex, int regionIndex) const {
        return regionAt({territoryIndex, regionIndex}) != nullptr;
    }
    Territory* territoryAt(int territoryIndex) const;
    Region* regionAt(RegionId id) const;
    /// As they are drawn, which `setTerritoryFrontiersAlpha` does not change at once.
    Color territoryFrontiersColor() const;
    Color territoryDisputedFrontierColor() const;
    /// One territory for each colour of the map, up to 512; that of colour `neutral` is hidden.
    void CreateTerritories(const TexturePtr& texture, Color neutral, bool hideNeutralCells = false);
    std::string GetMapData() const { return {}; }

    /// Whether thick cell borders, or thick frontiers, are widened in the mesh for want of geometry shaders.
    bool isUsingVertexDispForVertexThickness() const {
        return cellCustomBorderThickness() && !materials_.canUseGeometryShaders();
    }
    bool isUsingVertexDispForTerritoryThickness() const {
        return territoryFrontiersThickness() > 1 && !materials_.canUseGeometryShaders();
    }

    // Finding territories (api/territory_queries.cpp); positions are in the world unless it says otherwise

    int TerritoryGetIndex(TerritoryId territory) const;
    Territory* TerritoryGetAtPosition(Vec3 position, bool worldSpace) const;
    Territory* TerritoryGetAtPosition(Vec2 localPosition) const;
    /// Where it grew from.
    Vec3 TerritoryGetPosition(int territoryIndex) const;
    /// Of its first region.
    Vec3 TerritoryGetCentroid(int territoryIndex) const;
    Bounds TerritoryGetRectWorldSpace(int territoryIndex, int regionIndex = 0) const;
    int TerritoryGetVertexCount(int territoryIndex, int regionIndex = 0) const;
    Vec3 TerritoryGetVertexPosition(int territoryIndex, int vertexIndex, int regionIndex = 0) const;
    /// The grid-local outline, good until the next redraw.
    std::span<const Vec2> TerritoryGetFrontier(int territoryIndex, int regionIndex) const;
    /// Those with which it shares a frontier that neither side owns.
    std::span<Territory* const> TerritoryGetNeighbours(int territoryIndex) const;
    /// The forms that take a list replace its contents, and leave it alone for an invalid index.
    int TerritoryGetNeighbours(int territoryIndex, std::vector<Territory*>& neighbours) const;
    std::vector<Cell*> TerritoryGetCells(int territoryIndex) const;
    void TerritoryGetCells(int territoryIndex, std::vector<Cell*>& members) const;
    std::vector<Cell*> TerritoryGetCells(int territoryIndex, int regionIndex);
    void TerritoryGetCells(int territoryIndex, int regionIndex, std::vector<Cell*>& members);
    /// Its cells that touch a cell of another territory, or of none. -1 stands for any territory or region.
    int TerritoryGetFrontierCells(int territoryIndex, std::vector<int>& cellIndices);
    int TerritoryGetFrontierCells(int territoryIndex, int otherTerritoryIndex, std::vector<int>& cellIndices,
                                  int regionIndex = -1);

    // Editing territories (api/territory_editing.cpp)

    void TerritorySetVisible(int territoryIndex, bool visible);
    bool TerritoryIsVisible(int territoryIndex) const;
    void TerritorySetNeutral(int territoryIndex, bool neutral);
    bool TerritoryIsNeutral(int territoryIndex) const;
    /// A new last territory, outlined by the next redraw provided that `numTerritories` is above 0.
    Territory* TerritoryCreate(int cellIndex);
    Territory* TerritoryCreate(const Cell* cell);
    /// Null when the list holds no cell.
    Territory* TerritoryCreate(const std::vector<Cell*>& members);
    Territory* TerritoryCreate(const std::vector<int>& cellIndices);
    /// Its cells are left without a territory. Later territories keep theirs and move down one index.
    bool TerritoryDestroy(int territoryIndex);

    // Painting and animating territories (api/territory_surfaces.cpp)

    /// Shows, updates or hides a region's surface and returns it. A clear colour does not hide it.
    Ref<Object> TerritoryToggleRegionSurface(TerritoryId territory, bool visible, Color color,
                                             bool refreshGeometry = false,
                                             const TexturePtr& texture = nullptr,
                                             const TextureMapping& mapping = {}, bool overlay = false,
                                             int regionIndex = 0);
    Ref<Object> TerritoryToggleRegionSurface(TerritoryId territory, bool visible, Color color,
                                             bool refreshGeometry, int regionIndex);
    void TerritoryHideRegionSurface(int territoryIndex, int regionIndex = 0);
    /// The first region of each territory.
    void TerritoryHideRegionSurfaces();
    Ref<Object> TerritorySetMaterial(int territoryIndex, const MaterialPtr& material, int regionIndex = 0);
    /// The region's surface, made hidden if it has none.
    Ref<Object> TerritoryGetSceneObject(int territoryIndex, int regionIndex);
    /// Multiplies the surface's size about the territory's centre.
    void TerritoryScaleSurface(int territoryIndex, float scale, int regionIndex = 0);
    /// A lit copy of the region's surface that is the caller's.
    Ref<Object> ExportTerritoryMesh(int territoryIndex, int regionIndex = 0);
    void ExportTerritoriesMesh();
    /// These animate the first region.
    void TerritoryFadeOut(int territoryIndex, Color color, float duration, int repetitions = 1);
    void TerritoryFlash(int territoryIndex, Color color, float duration, int repetitions = 1);
    void TerritoryBlink(int territoryIndex, Color color, float duration, int repetitions = 1);
    void TerritoryColorTemp(int territoryIndex, Color color, float duration);
    void TerritoryCancelAnimations(int territoryIndex, float fadeOutDuration = 0);

    // Lines of territories (api/territory_lines.cpp); a clear colour stands for the territory's own

    /// Shows when the frontiers are next built.
    void TerritorySetBorderVisible(int territoryIndex, bool visible);
    void TerritorySetFrontierColor(int territoryIndex, Color color);
    /// Draws its whole frontier, or the part that it shares with one territory; null when there is none.
    /// A territory has one such line or interior border at a time.
    Ref<Object> TerritoryDrawFrontier(TerritoryId territory, int adjacentTerritoryIndex = -1,
                                      const MaterialPtr& material = nullptr,
                                      Color color = engine::colors::kClear);
    /// A band along a region's outline that shades from one colour to the other.
    Ref<Object> TerritoryDrawInteriorBorder(TerritoryId territory, float padding = -0.7f, float thickness = 3,
                                            Color color = engine::colors::kClear,
                                            Color secondColor = engine::colors::kClear, int regionIndex = 0,
                                            float animationSpeed = 0);
    /// Removes all that the two operations above have drawn.
    void TerritoryHideInteriorBorders();

    // Path finding (pathfinding/find_path.cpp)

    /// Replaces the list with the cells that lead from the start, which is left out, to the end, and returns
    /// their number: 0 when there is no way. A limit of 0 or less is the grid's own. A cell is entered only
    /// if its group shares a bit with the mask and its `clearance` is at least `minClearance`.
    ///
    /// The path is the cheapest only under a heuristic that never overestimates, which the default is not.
    /// Searches share their memory, so `OnPathFindingCrossCell` must not start one or regenerate the grid.
    int FindPath(int cellIndexStart, int cellIndexEnd, std::vector<int>& cellIndices, float& totalCost,
                 float maxSearchCost = 0, int maxSteps = 0, int cellGroupMask = -1,
                 CanCrossCheckType canCrossCheckType = CanCrossCheckType::Default,
                 bool ignoreCellCosts = false, bool includeInvisibleCells = true, int minClearance = 1);
    std::vector<int> FindPath(int cellIndexStart, int cellIndexEnd, float maxSearchCost = 0, int maxSteps = 0,
                              int cellGroupMask = -1,
                              CanCrossCheckType canCrossCheckType = CanCrossCheckType::Default,
                              bool ignoreCellCosts = false, bool includeInvisibleCells = true,
                              int minClearance = 1);
    /// The cost comes through a pointer, so that it cannot be mistaken for `maxSearchCost`.
    template <std::same_as<float> Cost>
    std::vector<int>
    FindPath(int cellIndexStart, int cellIndexEnd, Cost* totalCost, float maxSearchCost = 0, int maxSteps = 0,
             int cellGroupMask = -1, CanCrossCheckType canCrossCheckType = CanCrossCheckType::Default,
             bool ignoreCellCosts = false, bool includeInvisibleCells = true, int minClearance = 1) {
        std::vector<int> path;
        FindPath(cellIndexStart, cellIndexEnd, path, *totalCost, maxSearchCost, maxSteps, cellGroupMask,
                 canCrossCheckType, ignoreCellCosts, includeInvisibleCells, minClearance);
        return path;
    }

    // Ranges (pathfinding/ranges.cpp); each cell within reach costs up to one search

    /// Replaces the list with the cells that `FindPath` reaches in `maxSteps`, from the outside in.
    int CellGetNeighbours(int cellIndex, int maxSteps, std::vector<int>& cellIndices, int cellGroupMask = -1,
                          float maxSearchCost = 0,
                          CanCrossCheckType canCrossCheckType = CanCrossCheckType::Default,
                          int maxResultsCount = std::numeric_limits<int>::max(), bool ignoreCellCosts = false,
                          bool includeInvisibleCells = true);
    std::vector<int> CellGetNeighbours(CellId cell, int maxSteps, int cellGroupMask = -1,
                                       float maxSearchCost = 0,
                                       CanCrossCheckType canCrossCheckType = CanCrossCheckType::Default,
                                       int maxResultsCount = std::numeric_limits<int>::max());
    /// Those whose path has `minSteps` to `maxSteps` steps, by column and then by row.
    std::vector<int>
    CellGetNeighboursWithinRange(int cellIndex, int minSteps, int maxSteps, int cellGroupMask = -1,
                                 float maxCost = -1, bool includeInvisibleCells = true,
                                 CanCrossCheckType canCrossCheckType = CanCrossCheckType::Default,
                                 bool ignoreCellCosts = false);

    // Distances and sight (pathfinding/sight.cpp)

    /// In steps, with diagonals, whatever lies between.
    int CellGetBoxDistance(int startCellIndex, int endCellIndex) const;
    int CellGetHexagonDistance(int startCellIndex, int endCellIndex) const;
    /// Samples the straight line, and replaces the lists with the cells it enters and the sample points, up
    /// to whatever blocks it: a side, or a cell that cannot be crossed or is not in the mask. The end cell
    /// blocks only with `checkLastCell`. `exhaustiveCheck` also aims at each of its corners.
    bool CellGetLineOfSight(int startCellIndex, int endCellIndex, std::vector<int>& cellIndices,
                            std::vector<Vec3>& worldPositions, int cellGroupMask = -1, int lineResolution = 2,
                            bool exhaustiveCheck = false, bool ignoreCanCrossCheck = false,
                            bool checkLastCell = false) const;
    bool CellGetLineOfSight(Vec3 startPosition, Vec3 endPosition, std::vector<int>& cellIndices,
                            std::vector<Vec3>& worldPositions, int cellGroupMask = -1, int lineResolution = 2,
                            bool exhaustiveCheck = false, bool ignoreCanCrossCheck = false,
                            bool checkLastCell = false) const;
    /// Removes the targets that are out of sight. One that lies on the line to an earlier one is in sight.
    void CellTestLineOfSight(int startCellIndex, std::vector<int>& targetCellIndices, int cellGroupMask = -1,
                             int lineResolution = 2, bool exhaustiveCheck = false,
                             bool ignoreCanCrossCheck = false, bool checkLastCell = false);
    /// The same lists, with nothing blocking.
    void CellGetLine(int startCellIndex, int endCellIndex, std::vector<int>& cellIndices,
                     std::vector<Vec3>& worldPositions, int lineResolution = 2) const;

    // Single lines (look/single_lines.cpp); each is a new object "Line" that is the caller's

    /// An outline that is no plain box or hexagon gives the edge that lies most nearly on that side.
    Ref<Object> DrawLine(int cellIndex, CELL_SIDE side, Color color, float width) const;
    Ref<Object> DrawLine(int cellIndex1, int cellIndex2, Color color, float width) const;

    // Moving objects (movement/moving.cpp)

    /// Replaces any trip that the object is on. `velocity` is in world units a second; 0 jumps.
    Ref<GridMove> MoveTo(Ref<Object> o, CellIds positions, float velocity = 0, float elevation = 0);
    /// Beyond the edges it clamps.
    Ref<GridMove> MoveTo(Ref<Object> o, int row, int column, float velocity, float elevation);
    static void MovePause(Ref<Object> o);
    static void MoveResume(Ref<Object> o);
    static void MovePauseToggle(Ref<Object> o);
    /// The object stays where it is, and no end is announced.
    static void MoveCancel(Ref<Object> o);

    // Saving the cells' design (config/cell_settings.cpp); a count that is not the grid's only warns

    /// One entry for each index; that of a removed cell is all zero.
    std::vector<MosaConfigEntry> CellGetSettings() const;
    /// Also sets `numTerritories` to what the entries need.
    void CellSetSettings(std::span<const MosaConfigEntry> cellSettings,
                         const TerritoryFilter& filterTerritories = {});
    /// The same as text; see config/cell_record.h.
    std::string CellGetConfigurationData() const;
    void CellSetConfigurationData(std::string_view cellData, const TerritoryFilter& filterTerritories = {});

    // For the engine

    void onEnable() override;
    void onLateUpdate() override;
    void onDestroy() override;
    void onPointerEnter(const engine::PointerEvent&) override;
    void onPointerExit(const engine::PointerEvent&) override;

private:
    friend class Highlighter;
    friend class PointerTracker;

    /// The objects that hold the lines; each is null until it is drawn.
    struct LineLayers {
        Ref<Object> cellLayer;
        Ref<Object> territoryLayer;
        Ref<Object> territoryInteriorBorderLayer;
    };

    struct SurfaceMesh {
        std::vector<Vec3> vertices;
        std::vector<int> indices;
    };

    // cellmosaic.cpp
    void Init();
    void attachToTerrain();
    void findCamera();
    void updateMaterialColors();

    // settings/reactions.cpp
    void apply(Change change) override;
    void announceChange() override { OnGridSettingsChanged(*this); }
    void rescale();
    void replaceTerrain();
    void showLayer(Ref<Object> layer, bool shown);
    void changeHighlightMode();

    // redraw.cpp
    void Redraw(bool reuseTerrainData);
    void prepareFlatQuad();
    void redrawCellParts();
    void redrawTerritoryParts();
    void CheckCells();
    void CheckTerritories();
    void createTerritoriesFromTexture();
    void UpdateMaterialDepthOffset();
    void UpdateMaterialThickness();
    void UpdateHighlightEffect();

    // generation.cpp
    void CreateCells();
    void discardCells();
    void CellUpdateBounds(Cell& cell) const;
    void CellsUpdateBounds();
    void ComputeGridScale();
    void SetScaleByCellSize();
    /// The cells that exist, in index order.
    std::vector<Cell*> liveCells() const;

    // visibility_filters.cpp
    void refilter();
    void ReadMaskContents();
    void ReadFlatMaskContents();
    void CellsApplyVisibilityFilters();
    bool passesGridMask(const Cell& cell) const;
    bool passesTerritoryFilter(const Cell& cell) const;
    bool passesTerrainFilters(const Cell& cell) const;

    // look/surface_building.cpp, look/surfaces.cpp
    /// Builds a region's surface in place of the one it has. Null for a region without an outline.
    Ref<Object> GenerateRegionSurface(Region& region, int cacheIndex, const MaterialPtr& material,
                                      const TextureMapping& mapping = {});
    /// Gives a region the material as its custom look, on its cached surface if that will do.
    Ref<Object> showRegionSurface(Region& region, int cacheIndex, const MaterialPtr& material,
                                  const TextureMapping& mapping, bool refreshGeometry);
    std::vector<SurfaceMesh> surfaceMeshes(const Region& region) const;
    SurfaceUvs uvsFor(const Region& region, const MaterialPtr& material, const TextureMapping& mapping) const;
    OutlineSettings outlineSettings(const Region& region, float padding) const;
    Vec3 surfaceVertex(const Geom::TriangulationPoint& point) const;
    /// Holds the z of a vertex over a terrain to the altitudes that are set to clamp.
    float clampToAltitudes(float z) const;
    void restoreCellSurface(Cell& cell);
    void DrawColorizedCells();
    void DrawColorizedTerritories();
    void UpdateColorizedTerritoriesAlpha();
    void DestroySurfaces();
    void DestroySurfacesDirty();
    void DestroyTerritorySurfaces();

    // api/
    /// Warns when it does not.
    bool supportsRowsAndColumns() const;
    MaterialPtr cellMaterial(int cellIndex) const;
    /// Null for none. Pending work is done first, since it would replace the surface or bring one back.
    Ref<Object> currentCellSurface(int cellIndex);
    /// Does the redraw that painting has put off, for an operation whose effect that redraw would undo.
    void finishPainting();
    void paintCell(CellId cell, Color color, const TexturePtr& texture);
    void CellAnimate(FADER_STYLE style, CellIds targets, Color initialColor, Color color, float duration,
                     int repetitions);
    void TerritoryAnimate(FADER_STYLE style, int territoryIndex, Color color, float duration, int repetitions,
                          int regionIndex);
    void TerritoryCancelAnimation(int territoryIndex, float fadeOutDuration, int regionIndex);
    void noteVisibilityChange();
    void moveToTerritory(Cell& cell, int territoryIndex);
    void noteTerritoryChange();
    /// The cell across a side and its side that faces back; the cell is null when there is none.
    std::pair<Cell*, CELL_SIDE> across(const Cell& cell, CELL_SIDE side) const;
    CELL_SIDE sideOfEntry(const Cell& from, const Cell& into) const;

    // pointer/hit_testing.cpp
    std::optional<Ray> pointerRay() const;
    std::optional<Vec3> GetLocalHitFromMousePos() const;
    std::optional<Vec3> localHitOf(const Ray& ray) const;
    /// The nearest that counts: on the terrain or, without one, on the grid's own collider.
    std::optional<engine::RayHit> hitOf(const Ray& ray) const;
    std::optional<Vec3> GetBaseLocalHitFromMousePos(const Ray& ray) const;
    bool IsRayBlocked(const Ray& ray, float maxDistance) const;
    bool pointerRayHits(bool includeTerrain) const;
    std::optional<Vec3> GetLocalHitFromWorldPosition(Vec3 position) const;
    Cell* GetCellAtLocalPoint(Vec2 point, int territoryIndex = -1) const;
    bool isFullLattice() const;
    Cell* searchLattice(Vec2 point) const;
    Territory* GetTerritoryAtPoint(Vec3 position, bool worldSpace) const;
    /// From the smallest bounds to the largest.
    const std::vector<Cell*>& sortedCells() const;
    void CheckRectangleSelectionObject();

    // pathfinding/
    PathFinding::IPathFinder& ComputeRouteMatrix();
    void ComputeClearance(int cellGroupMask);
    float FindRoutePositionValidator(int cellIndex);
    /// Notes that the cells of `paths_.tempListCells` need no test of their own in the present query.
    void markTempListCells();

    // look/single_lines.cpp
    Ref<Object> drawLineBetween(Vec3 from, Vec3 to, Color color, float width) const;

    // config/cell_settings.cpp
    void loadConfigurations();
    void adoptTerritoryCount(int count);
    void applyRecords(std::span<const std::optional<CellRecord>> records, const TerritoryFilter& filter);
    void applyRecord(Cell& cell, const CellRecord& record);

    // territories/territories.cpp
    void CreateTerritories();
    void replaceTerritories(TerritoryList replacements);
    bool needsOutline(const Territory& territory) const {
        return !pending_.isIncremental() || territory.isDirty;
    }
    void FindTerritoryFrontiers();
    void UpdateTerritoryBoundaries();

    // lines/lines.cpp, api/territory_lines.cpp
    void GenerateCellsMeshData(std::span<Cell* const> shown);
    void DrawCellBorders();
    void DestroyCellLayer();
    void GenerateTerritoriesMeshData();
    bool isFrontierShown(const Geom::Segment& edge) const;
    void DrawTerritoryFrontiers();
    void DestroyTerritoryLayer();
    Ref<Object> DrawTerritoryFrontier(const LinePoints& points, const MaterialPtr& material,
                                      Ref<Object> parent, LineFormat format);
    void DrawInteriorTerritoryFrontiers();
    /// In place of the one that the territory has.
    Ref<Object> drawCustomFrontier(Territory& territory, const LinePoints& points,
                                   const MaterialPtr& material, LineFormat format);
    MaterialPtr frontierMaterial(const Territory& territory);
    LineFormat frontierFormat() const {
        return isUsingVertexDispForTerritoryThickness() ? kExplodedLines : kPlainLines;
    }
    LineTracer lineTracer() const;
    LinePoints traceEdges(const Geom::SegmentList& edges) const;
    LinePoints clampToAltitudes(LinePoints points) const;
    Ref<Object> createLineObject(const char* name, Ref<Object> parent);
    void placeLineObject(Object& lines) const;

    // terrain/terrain_fit.cpp
    void BuildTerrainWrapper();
    Ground ground() const;
    /// Grid-local; `gridNormalOffset` along the terrain's normal.
    Vec3 normalOffsetAt(Vec2 localPosition) const;
    /// These are called only on a terrain.
    void UpdateTerrainReference(bool reuseTerrainData);
    /// False when it kept the map that it had.
    bool CalculateTerrainRoughness(bool reuseTerrainData);
    /// Turns and scales the grid to cover the terrain; false for one without width.
    bool spanTerrain();
    Vec3 placeOverTerrain(const TerrainFit::Lift& lift) const;
    void FitToTerrain();

    PendingWork pending_;
    bool newInHierarchy_ = true;
    bool initialised_ = false;
    bool applyingChanges_ = false;
    bool redrawing_ = false;

    IrregularLayout irregularLayout_;
    /// Kept until the next generation, so that a `Cell*` outlives its removal.
    CellList removedCells_;
    /// Empty until a search needs it, and again after cells change shape.
    mutable std::vector<Cell*> sortedCells_;
    std::unordered_map<int, Cell*> cellTagged_;
    VisibilityMask mask_;
    VisibilityMask flatMask_;

    TerritoryLookup territoryLookup_{territories};
    std::vector<Color> factoryColors_;
    std::vector<Frontier> territoryFrontiers_;

    std::unique_ptr<ITerrainWrapper> terrain_;
    TerrainFit terrainFit_;

    GridMaterials materials_{settings_};
    SurfaceCache surfaces_;
    LineLayers layers_;
    LinePoints cellMeshBorders_;
    std::vector<TerritoryMesh> territoryMeshes_;
    Highlighter highlight_{*this};
    PointerTracker pointer_{*this};
    Ref<RectangleSelection> rectangleSelection_;
    PathState paths_;
    /// What the cells were made for. New settings leave them as they are until the end of the frame.
    Lattice cellsLattice_;
    DisposalManager disposalManager_;
};

} // namespace Mosa
