/*
 * Chooses the kind of ground for an object: an engine terrain on the object itself comes before
 * meshes, and an object with neither yields null.
 */
#include "grid/terrain/terrain_wrapper.h"

#include "engine/terrain/terrain.h"
#include "grid/terrain/engine_terrain_wrapper.h"
#include "grid/terrain/mesh_terrain_wrapper.h"

namespace Mosa::TerrainWrapperProvider {

std::unique_ptr<ITerrainWrapper> GetTerrainWrapper(Ref<Object> terrainObject, std::string prefix,
                                                   LayerMask layerMask, bool searchGlobal, int heightmapWidth,
                                                   int heightmapHeight) {
    // This also turns away a null object, which the next line would dereference. The suitable
    // object may be a child, but the wrapper is built on `terrainObject` itself.
    if (!GetSuitableTerrain(terrainObject)) return nullptr;
    if (const auto terrain = terrainObject->get<engine::Terrain>())
        return std::make_unique<EngineTerrainWrapper>(terrain);
    return std::make_unique<MeshTerrainWrapper>(terrainObject, std::move(prefix), layerMask, searchGlobal,
                                                heightmapWidth, heightmapHeight);
}

Ref<Object> GetSuitableTerrain(Ref<Object> root) {
    if (!root || root->get<engine::Terrain>()) return root;
    const auto renderers = MeshTerrainWrapper::renderersUnder(root);
    // Gathering adds a parent before its children, so the root wins if it draws a mesh.
    return renderers.empty() ? nullptr : renderers.front()->object();
}

} // namespace Mosa::TerrainWrapperProvider
