/*
 * Turns a set of meshes into a height field that a grid can sample. Renderers are gathered from
 * the scene, filtered, and joined into one box, and their meshes are then drawn into a capture
 * laid over that box. Gathering must therefore come before capturing. Each sampling method first
 * turns its position into a place in the capture and then reads heights or normals there.
 */
#include "grid/terrain/mesh_terrain_wrapper.h"

#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "grid/cellmosaic.h"
#include "grid/terrain/terrain_trigger.h"

#include <algorithm>

namespace Mosa {
namespace {

using Renderers = std::vector<Ref<engine::MeshRenderer>>;

constexpr LayerMask kInterfaceLayer = 1u << 5;
constexpr Vec3 kUp{0, 1, 0};

// The object itself is taken whether active or not, so callers test it if they care. An inactive
// child takes its whole branch with it.
void gatherRenderers(const Object& object, Renderers& found) {
    // A grid is a child of its terrain, and must not come to lie on its own lines and surfaces.
    if (const auto grid = object.get<Cellmosaic>(); grid && grid->hasOwnQuad()) return;
    if (const auto renderer = object.get<engine::MeshRenderer>()) found.push_back(renderer);
    for (const Ref<Object> child : object.children()) {
        if (child->activeSelf()) gatherRenderers(*child, found);
    }
}

Renderers allShownRenderers() {
    Renderers found;
    for (const Ref<Object> root : engine::scenes().roots()) {
        if (root->isShown()) gatherRenderers(*root, found);
    }
    return found;
}

} // namespace

MeshTerrainWrapper::MeshTerrainWrapper(Ref<Object> root, std::string prefix, LayerMask layerMask,
                                       bool searchGlobal, int heightmapWidth, int heightmapHeight)
    : root_(root), prefix_(std::move(prefix)), layerMask_(layerMask & ~kInterfaceLayer),
      searchGlobal_(searchGlobal), resolution_(heightmapWidth, heightmapHeight) {
    GetRenderers();
}

Renderers MeshTerrainWrapper::renderersUnder(Ref<Object> root) {
    Renderers found;
    if (root) gatherRenderers(*root, found);
    return found;
}

bool MeshTerrainWrapper::includesSceneObject(Ref<Object> object) const {
    return std::ranges::any_of(renderers_,
                               [&](auto renderer) { return renderer && renderer->object() == object; });
}

void MeshTerrainWrapper::setEnabled(bool enabled) {
    enabled_ = enabled;
    for (const auto renderer : renderers_) {
        if (renderer) renderer->setEnabled(enabled);
    }
}

void MeshTerrainWrapper::Refresh() {
    // Without a root, the last renderers, bounds and capture stay in use.
    if (!root_) return;
    GetRenderers();
    ComputeDepth();
}

void MeshTerrainWrapper::SetupTriggers(Cellmosaic& mosa) {
    for (const auto renderer : renderers_) {
        if (renderer) TerrainTrigger::Init<engine::MeshCollider>(*renderer->object(), mosa, renderer->mesh);
    }
}

Vec3 MeshTerrainWrapper::localCenter() const {
    if (!root_) return {};
    // The share runs from the low corner against the pivot: with a pivot of (0.25, 0.5), bounds
    // from x = 0 to 100 and z = 0 to 40 give x = 75 and z = 20. The height is the bottom of the
    // bounds.
    const Vec3 share{1 - pivot_.x, 0, 1 - pivot_.y};
    return root_->toLocal(bounds_.min + size() * share);
}

float MeshTerrainWrapper::SampleInterpolatedHeight(Vec3 worldPosition) const {
    // The capture is in world units, so the root's vertical scale is divided out: a height of 6
    // under a scale of 2 reads as 3.
    return unscaled(heights().bilinear(placeOf(worldPosition)));
}

float MeshTerrainWrapper::SampleHeight(Vec3 worldPosition) const {
    return unscaled(heights().truncated(placeOf(worldPosition)));
}

Vec3 MeshTerrainWrapper::GetInterpolatedNormal(float x, float y) const {
    const std::optional<Vec2> place = placeOf(x, y);
    const Vec3 normal = place ? capture().normals().bilinear(*place) : kUp;
    // Blended normals can cancel out to zero, which has no direction to normalize.
    return normal == Vec3{} ? kUp : glm::normalize(normal);
}

Vec3 MeshTerrainWrapper::GetNormal(float x, float y) const {
    const std::optional<Vec2> place = placeOf(x, y);
    return place ? capture().normals().truncated(*place) : kUp;
}

Vec3 MeshTerrainWrapper::GetLocalPoint(Ref<Object> /*object*/, Vec3 wsPosition) const {
    if (size().x == 0 || size().z == 0) return {};
    const Vec3 fromMiddle = wsPosition - center();
    // Depth goes into y: on ground 200 wide and 100 deep, a point 50 along x and 25 along z from
    // the centre gives (0.25, 0.25, 0).
    return {fromMiddle.x / size().x, fromMiddle.z / size().z, 0};
}

void MeshTerrainWrapper::GetRenderers() {
    if (root_) lossyScale_ = root_->worldScale();
    renderers_ = searchGlobal_ ? allShownRenderers() : renderersUnder(root_);
    // The shift brings the bit of the object's layer to the bottom: layer 3 passes a mask of 8, as
    // 8 >> 3 is 1.
    std::erase_if(renderers_, [this](auto renderer) {
        const Object& object = *renderer->object();
        return !renderer->mesh || (layerMask_ >> object.layer & 1) == 0 || !object.name.starts_with(prefix_);
    });
    // With nothing left, the bounds keep their former value.
    if (renderers_.empty()) return;

    // Starting from a real part keeps the old bounds out of the union.
    bounds_ = renderers_.front()->bounds();
    for (const auto renderer : renderers_) {
        const Bounds part = renderer->bounds();
        bounds_.include(part.min);
        bounds_.include(part.max);
    }
}

void MeshTerrainWrapper::ComputeDepth() const {
    // This destroys the previous capture, so a reference obtained earlier from `heights()` must
    // not be used past this point.
    capture_.emplace(bounds_, resolution_);
    for (const auto renderer : renderers_) {
        if (renderer && renderer->mesh) capture_->draw(*renderer->mesh, renderer->shapeToWorld());
    }
}

const engine::HeightCapture& MeshTerrainWrapper::capture() const {
    if (!capture_) ComputeDepth();
    return *capture_;
}

Vec2 MeshTerrainWrapper::placeOf(Vec3 worldPosition) const {
    // Clamping makes a position beyond the bounds read the nearest edge.
    return capture().placeOf(glm::clamp(worldPosition, bounds_.min, bounds_.max));
}

std::optional<Vec2> MeshTerrainWrapper::placeOf(float x, float y) const {
    const float side = std::max(size().x, size().z);
    if (side == 0) return std::nullopt;
    // The longer side fills the capture and the shorter is centred in it. With a size of 200 by
    // 100, y from 0 to 1 becomes 0.25 to 0.75, while x is unchanged.
    const Vec2 place = (Vec2{x, y} - 0.5f) * (Vec2{size().x, size().z} / side) + 0.5f;
    return place == glm::clamp(place, 0.0f, 1.0f) ? std::optional{place} : std::nullopt;
}

} // namespace Mosa
