/*
 * Turns the edges of cells and territories into line points and draws them as objects below the
 * grid's own. The work has two stages. The Generate methods trace edges through a LineTracer,
 * clamp the altitudes and keep the points in cellMeshBorders_ and territoryMeshes_. The Draw
 * methods destroy the layer they made before and build a new one from those stored points, so a
 * changed edge shows only after both stages have run in that order.
 */
#include "grid/cellmosaic.h"

#include "grid/lines/line_tracer.h"

#include <unordered_set>

namespace Mosa {
namespace {

/// Towards the viewer, for each unit of `gridMinElevationMultiplier`.
constexpr float kLineLift = 0.001f;

} // namespace

void Cellmosaic::GenerateCellsMeshData(std::span<Cell* const> shown) {
    LineTracer tracer = lineTracer();
    // Keyed by address, so an edge that two cells hold through the same pointer is traced once.
    std::unordered_set<const Geom::Segment*> tracedOnce;
    for (const Cell* cell : shown) {
        if (!cell || !cell->visible() || !cell->borderVisible) continue;
        // A flat cell is traced level and skips the set, so a neighbour that is not flat still
        // traces their common edge along the ground.
        if (terrain_ && cell->region.isFlat) {
            tracer.addLevel(cell->region.segments, cell->scaledCenter);
            continue;
        }
        for (const Geom::SegmentPtr& edge : cell->region.segments) {
            if (tracedOnce.insert(edge.get()).second) tracer.add(*edge);
        }
    }
    cellMeshBorders_ = clampToAltitudes(std::move(tracer.points));
}

void Cellmosaic::DrawCellBorders() {
    // Comes before the check for cells, so that a grid that has lost them all keeps no old layer.
    DestroyCellLayer();
    if (cells.empty()) return;
    layers_.cellLayer = createLineObject(CELLS_LAYER_NAME, object());
    drawLines(layers_.cellLayer, cellMeshBorders_,
              isUsingVertexDispForVertexThickness() ? kExplodedLines : kPlainLines, materials_.cellsMat(),
              sortingOrder());
    layers_.cellLayer->setActive(showCells());
    UpdateMaterialThickness();
}

void Cellmosaic::DestroyCellLayer() {
    if (layers_.cellLayer) layers_.cellLayer->destroyNow();
}

void Cellmosaic::GenerateTerritoriesMeshData() {
    // The shared mesh comes last.
    std::vector<Geom::SegmentList> owned(territories.size() + 1);
    // An owner that is neither kSharedFrontier nor a valid index gets no list, and its edge is
    // left out.
    for (const Frontier& frontier : territoryFrontiers_) {
        const int owner = frontier.segment->territoryIndex;
        if (!isFrontierShown(*frontier.segment)) continue;
        if (owner == kSharedFrontier) owned.back().push_back(frontier.segment);
        if (ValidTerritoryIndex(owner)) owned[owner].push_back(frontier.segment);
    }

    territoryMeshes_.resize(owned.size());
    // With 3 territories there are 4 lists: indices 0 to 2 are territories, and index 3 fails the
    // check and becomes the shared mesh.
    for (int index = 0; index < engine::countOf(owned); ++index) {
        TerritoryMesh& mesh = territoryMeshes_[index];
        mesh.territoryIndex = ValidTerritoryIndex(index) ? index : kSharedFrontier;
        // The index is written before this skip because a slot can change its role when the number
        // of territories changes. The comparison sees edges only, so a full redraw traces
        // everything again.
        if (pending_.isIncremental() && mesh.edges == owned[index]) continue;
        mesh.edges = std::move(owned[index]);
        mesh.points = traceEdges(mesh.edges);
    }
}

bool Cellmosaic::isFrontierShown(const Geom::Segment& edge) const {
    // A shared edge has no owner and passes the first test. An edge on the outer border must also
    // pass the second.
    const Territory* owner = territoryAt(edge.territoryIndex);
    return (!owner || owner->borderVisible) && (!edge.border || showTerritoriesOuterBorders());
}

void Cellmosaic::DrawTerritoryFrontiers() {
    DestroyTerritoryLayer();
    if (territories.empty()) return;
    layers_.territoryLayer = createLineObject(TERRITORIES_LAYER_NAME, object());
    for (const TerritoryMesh& mesh : territoryMeshes_) {
        if (mesh.points.empty()) continue;
        const Territory* territory = territoryAt(mesh.territoryIndex);
        DrawTerritoryFrontier(mesh.points,
                              territory ? frontierMaterial(*territory) : materials_.territoriesDisputedMat(),
                              layers_.territoryLayer, frontierFormat());
    }
    layers_.territoryLayer->setActive(showTerritories());
    UpdateMaterialThickness();
}

void Cellmosaic::DestroyTerritoryLayer() {
    if (layers_.territoryLayer) layers_.territoryLayer->destroyNow();
}

Ref<Object> Cellmosaic::DrawTerritoryFrontier(const LinePoints& points, const MaterialPtr& material,
                                              Ref<Object> parent, LineFormat format) {
    const Ref<Object> frontier = createLineObject("Territory Frontier", parent);
    drawLines(frontier, points, format, material, sortingOrder());
    return frontier;
}

void Cellmosaic::DrawInteriorTerritoryFrontiers() {
    TerritoryHideInteriorBorders();
    for (int index = 0; index < engine::countOf(territories); ++index)
        TerritoryDrawInteriorBorder(index, territoryInteriorBorderPadding(),
                                    territoryInteriorBorderThickness());
}

MaterialPtr Cellmosaic::frontierMaterial(const Territory& territory) {
    // Clear stands for no colour of its own, so such a territory shares the common material.
    if (territory.frontierColor == engine::colors::kClear) return materials_.territoriesMat();
    return materials_.GetFrontierColorMaterial(territory.frontierColor);
}

// The tracer refers to the settings and its callback captures this grid, so it must not outlive
// the grid.
LineTracer Cellmosaic::lineTracer() const {
    return {settings_, ground(), [this](Vec2 point) { return normalOffsetAt(point); }};
}

LinePoints Cellmosaic::traceEdges(const Geom::SegmentList& edges) const {
    LineTracer tracer = lineTracer();
    for (const Geom::SegmentPtr& edge : edges) tracer.add(*edge);
    return clampToAltitudes(std::move(tracer.points));
}

LinePoints Cellmosaic::clampToAltitudes(LinePoints points) const {
    for (Vec3& point : points) point.z = clampToAltitudes(point.z);
    return points;
}

Ref<Object> Cellmosaic::createLineObject(const char* name, Ref<Object> parent) {
    const Ref<Object> made = Object::create(name, parent);
    // Only direct children of the grid's object are marked here. A frontier made below a layer is
    // not.
    if (parent == object()) disposalManager_.MarkForDisposal(made);
    placeLineObject(*made);
    return made;
}

void Cellmosaic::placeLineObject(Object& lines) const {
    lines.layer = object()->layer;
    // Negative z is towards the viewer: a multiplier of 2 puts the lines at z = -0.002.
    lines.setLocalPosition({0, 0, -kLineLift * gridMinElevationMultiplier()});
}

} // namespace Mosa
