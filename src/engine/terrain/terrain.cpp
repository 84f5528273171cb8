/*
 * Places a shared height field in the world. Queries are made relative to the object's position
 * and passed to the data as shares of its size, while drawing uses a mesh that is kept until the
 * data's revision or the level of detail changes.
 */
#include "engine/terrain/terrain.h"

#include <stdexcept>

namespace engine {

Terrain::Terrain(std::shared_ptr<TerrainData> data, MaterialPtr look) : data_(std::move(data)) {
    // The other methods use the data without checking it.
    if (!data_) throw std::invalid_argument("a terrain needs heights");
    material = look ? std::move(look) : Material::create("lit");
}

Bounds Terrain::bounds() const {
    const Vec3 corner = object()->position();
    return {data_->bounds().min + corner, data_->bounds().max + corner};
}

float Terrain::sampleHeight(Vec3 worldPosition) const {
    const Vec2 place = placeOf(worldPosition);
    return data_->interpolatedHeight(place.x, place.y);
}

Vec3 Terrain::sampleNormal(Vec3 worldPosition) const {
    const Vec2 place = placeOf(worldPosition);
    return data_->interpolatedNormal(place.x, place.y);
}

// With the corner at x 50 and a width of 200, world x 100 gives 0.25. The height of the position
// plays no part.
Vec2 Terrain::placeOf(Vec3 worldPosition) const {
    const Vec3 fromCorner = worldPosition - object()->position();
    return {fromCorner.x / data_->size().x, fromCorner.z / data_->size().z};
}

Ref<Object> Terrain::foliage() {
    if (!foliage_) foliage_ = Object::create("Foliage", object());
    return foliage_;
}

const Mesh* Terrain::shape(Vec3 /*viewDirection*/) {
    if (!drawHeightmap) return nullptr;
    // A rebuild destroys the old mesh, and with it any pointer returned earlier.
    if (!mesh_ || meshRevision_ != data_->revision() || meshLevel_ != heightmapMaximumLOD) {
        mesh_ = std::make_unique<Mesh>(data_->mesh(heightmapMaximumLOD));
        meshRevision_ = data_->revision();
        meshLevel_ = heightmapMaximumLOD;
    }
    return mesh_.get();
}

} // namespace engine
