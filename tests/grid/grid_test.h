/*
 * Supplies grid tests with ready-made settings, small geometry and texture helpers, and a fixture
 * that holds a camera and at most one grid at a time. Tests pick a lattice, adjust its settings,
 * pass them to the fixture and then look at the surfaces by cell index.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "grid/cellmosaic.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Mosa::test {

using namespace engine::colors;
using engine::countOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

/// Just cells: no borders and no territories.
inline GridSettings bare(GRID_TOPOLOGY topology, int rows = 8, int columns = 8) {
    GridSettings settings;
    settings.gridTopology = topology;
    settings.rowCount = rows;
    settings.columnCount = columns;
    // Kept equal to rows times columns, so the cell count agrees with the lattice.
    settings.numCells = rows * columns;
    settings.numTerritories = 0;
    settings.showCells = false;
    return settings;
}

inline GridSettings boxes(int rows = 8, int columns = 8) {
    return bare(GRID_TOPOLOGY::Box, rows, columns);
}

inline GridSettings hexagons(bool pointy, bool even = false, int rows = 5, int columns = 6) {
    GridSettings settings = bare(GRID_TOPOLOGY::Hexagonal, rows, columns);
    settings.pointyTopHexagons = pointy;
    settings.evenLayout = even;
    return settings;
}

/// Boxes, and hexagons in both orientations and parities.
inline std::vector<GridSettings> everyLattice() {
    return {boxes(5, 6), hexagons(false, false), hexagons(false, true), hexagons(true, false),
            hexagons(true, true)};
}

/// Positive for a ring that runs counter-clockwise.
template <class Ring>
double signedArea(const Ring& ring) {
    // Adds cross products of neighbouring corners, the last one joined to the first. The corners
    // (0, 0), (1, 0), (0, 1) give 0.5. Widening before the multiplication keeps float rounding out
    // of the products.
    double twice = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const auto &a = ring[i], &b = ring[(i + 1) % ring.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return twice / 2;
}

// One pixel high and as wide as the row is long.
inline TexturePtr textureOf(std::vector<Color> row) {
    return engine::Texture::fromPixels({countOf(row), 1}, row);
}

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-4f;
}

/// An engine with a camera ten units before the origin, which sees ten units from bottom to top.
class GridTest : public engine::test::EngineTest {
protected:
    // The camera member is initialised before this body runs, and after the engine base class.
    GridTest() { camera->object()->setPosition({0, 0, -10}); }

    /// In place of the last one.
    Cellmosaic& makeGrid(GridSettings settings) {
        // The old grid goes at once rather than at the end of a frame, so two never overlap.
        // References returned earlier are dead from here on.
        if (grid) grid->object()->destroyNow();
        grid = Cellmosaic::create(std::move(settings));
        return *grid;
    }

    // Surfaces are found by name: cell 3 has the child "10000003". A cell without such a child
    // gives null.
    Ref<engine::MeshRenderer> surfaceOf(int cellIndex) const {
        const Ref<Object> surface = grid->object()->findChild(std::to_string(10'000'000 + cellIndex));
        return surface ? surface->get<engine::MeshRenderer>() : nullptr;
    }

    // False both for a missing surface and for one that exists but is inactive.
    bool showsSurface(int cellIndex) const {
        return surfaceOf(cellIndex) && surfaceOf(cellIndex)->isActive();
    }

    Ref<engine::Camera> camera = Object::create("Camera")->add<engine::Camera>();
    Ref<Cellmosaic> grid;
};

} // namespace Mosa::test
