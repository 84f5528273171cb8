/*
 * Keeps track of which surface object belongs to which key, and reads and writes the look that a
 * region keeps apart from that object. Surfaces may be destroyed elsewhere, so lookups test the
 * reference and not just the entry. Cells and territory regions share one map by means of key
 * ranges: cell 7 is 10,000,007 and region 3 of territory 2 is 20,003.
 */
#include "grid/look/surface_cache.h"

#include "engine/render/mesh_renderer.h"
#include "grid/region.h"
#include "grid/region_surface.h"

namespace Mosa {

Ref<Object> SurfaceCache::find(int key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : found->second.surface;
}

bool SurfaceCache::has(int key, const SurfaceUvs& uvs) const {
    return find(key) && entries_.at(key).uvs == uvs;
}

// `visit` must not add or remove entries, since the map is being walked.
void SurfaceCache::forEach(const std::function<void(int key, Object& surface)>& visit) const {
    for (const auto& [key, entry] : entries_) {
        if (entry.surface) visit(key, *entry.surface);
    }
}

Ref<Object> SurfaceCache::surfacesLayer(Ref<Object> grid) {
    if (!layer_) {
        layer_ = Object::create("Surfaces", grid);
        layer_->layer = grid->layer;
    }
    return layer_;
}

void SurfaceCache::add(int key, Ref<Object> surface, const SurfaceUvs& uvs) {
    // Overwrites without destroying, so an earlier surface of this key has to be destroyed first,
    // as `GenerateRegionSurface` does.
    entries_[key] = {surface, uvs};
}

void SurfaceCache::destroy(int key) {
    if (const Ref<Object> surface = find(key)) surface->destroyNow();
    entries_.erase(key);
}

void SurfaceCache::destroyAll() {
    // Together with their layer is quickest; what is left then, the user has moved elsewhere.
    if (layer_) layer_->destroyNow();
    forEach([](int, Object& surface) { surface.destroyNow(); });
    entries_.clear();
}

void ApplyMaterialToSurface(const Region& region, const MaterialPtr& material) {
    const RegionSurface* surface = region.findSurface();
    if (!surface || !surface->renderer) return;
    surface->renderer->material = material;
    for (const auto piece : surface->childrenSurfaces) {
        if (piece) piece->material = material;
    }
}

MaterialPtr customMaterialOf(const Region& region) {
    return region.findSurface() ? region.findSurface()->customMaterial : nullptr;
}

TextureMapping customMappingOf(const Region& region) {
    const RegionLook* look = region.findSurface();
    // A horizontal scale of 0 counts as no recorded mapping, and the default one is returned.
    if (!look || look->customTextureScale.x == 0) return {};
    return {look->customTextureScale, look->customTextureOffset, look->customTextureRotation,
            look->customRotateInLocalSpace};
}

void setCustomLook(Region& region, MaterialPtr material, const TextureMapping& mapping) {
    // `look` refers only to the look part of the surface, so assigning all of it leaves the
    // renderer and the pieces alone. Without a texture the earlier mapping stays.
    RegionLook& look = region.surface();
    if (material && material->mainTexture())
        look = {std::move(material), mapping.scale, mapping.offset, mapping.rotation,
                mapping.rotateInLocalSpace};
    else
        look.customMaterial = std::move(material);
}

} // namespace Mosa
