/*
 * Paints textures from Perlin noise and puts them on quads. `paint` asks a function for the colour
 * of each pixel; the world map turns noise into altitudes and looks these up in a table of colour
 * bands, while the mottled picture blends two colours by the noise directly.
 */
#include "grid/samples/stage/pictures.h"

#include "engine/render/mesh_renderer.h"

#include <stb_perlin.h>

#include <array>

namespace samples {
namespace {

/// Ground up to `altitude` shades from the band below to `color`.
struct Band {
    float altitude;
    Color color;
};

// Altitudes must rise strictly: the lookup stops at the first band above the given altitude and
// divides by the gap to the one below.
constexpr std::array kBands{
    Band{-0.50f, Color::hex(0x14345c)}, Band{-0.02f, Color::hex(0x3f8fbf)}, Band{0.00f, Color::hex(0xe3d49a)},
    Band{0.07f, Color::hex(0x7fb356)},  Band{0.25f, Color::hex(0x3c7440)},  Band{0.40f, Color::hex(0x85735c)},
    Band{0.55f, Color::hex(0xf6f4ee)},
};

// An altitude of 0.16 lies between the bands at 0.07 and 0.25, so it gets 0.09 / 0.18, half of
// each colour. From 0.55 up the last colour holds.
Color colorAtAltitude(float altitude) {
    for (std::size_t i = 1; i < kBands.size(); ++i) {
        const Band &below = kBands[i - 1], &band = kBands[i];
        if (altitude < band.altitude)
            return blend(below.color, band.color,
                         (altitude - below.altitude) / (band.altitude - below.altitude));
    }
    return kBands.back().color;
}

/// From about -1 to 1, with finer and finer detail.
float roughNoise(Vec2 at) {
    constexpr int kOctaves = 5;
    return stb_perlin_fbm_noise3(at.x, at.y, 0.5f, 2, 0.5f, kOctaves);
}

/// `colorAt` is asked for places from 0 to 1.
TexturePtr paint(Vec2i size, const std::function<Color(Vec2)>& colorAt) {
    Bitmap picture(size);
    for (int y = 0; y < size.y; ++y) {
        // Column 256 of 512 gives 0.5 and the last gives 511/512, so 1 itself is not reached.
        for (int x = 0; x < size.x; ++x) picture.at(x, y) = toRgba8(colorAt(Vec2{x, y} / Vec2{size}));
    }
    return std::make_shared<Texture>(std::move(picture));
}

} // namespace

float perlinNoise(Vec2 at) {
    return 0.5f + 0.5f * stb_perlin_noise3(at.x, at.y, 0, 0, 0, 0);
}

TexturePtr paintWorldMap() {
    return paint({512, 288}, [](Vec2 at) {
        const Vec2 fromMiddle = at * 2.0f - 1.0f;
        // The lift falls from 0.2 in the middle to -0.15 halfway along an edge and -0.5 in a
        // corner, which sinks the rim below the sea.
        const float lift = 0.2f - 0.35f * glm::dot(fromMiddle, fromMiddle);
        return colorAtAltitude(0.7f * roughNoise(at * Vec2{5.3f, 3}) + lift);
    });
}

TexturePtr paintMottled(Color dark, Color light, Vec2 patches) {
    return paint({128, 128}, [&](Vec2 at) { return blend(dark, light, 0.5f + roughNoise(at * patches)); });
}

Ref<Object> addPicture(std::string name, const TexturePtr& texture, Vec3 position, Vec2 size) {
    const Ref<Object> quad = Object::create(std::move(name));
    quad->add<MeshRenderer>(Mesh::quad(), Material::create("unlit"))->material->setMainTexture(texture);
    quad->setPosition(position);
    quad->setLocalScale({size, 1});
    return quad;
}

} // namespace samples
