/*
 * Builds a flat quad with a tiling noise texture for the fog material, and scales its object so
 * that the quad's middle covers the map.
 */
#include "worldmap/fog/fog_plane.h"

#include <glm/gtc/noise.hpp>

namespace vell {
namespace {

/// The side of the map on an unscaled sheet.
constexpr float kMapSide = 10;
/// The sheet's side, in maps.
constexpr float kOverhang = 5;

std::shared_ptr<Mesh> sheet() {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
        // With 5 maps to a side, the corners lie at ±2.5 maps, which is ±25 units, while the uvs
        // run from -2 to 3. The map itself thus takes the uvs from 0 to 1.
        const Vec2 inMaps = corner * kOverhang / 2.0f;
        vertices.emplace_back(inMaps.x * kMapSide, 0, inMaps.y * kMapSide);
        uvs.push_back(inMaps + 0.5f);
    }
    const auto mesh = std::make_shared<Mesh>(std::move(vertices), std::vector{0, 1, 2, 0, 2, 3});
    mesh->setUvs(std::move(uvs));
    return mesh;
}

/// Grey noise around one half, which tiles.
Bitmap paintClouds() {
    constexpr int kSide = 128;
    constexpr float kOctaves[] = {4, 8, 16, 32};
    // Dividing by the wave count halves the strength from octave to octave: 0.5, 0.25, 0.125 and
    // 0.0625.
    constexpr float kStrength = 2;
    Bitmap clouds({kSide, kSide});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            float grey = 0.5f;
            for (const float waves : kOctaves)
                grey += kStrength / waves * glm::perlin(Vec2{x, y} * (waves / kSide), Vec2{waves});
            clouds.at(x, y) = toRgba8({grey, grey, grey});
        }
    }
    return clouds;
}

} // namespace

Ref<MeshRenderer> addFogPlane(Ref<Object> plane, Vec2 mapSize, Color cloudColor) {
    // Painted once and kept, while each call makes its own texture from it.
    static const Bitmap kClouds = paintClouds();
    const auto clouds = std::make_shared<Texture>(kClouds);
    clouds->wrap = TextureWrap::Repeat;
    const MaterialPtr material = Material::create("FogOfWar/Plane");
    material->setTexture("_Clouds", clouds);
    material->setColor("_CloudColor", cloudColor);
    fitFogPlane(plane, mapSize);
    return plane->add<MeshRenderer>(sheet(), material);
}

void fitFogPlane(Ref<Object> plane, Vec2 mapSize) {
    // A map 20 wide gives a scale of 2.
    plane->setLocalScale({mapSize.x / kMapSide, 1, mapSize.y / kMapSide});
}

} // namespace vell
