#pragma once

#include "grid/types.h"

#include <functional>
#include <unordered_map>

namespace Mosa {

class Region;

/// What a surface's texture coordinates were made from.
struct SurfaceUvs {
    TextureMapping mapping;
    /// The grid-local rectangle that the texture spans.
    Rect area;

    bool operator==(const SurfaceUvs&) const = default;
};

/// A grid's surface objects by key. A surface that was destroyed elsewhere counts as absent.
class SurfaceCache {
public:
    static int GetCacheIndexForCellRegion(int cellIndex) { return kFirstCellKey + cellIndex; }
    static int GetCacheIndexForTerritoryRegion(int territoryIndex, int regionIndex) {
        return territoryIndex * kKeysPerTerritory + regionIndex;
    }
    static bool isCellKey(int key) { return key >= kFirstCellKey; }

    /// Shown or hidden; null for none.
    Ref<Object> find(int key) const;
    /// Whether there is a surface, with these texture coordinates.
    bool has(int key, const SurfaceUvs& uvs) const;
    void forEach(const std::function<void(int key, Object& surface)>& visit) const;

    /// The child "Surfaces" of `grid`, made when it is first needed.
    Ref<Object> surfacesLayer(Ref<Object> grid);
    void add(int key, Ref<Object> surface, const SurfaceUvs& uvs);
    /// At once. The region keeps its custom look.
    void destroy(int key);
    void destroyAll();

private:
    static constexpr int kFirstCellKey = 10'000'000;
    static constexpr int kKeysPerTerritory = 10'000;

    struct Entry {
        Ref<Object> surface;
        SurfaceUvs uvs;
    };

    std::unordered_map<int, Entry> entries_;
    Ref<Object> layer_;
};

/// Puts a material on every piece of a region's surface, if it has one.
void ApplyMaterialToSurface(const Region& region, const MaterialPtr& material);
/// The material that the user gave a region; null for none.
MaterialPtr customMaterialOf(const Region& region);
/// The mapping that the region's texture was last given.
TextureMapping customMappingOf(const Region& region);
/// Records a region's look, so that it survives a redraw. The mapping is kept only along with a texture.
void setCustomLook(Region& region, MaterialPtr material, const TextureMapping& mapping);

} // namespace Mosa
