/*
 * Shows, hides, scales, exports and animates the surfaces of territory regions. Showing runs
 * through one toggle, which finishes pending work, finds the region, picks a material and passes
 * both to `showRegionSurface` with the region's cache key. Hiding, scaling and fetching look the
 * surface up again in `surfaces_` by that key, while export reads it from the region. Work that
 * was put off is done before a region is looked up, because it can rebuild what the lookup would
 * return.
 */
#include "grid/cellmosaic.h"

#include "engine/render/mesh_renderer.h"
#include "grid/region_surface.h"

namespace Mosa {
namespace {

int keyOf(int territoryIndex, int regionIndex) {
    return SurfaceCache::GetCacheIndexForTerritoryRegion(territoryIndex, regionIndex);
}

// The mesh is copied by value, so the new object does not change when the region's surface is
// rebuilt. The material is a fresh lit one, so the region's colour and texture do not carry over.
void addLitCopy(Object& object, const engine::MeshRenderer& piece) {
    object.layer = piece.object()->layer;
    object.add<engine::MeshRenderer>(std::make_shared<engine::Mesh>(*piece.mesh),
                                     engine::Material::create("lit"));
}

} // namespace

Ref<Object> Cellmosaic::TerritoryToggleRegionSurface(TerritoryId territory, bool visible, Color color,
                                                     bool refreshGeometry, const TexturePtr& texture,
                                                     const TextureMapping& mapping, bool overlay,
                                                     int regionIndex) {
    // A territory given by pointer is turned into an index before the pending work runs, since
    // regenerating the map would end that object's life.
    const int index = territory.territory ? TerritoryGetIndex(territory) : territory.index;
    if (pending_.needGenerateMap || pending_.issueRedraw != RedrawType::None) CheckGridChanges();
    Region* region = regionAt({index, regionIndex});
    if (!region) return nullptr;
    if (!visible) {
        TerritoryHideRegionSurface(index, regionIndex);
        return nullptr;
    }
    const MaterialPtr material =
        materials_.GetColoredTexturedMaterialForTerritory(*region, color, texture, overlay);
    return showRegionSurface(*region, keyOf(index, regionIndex), material, mapping, refreshGeometry);
}

Ref<Object> Cellmosaic::TerritoryToggleRegionSurface(TerritoryId territory, bool visible, Color color,
                                                     bool refreshGeometry, int regionIndex) {
    // An integer in fifth place selects this form, which lets a caller name a region without
    // giving a texture and a mapping.
    return TerritoryToggleRegionSurface(territory, visible, color, refreshGeometry, nullptr, {}, false,
                                        regionIndex);
}

void Cellmosaic::TerritoryHideRegionSurface(int territoryIndex, int regionIndex) {
    // Has to come first: a redraw that was put off could show the surface again after it had been
    // hidden.
    finishPainting();
    Region* region = regionAt({territoryIndex, regionIndex});
    if (!region) return;
    const Ref<Object> surface = surfaces_.find(keyOf(territoryIndex, regionIndex));
    // The highlight may be using this very object, so it then stays active. The region loses its
    // custom material either way.
    if (surface && surface != highlightedObj()) surface->setActive(false);
    region->ClearCustomMaterial();
}

void Cellmosaic::TerritoryHideRegionSurfaces() {
    for (int index = 0; index < engine::countOf(territories); ++index) TerritoryHideRegionSurface(index);
}

Ref<Object> Cellmosaic::TerritorySetMaterial(int territoryIndex, const MaterialPtr& material,
                                             int regionIndex) {
    // The white toggle does the pending work and makes sure that a surface exists. With a null
    // material, the region simply stays white.
    const Ref<Object> surface =
        TerritoryToggleRegionSurface(territoryIndex, true, engine::colors::kWhite, false, regionIndex);
    if (!surface || !material) return surface;
    // Dereferencing is sound here because the toggle returns null when the region does not exist,
    // and that case has already left.
    return showRegionSurface(*regionAt({territoryIndex, regionIndex}), keyOf(territoryIndex, regionIndex),
                             material, {}, false);
}

Ref<Object> Cellmosaic::TerritoryGetSceneObject(int territoryIndex, int regionIndex) {
    // A redraw that was left for the toggle to do could colour the region, which would then be hidden.
    CheckGridChanges();
    if (!ValidTerritoryIndex(territoryIndex, regionIndex)) return nullptr;
    const int key = keyOf(territoryIndex, regionIndex);
    if (!surfaces_.find(key)) {
        // Builds the surface with a clear colour and hides it at once, which also takes that
        // colour off the region again. A surface that already exists is returned as it is, shown
        // or hidden.
        TerritoryToggleRegionSurface(territoryIndex, true, engine::colors::kClear, false, regionIndex);
        TerritoryHideRegionSurface(territoryIndex, regionIndex);
    }
    return surfaces_.find(key);
}

void Cellmosaic::TerritoryScaleSurface(int territoryIndex, float scale, int regionIndex) {
    finishPainting();
    if (!ValidTerritoryIndex(territoryIndex, regionIndex)) return;
    // The centre belongs to the whole territory, so a region that lies away from it also shifts as
    // it grows or shrinks.
    ScaleSurface(surfaces_.find(keyOf(territoryIndex, regionIndex)),
                 territoryAt(territoryIndex)->scaledCenter, scale);
}

Ref<Object> Cellmosaic::ExportTerritoryMesh(int territoryIndex, int regionIndex) {
    // Builds the surface if there is none yet, so that the region has a renderer to copy below.
    if (!TerritoryGetSceneObject(territoryIndex, regionIndex)) return nullptr;
    const RegionSurface& surface = regionAt({territoryIndex, regionIndex})->surface();
    const Ref<Object> copy = Object::create("Copy of territory " + std::to_string(territoryIndex));
    copy->setPosition(object()->position());
    copy->setRotation(object()->rotation());
    // The lengths of the matrix's first three columns are the world scale along each axis: an
    // unparented grid scaled to 10 x 10 x 1 gives 10, 10 and 1. The copy has no parent, so its
    // local scale is its world scale.
    const engine::Mat4& axes = object()->worldMatrix();
    copy->setLocalScale({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    addLitCopy(*copy, *surface.renderer);
    // A surface can consist of several meshes; the further ones become children of the copy under
    // their own names.
    for (const auto piece : surface.childrenSurfaces)
        addLitCopy(*Object::create(piece->object()->name, copy), *piece);
    return copy;
}

void Cellmosaic::ExportTerritoriesMesh() {
    // Both loops stop at the first index that names nothing, so they need no counts. The copies
    // stay in the scene, and regions of one territory share a name.
    for (int index = 0; ValidTerritoryIndex(index); ++index) {
        for (int regionIndex = 0; ValidTerritoryIndex(index, regionIndex); ++regionIndex)
            ExportTerritoryMesh(index, regionIndex);
    }
}

void Cellmosaic::TerritoryFadeOut(int territoryIndex, Color color, float duration, int repetitions) {
    TerritoryAnimate(FADER_STYLE::FadeOut, territoryIndex, color, duration, repetitions, 0);
}

void Cellmosaic::TerritoryFlash(int territoryIndex, Color color, float duration, int repetitions) {
    TerritoryAnimate(FADER_STYLE::Flash, territoryIndex, color, duration, repetitions, 0);
}

void Cellmosaic::TerritoryBlink(int territoryIndex, Color color, float duration, int repetitions) {
    TerritoryAnimate(FADER_STYLE::Blink, territoryIndex, color, duration, repetitions, 0);
}

void Cellmosaic::TerritoryColorTemp(int territoryIndex, Color color, float duration) {
    // The 1 is the number of repetitions, which callers cannot choose here; the 0 is the region.
    TerritoryAnimate(FADER_STYLE::ColorTemp, territoryIndex, color, duration, 1, 0);
}

void Cellmosaic::TerritoryCancelAnimations(int territoryIndex, float fadeOutDuration) {
    TerritoryCancelAnimation(territoryIndex, fadeOutDuration, 0);
}

} // namespace Mosa
