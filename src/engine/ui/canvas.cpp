/*
 * Fits canvases to the screen, converts between screen, world and local positions, and finds what
 * lies under the pointer. `pick` goes through the canvases from front to back, takes the pointer
 * into each one's world and searches its tree of objects; the first hit ends the search.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/display.h"
#include "engine/render/drawable.h"

namespace engine {
namespace {

/// Interfaces are flat, so two dimensions of the object's matrix are all that must be inverted.
bool covers(const Object& object, Vec2 worldPoint) {
    const Mat4& matrix = object.worldMatrix();
    const glm::mat2 axes{matrix};
    // An object scaled to nothing has no inverse, and covers no point.
    if (glm::determinant(axes) == 0) return false;
    return object.rect().contains(glm::inverse(axes) * (worldPoint - Vec2{matrix[3]}));
}

Ref<Object> pickWithin(Object& object, Vec2 worldPoint) {
    PointerRole role = PointerRole::None;
    for (int i = 0; i < object.componentCount(); ++i) {
        const Component& component = object.component(i);
        const PointerRole own = component.isActive() ? component.pointerRole() : PointerRole::None;
        // Either role ends the search for the whole subtree, before any child is asked.
        if (own == PointerRole::LetsThrough || (own == PointerRole::Clips && !covers(object, worldPoint)))
            return nullptr;
        if (own == PointerRole::Catches) role = own;
    }
    // The last child is asked first, and the object itself after all its children. A child may be
    // hit outside its parent's rectangle unless a clip forbids it.
    for (int i = object.childCount() - 1; i >= 0; --i) {
        Object& child = *object.child(i);
        if (!child.isShown()) continue;
        if (const Ref<Object> hit = pickWithin(child, worldPoint)) return hit;
    }
    return role == PointerRole::Catches && covers(object, worldPoint) ? &object : nullptr;
}

} // namespace

float Canvas::scaleFactor() {
    // The tighter side decides: 1920 x 1200 gives 1.5 and 1.67, so the factor is 1.5 and `fit`
    // makes the root 1280 x 800.
    const Vec2 scale = screenSize() / kDesignSize;
    return std::min(scale.x, scale.y);
}

std::vector<Canvas*> Canvas::inDrawOrder() {
    std::vector<Canvas*> canvases = allActive();
    const auto rank = [](const Canvas* c) {
        // False sorts before true, so canvases with a camera come first, by its depth, and those
        // without one end up in front. Equal ranks keep their order from `allActive`.
        return std::tuple{!c->camera, c->camera ? c->camera->depth : 0, c->order};
    };
    std::stable_sort(canvases.begin(), canvases.end(), [&](auto a, auto b) { return rank(a) < rank(b); });
    return canvases;
}

Ref<Object> Canvas::pick(Vec2 screenPosition) {
    const std::vector<Canvas*> canvases = inDrawOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (const Ref<Object> hit =
                pickWithin(*(*canvas)->object(), (*canvas)->screenToWorld(screenPosition)))
            return hit;
    }
    return nullptr;
}

Vec3 Canvas::screenToWorld(Vec2 screenPosition) const {
    return camera ? camera->screenToWorld({screenPosition, planeDistance}) : Vec3{screenPosition, 0};
}

Vec2 Canvas::worldToScreen(Vec3 worldPosition) const {
    return camera ? camera->worldToScreen(worldPosition) : worldPosition;
}

void Canvas::fit() {
    Object& root = *object();
    const Vec2 size = screenSize() / scaleFactor();
    // With a camera the scale is in world units per design pixel: a half height of 5 at the plane
    // and 720 design pixels give 10 / 720.
    const float scale = camera ? 2 * camera->halfExtents(planeDistance).y / size.y : scaleFactor();
    const Vec3 center = screenToWorld(screenSize() / 2.0f);
    root.setSize(size);
    if (root.localScale() != Vec3{scale}) root.setLocalScale(scale);
    if (root.position() != center) root.setPosition(center);
}

Vec2 screenToLocal(Ref<Object> object, Vec2 screenPosition) {
    if (const Ref<Canvas> canvas = object->getInParent<Canvas>())
        return object->toLocal(canvas->screenToWorld(screenPosition));
    const Ref<Camera> camera = Camera::main();
    // A screen position has no depth, so the object's own depth before the camera is used.
    return object->toLocal(
        camera->screenToWorld({screenPosition, camera->worldToScreen(object->position()).z}));
}

Vec2 localToScreen(Ref<Object> object, Vec2 local) {
    const Vec3 world = object->toWorld({local, 0});
    const Ref<Canvas> canvas = object->getInParent<Canvas>();
    return canvas ? canvas->worldToScreen(world) : Vec2{Camera::main()->worldToScreen(world)};
}

} // namespace engine
