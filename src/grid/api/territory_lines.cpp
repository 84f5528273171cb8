/*
 * Draws extra lines for a single territory, either along the frontier it shares with others or as
 * a padded border that follows a region's outline. Both ways collect line points, set up a private
 * copy of a shared material and end in drawCustomFrontier. That method keeps the lines under one
 * common layer and replaces the territory's previous line, so a territory has one custom line at a
 * time, of either kind. The setters for border visibility and frontier colour act on the ordinary
 * lines.
 */
#include "grid/cellmosaic.h"

#include "engine/render/material.h"
#include "grid/look/shader_params.h"

namespace Mosa {
namespace {

using engine::colors::kClear;

/// Of the fill colour, for the far side of an interior border.
constexpr float kSecondColorBrightness = 0.5f;

/// A custom frontier is drawn before the ordinary one, which the mark keeps from covering it.
void markInStencil(engine::Material& material) {
    // With NotEqual and Replace together, the first fragment on a pixel passes and writes the
    // mark, and a later one with the same mark fails. Overlapping pieces of a line therefore don't
    // blend twice.
    constexpr int kCustomFrontierMark = 16;
    material.setInt(ShaderParams::StencilRef, kCustomFrontierMark);
    material.setInt(ShaderParams::StencilComp, static_cast<int>(engine::Compare::NotEqual));
    material.setInt(ShaderParams::StencilOp, static_cast<int>(engine::StencilOp::Replace));
}

bool isDisputedBy(const Geom::Segment& edge, int territoryIndex) {
    return edge.disputingTerritory1Index == territoryIndex || edge.disputingTerritory2Index == territoryIndex;
}

// Gives two points for each edge, as separate segments and not as a strip. A ring of 4 gives 8
// points, for the edges 0-1, 1-2, 2-3 and 3-0.
LinePoints closedLine(const Geom::TriangulationRing& ring) {
    LinePoints points;
    points.reserve(2 * ring.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // The remainder joins the last point to the first. The shift that triangulation works with
        // is taken out again, and z changes sign.
        for (const Geom::TriangulationPoint& end : {ring[i], ring[(i + 1) % ring.size()]})
            points.emplace_back(end.Offset(-kTriangulationShift, -kTriangulationShift).vector2(), -end.z);
    }
    return points;
}

} // namespace

void Cellmosaic::TerritorySetBorderVisible(int territoryIndex, bool visible) {
    if (Territory* territory = territoryAt(territoryIndex)) territory->borderVisible = visible;
}

void Cellmosaic::TerritorySetFrontierColor(int territoryIndex, Color color) {
    Territory* territory = territoryAt(territoryIndex);
    // The exchange stores the new colour and yields the old one, so the frontiers are redrawn only
    // when the colour differs.
    if (territory && std::exchange(territory->frontierColor, color) != color) DrawTerritoryFrontiers();
}

// An adjacent index of -1 takes the frontier with any territory. Null comes back if the territory
// is unknown or no shown edge matches.
Ref<Object> Cellmosaic::TerritoryDrawFrontier(TerritoryId territory, int adjacentTerritoryIndex,
                                              const MaterialPtr& material, Color color) {
    const int index = TerritoryGetIndex(territory);
    if (index < 0) return nullptr;
    Geom::SegmentList edges;
    for (const Frontier& frontier : territoryFrontiers_) {
        const Geom::Segment& edge = *frontier.segment;
        const bool faces = adjacentTerritoryIndex == -1 || isDisputedBy(edge, adjacentTerritoryIndex);
        // Both tests are needed: the edge must belong to this territory as well as to the chosen
        // neighbour, or a border between that neighbour and a third territory would be drawn too.
        if (faces && isDisputedBy(edge, index) && isFrontierShown(edge)) edges.push_back(frontier.segment);
    }
    if (edges.empty()) return nullptr;

    Territory& drawn = *territories[index];
    const MaterialPtr shared = material ? material : frontierMaterial(drawn);
    // Has to run before the clone, which copies the material as it is now and gets no later
    // updates.
    UpdateMaterialThickness();
    // The queue, stencil and colour set below belong to this line alone; on the shared material
    // they would alter the other frontiers.
    const MaterialPtr own = shared->clone();
    --own->renderQueue;
    markInStencil(*own);
    // A clear colour means that none was given, so the material keeps its own.
    if (color != kClear) own->setColor(color);
    return drawCustomFrontier(drawn, traceEdges(edges), own, frontierFormat());
}

Ref<Object> Cellmosaic::TerritoryDrawInteriorBorder(TerritoryId territory, float padding, float thickness,
                                                    Color color, Color secondColor, int regionIndex,
                                                    float animationSpeed) {
    const int index = TerritoryGetIndex(territory);
    const Region* region = regionAt({index, regionIndex});
    // A missing region and an outline that yields no polygon at this padding both end in null.
    const auto polygon = region ? GetPolygon(*region, outlineSettings(*region, padding)) : std::nullopt;
    if (!polygon) return nullptr;

    Territory& drawn = *territories[index];
    const Color fill = drawn.fillColor;
    const MaterialPtr own = materials_.territoriesThickHackMat->clone();
    own->setColor(color == kClear ? fill : color);
    // Halving the fill also halves its alpha, so the alpha is put back: (0.8, 0.4, 0.2, 1) becomes
    // (0.4, 0.2, 0.1, 1).
    own->setColor(ShaderParams::TerritorySecondColor,
                  secondColor == kClear ? (fill * kSecondColorBrightness).withAlpha(fill.a) : secondColor);
    own->setFloat(ShaderParams::TerritoryAnimationSpeed, animationSpeed);
    own->setKeyword(ShaderParams::SKW_GRADIENT, true);
    // One place later in the queue than the material it was cloned from, where a custom frontier
    // goes one earlier.
    ++own->renderQueue;
    GridMaterials::UpdateMaterialTerritoryThickness(*own, thickness, object()->worldScale().x);

    const Ref<Object> border =
        drawCustomFrontier(drawn, clampToAltitudes(closedLine(polygon->outline)), own, kInteriorBorderLines);
    layers_.territoryInteriorBorderLayer->setActive(true);
    return border;
}

void Cellmosaic::TerritoryHideInteriorBorders() {
    // Lines from TerritoryDrawFrontier hang under the same layer and go with it.
    if (layers_.territoryInteriorBorderLayer) layers_.territoryInteriorBorderLayer->destroyNow();
}

Ref<Object> Cellmosaic::drawCustomFrontier(Territory& territory, const LinePoints& points,
                                           const MaterialPtr& material, LineFormat format) {
    Ref<Object>& layer = layers_.territoryInteriorBorderLayer;
    // The layer is made on first use. It is held by reference, so the new object is stored for
    // later calls.
    if (!layer) layer = createLineObject(TERRITORIES_CUSTOM_FRONTIERS_ROOT, object());
    placeLineObject(*layer);
    // The old line must go before its handle is overwritten, or it would stay in the scene with
    // nothing here to remove it.
    if (territory.customFrontiersSceneObject) territory.customFrontiersSceneObject->destroyNow();
    territory.customFrontiersSceneObject = DrawTerritoryFrontier(points, material, layer, format);
    return territory.customFrontiersSceneObject;
}

} // namespace Mosa
