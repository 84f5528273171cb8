/*
 * Makes the rolling ground that the terrain samples share, lays a grid over it and later swaps in
 * new heights. A sample calls addLandscape, passes the terrain to addGridOn, and can then work
 * through the grid alone, since noiseHeights and reshapeTerrain reach the terrain from it. Each
 * height field is filled by squareOf from a function of row and column.
 */
#include "grid/samples/terrain/landscape.h"

#include "engine/core/game_time.h"
#include "engine/terrain/terrain_collider.h"
#include "grid/samples/stage/pictures.h"

namespace samples {
namespace {

constexpr int kResolution = 129;
constexpr float kSamplesPerHill = 28;

/// `heightAt` is given a row and a column.
HeightMap squareOf(int side, const std::function<float(Vec2)>& heightAt) {
    HeightMap heights(side, side);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) heights(row, column) = heightAt({row, column});
    }
    return heights;
}

// Works only for a grid whose terrain object carries a Terrain, which addGridOn arranges.
Terrain& terrainOf(const Cellmosaic& grid) {
    return *grid.terrainObject()->get<Terrain>();
}

} // namespace

Ref<Terrain> addLandscape(Vec3 size) {
    const auto data = std::make_shared<TerrainData>(kResolution, size);
    data->setHeights(0, 0, squareOf(kResolution, [](Vec2 at) { return perlinNoise(at / kSamplesPerHill); }));
    const MaterialPtr grass = Material::create("lit");
    grass->setMainTexture(paintMottled(Color::hex(0x5f9448), Color::hex(0xa9c56c), {9, 9}));

    const Ref<Object> ground = Object::create("Terrain");
    const Ref<Terrain> terrain = ground->add<Terrain>(data, grass);
    ground->add<TerrainCollider>();
    return terrain;
}

Ref<Cellmosaic> addGridOn(Ref<Terrain> terrain, GridSettings settings) {
    settings.terrainObject = terrain->object();
    settings.overlayMode = OVERLAY_MODE::Ground;
    return Cellmosaic::create(std::move(settings));
}

HeightMap noiseHeights(const Cellmosaic& grid, float steepness, float strength) {
    const int side = terrainOf(grid).data().heightmapResolution();
    const auto period = static_cast<float>(side);
    const auto time = static_cast<float>(gameTime().now);
    return squareOf(side, [&](Vec2 at) {
        // The modulo and division bring both noise coordinates into the range from 0 up to 1. With
        // 129 samples, steepness 2 and time 0, row 100 gives 200 mod 129 = 71, so the noise is
        // read at 71/129, about 0.55.
        return perlinNoise(glm::mod((time + at) * steepness, period) / period) * strength;
    });
}

void reshapeTerrain(Cellmosaic& grid, HeightMap heights) {
    Terrain& terrain = terrainOf(grid);
    terrain.heightmapMaximumLOD = 0;
    terrain.data().setHeights(0, 0, std::move(heights));
    // Comes after setHeights, so that the grid is generated on the new ground and not on the old.
    grid.GenerateMap(false, false);
}

} // namespace samples
