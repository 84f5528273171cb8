#pragma once

#include "engine/terrain/terrain.h"
#include "grid/grid_test.h"

#include <functional>

namespace Mosa::test {

/// A terrain of 65 x 65 samples whose height, from 0 to 1, is a function of the place on it.
inline Ref<engine::Terrain> makeTerrain(Vec3 size, const std::function<float(Vec2)>& heightAt) {
    constexpr int kLast = 64;
    HeightMap heights(kLast + 1, kLast + 1);
    for (int row = 0; row <= kLast; ++row) {
        for (int column = 0; column <= kLast; ++column)
            heights(row, column) = heightAt(Vec2{column, row} / float{kLast});
    }
    const auto data = std::make_shared<engine::TerrainData>(kLast + 1, size);
    data->setHeights(0, 0, heights);
    return Object::create("Terrain")->add<engine::Terrain>(data);
}

inline std::vector<Ref<engine::MeshRenderer>> renderersOf(Ref<Object> object) {
    return object ? object->getAllInChildren<engine::MeshRenderer>()
                  : std::vector<Ref<engine::MeshRenderer>>{};
}

/// Those of all meshes at and under the object.
inline std::vector<Vec3> verticesOf(Ref<Object> object) {
    std::vector<Vec3> vertices;
    for (const auto renderer : renderersOf(object))
        vertices.insert(vertices.end(), renderer->mesh->vertices().begin(), renderer->mesh->vertices().end());
    return vertices;
}

/// A colour map with a texel for each letter, top row first. Territories are numbered from the bottom left.
inline TexturePtr colorMap(const std::vector<std::string>& rows) {
    const auto map = std::make_shared<engine::Texture>(engine::Vec2i{countOf(rows[0]), countOf(rows)});
    for (int y = 0; y < map->height(); ++y) {
        for (int x = 0; x < map->width(); ++x) {
            const char letter = rows[rows.size() - 1 - y][x];
            map->setPixel(x, y, letter == '.' ? kBlack : Color::hex(0x0000ff | (letter - 'a') << 20));
        }
    }
    return map;
}

class TerritoryTest : public GridTest {
protected:
    /// Boxes, one for each letter. A dot is the neutral colour.
    Cellmosaic& makeMap(const std::vector<std::string>& rows) {
        makeGrid(boxes(countOf(rows), countOf(rows[0])))
            .CreateTerritories(colorMap(rows), kBlack.withAlpha(0));
        return *grid;
    }

    Ref<Object> layer(const char* name) const { return grid->object()->findChild(name); }
    int piecesIn(const char* name) const { return countOf(verticesOf(layer(name))) / 2; }

    /// In cells, smallest first.
    std::vector<int> regionAreas(int territoryIndex) const {
        std::vector<int> areas;
        for (const auto& region : grid->territories.at(territoryIndex)->regions)
            areas.push_back(static_cast<int>(std::lround(signedArea(region->points) * grid->cellCount())));
        std::ranges::sort(areas);
        return areas;
    }

    std::vector<int> owners() const {
        std::vector<int> indices;
        for (int cell = 0; cell < countOf(grid->cells); ++cell)
            indices.push_back(grid->CellGetTerritoryIndex(cell));
        return indices;
    }
};

} // namespace Mosa::test
