/*
 * Collects the indices of cells that lie in a box, under a collider, within a cone or in a group.
 * Box searches test cell centres in the grid's local space, while the collider search samples
 * points and asks which cell each one hits. Cone searches compare each cell's distance and
 * direction with those of a target cell. Some calls clear the caller's list and others append to
 * it, and the returned count is the length of the whole list.
 */
#include "grid/cellmosaic.h"

#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

namespace Mosa {
namespace {

/// A square of `resolution` x `resolution` points across the base of a box, dropped to height 0.
std::vector<Vec3> ProjectedBasePositions(const engine::BoxCollider& box, int resolution, float padding,
                                         float offset) {
    const Ref<Object> object = box.object();
    const Vec3 size = box.size * object->localScale();
    // Padding is added to the whole side, so half of it falls beyond each edge.
    const Vec3 across = object->right() * (size.x + padding);
    const Vec3 along = object->forward() * (size.z + padding);
    const Vec3 corner = object->position() + box.center - (across + along + object->up() * size.y) / 2.0f +
                        (object->right() + object->forward()) * offset;

    std::vector<Vec3> positions;
    for (int row = 0; row < resolution; ++row) {
        for (int column = 0; column < resolution; ++column) {
            // Samples start on the near edges and stop one step short of the far ones: a
            // resolution of 4 gives shares 0, 0.25, 0.5 and 0.75. The offset shifts the whole
            // square along both axes.
            const Vec2 share = Vec2{column, row} / static_cast<float>(resolution);
            positions.push_back((corner + across * share.x + along * share.y) * Vec3{1, 0, 1});
        }
    }
    return positions;
}

} // namespace

int Cellmosaic::CellGetInArea(const Bounds& worldBounds, std::vector<int>& cellIndices, float padding,
                              bool checkAllVertices) const {
    // All eight corners are converted because a turned grid can make any of them the outermost.
    // The box starts from a real corner rather than from zero, which would stretch it to the
    // grid's origin.
    Bounds local = Bounds::around(object()->toLocal(worldBounds.min), {});
    for (const float x : {worldBounds.min.x, worldBounds.max.x}) {
        for (const float y : {worldBounds.min.y, worldBounds.max.y}) {
            for (const float z : {worldBounds.min.z, worldBounds.max.z})
                local.include(object()->toLocal({x, y, z}));
        }
    }
    return CellGetInArea(Vec2{local.min}, Vec2{local.max}, cellIndices, padding, checkAllVertices);
}

int Cellmosaic::CellGetInArea(Vec2 localStartPos, Vec2 localEndPos, std::vector<int>& cellIndices,
                              float padding, bool checkAllVertices) const {
    // The two corners may come in any order. Negative padding shrinks the area.
    const Vec2 min = glm::min(localStartPos, localEndPos) - padding;
    const Vec2 max = glm::max(localStartPos, localEndPos) + padding;
    const auto isInside = [&](Vec2 p) {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    };

    cellIndices.clear();
    for (const auto& cell : cells) {
        // Removed cells leave empty slots. With checkAllVertices one corner inside is enough, but
        // a cell that surrounds the area with its centre and corners outside is still not found.
        if (cell && (isInside(cell->scaledCenter) ||
                     (checkAllVertices && std::ranges::any_of(cell->region.points, isInside))))
            cellIndices.push_back(cell->index);
    }
    return engine::countOf(cellIndices);
}

// Appends to the list without clearing it. Many samples can hit the same cell, so each index is
// added only if it is not there yet.
int Cellmosaic::CellGetInArea(const engine::BoxCollider& boxCollider, std::vector<int>& cellIndices,
                              int resolution, float padding, float offset) const {
    for (const Vec3 position : ProjectedBasePositions(boxCollider, resolution, padding, offset)) {
        const int index = CellGetIndex(position, true);
        if (index >= 0 && !engine::contains(cellIndices, index)) cellIndices.push_back(index);
    }
    return engine::countOf(cellIndices);
}

int Cellmosaic::GetCellsWithinCone(int cellIndex, int targetCellIndex, float angle,
                                   std::vector<int>& cellIndices) const {
    const Cell* origin = cellAt(cellIndex);
    const Cell* target = cellAt(targetCellIndex);
    if (!origin || !target) return -1;
    const Vec2 axis = target->scaledCenter - origin->scaledCenter;
    // The angle is the full opening, so 60 allows 30 degrees to either side and a least cosine of
    // about 0.87.
    const float leastCosine = std::cos(glm::radians(angle / 2));
    const auto consider = [&](const Cell* cell) {
        // The origin is left out, and its arm of zero length could not be normalised.
        if (!cell || cell == origin) return;
        const Vec2 arm = cell->scaledCenter - origin->scaledCenter;
        if (glm::length(arm) > glm::length(axis)) return;
        // Rounding can push the cosine just below -1, which would lose a cell straight behind the
        // origin in a cone of 360 degrees.
        const float cosine = std::max(glm::dot(glm::normalize(arm), glm::normalize(axis)), -1.0f);
        // The target is accepted outright, since rounding could put it just outside a very narrow
        // cone.
        if (cell == target || cosine >= leastCosine) cellIndices.push_back(cell->index);
    };

    if (!lattice().hasRowsAndColumns()) {
        for (const auto& cell : cells) consider(cell.get());
        return engine::countOf(cellIndices);
    }
    // Limits the search to a square around the origin: a target 3 columns and 4 rows away gives a
    // reach of 5, so at most 11 x 11 cells are looked at.
    const int reach =
        engine::ceilToInt(glm::length(Vec2{target->column - origin->column, target->row - origin->row}));
    for (int row = origin->row - reach; row <= origin->row + reach; ++row) {
        for (int column = origin->column - reach; column <= origin->column + reach; ++column) {
            if (lattice().contains(row, column)) consider(CellGetAtPosition(column, row));
        }
    }
    return engine::countOf(cellIndices);
}

int Cellmosaic::CellGetWithinCone(int cellIndex, Vec2 direction, float maxDistance, float angle,
                                  std::vector<int>& cellIndices) const {
    cellIndices.clear();
    const Cell* origin = cellAt(cellIndex);
    if (!origin) return -1;
    // The direction is not normalised, so its length scales the distance: {2, 0} with 5 looks 10
    // units away. The cell found there then sets the cone's axis and length by its centre.
    const Cell* target = GetCellAtLocalPoint(origin->scaledCenter + direction * maxDistance);
    return GetCellsWithinCone(cellIndex, CellGetIndex(target), angle, cellIndices);
}

// Appends, so the count includes whatever the list already held.
int Cellmosaic::CellGetFromGroup(int group, std::vector<int>& indices) const {
    for (const auto& cell : cells) {
        if (cell && cell->group == group) indices.push_back(cell->index);
    }
    return engine::countOf(indices);
}

int Cellmosaic::CellGetFromGroup(int group, std::span<int> indices) const {
    int count = 0;
    for (const auto& cell : cells) {
        // Checked before writing, so a full or empty span is never overrun. Further matches are
        // dropped, and the count covers only what was written.
        if (count == engine::countOf(indices)) break;
        if (cell && cell->group == group) indices[count++] = cell->index;
    }
    return count;
}

} // namespace Mosa
