/*
 * Draws a frame by walking the scene trees once into a flat list, from which each camera picks and
 * sorts what it sees. Canvases are not flattened: their families are drawn in tree order, parents
 * before children. Quads wait in a batch while meshes and clears act at once, so the batch is
 * flushed before either to keep the order on screen. The view set by setView is shared by the
 * drawing methods and must be in place before items are chosen or drawn.
 */
#include "engine/render/gl/renderer.h"

#include "engine/core/error.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <tuple>

namespace engine {
namespace {

/// How far before and behind the screen, in pixels, something on a screen canvas may lie.
constexpr float kScreenDepth = 100'000;

template <class T>
T* activeComponent(const Object& object) {
    for (int i = 0; i < object.componentCount(); ++i) {
        Component& component = object.component(i);
        if (T* match = dynamic_cast<T*>(&component); match && component.isActive()) return match;
    }
    return nullptr;
}

float alphaOf(const Object& object) {
    const CanvasGroup* group = activeComponent<CanvasGroup>(object);
    return group ? group->alpha : 1;
}

Rect intersection(Rect a, Rect b) {
    const Vec2 min = glm::max(a.min(), b.min());
    // Boxes that do not meet give an empty rectangle, not a negative one: 0 to 10 with 20 to 30
    // becomes 20 to 20.
    return Rect::between(min, glm::max(min, glm::min(a.max(), b.max())));
}

} // namespace

void Renderer::drawScenes(Vec2i screen) {
    stats_ = {};
    screen_ = screen;
    glViewport(0, 0, screen.x, screen.y);
    glActiveTexture(GL_TEXTURE0);
    quads_.beginFrame(screen);

    world_.clear();
    for (const Ref<Object>& root : scenes().roots()) gather(*root, 1);
    std::vector<Camera*> cameras = Camera::allActive();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // The first camera clears the screen itself if it has a background. Without one, or without
    // cameras, the last frame would show through.
    if (cameras.empty() || !cameras.front()->background) clear(colors::kBlack, false);
    for (const Camera* camera : cameras) drawWorld(*camera);

    // The cameras have replaced the view, so it is set again before the canvases that belong to no
    // camera.
    setScreenView();
    for (const Canvas* canvas : Canvas::inDrawOrder()) {
        if (!canvas->camera) drawCanvas(*canvas, 1);
    }
    quads_.endFrame();
    meshes_.endFrame();
    compute_.endFrame();
}

// Relies on the screen view that drawScenes leaves behind, in which one unit is one pixel. It
// flushes at once because the frame's own endFrame has already run.
void Renderer::drawOnTop(const Texture* picture, Rect area) {
    quads_.setSpace(viewProjection_, 1);
    quads_.paint(picture, Quad::of(area, colors::kWhite));
    quads_.flush();
}

void Renderer::gather(const Object& object, float alpha) {
    if (!object.isShown()) return;
    const auto add = [&](int order, int renderQueue) -> WorldItem& {
        return world_.emplace_back(WorldItem{order, renderQueue, object.layer, alpha, object.position()});
    };
    // A canvas becomes a single item and ends the walk, as drawFamily visits what lies below it.
    // Its own group's alpha is not multiplied in here, since drawFamily does that; a group at 0.5
    // would otherwise count as 0.25.
    if (Canvas* canvas = activeComponent<Canvas>(object)) {
        add(canvas->order, queue::kTransparent).canvas = canvas;
        return;
    }
    // What lies under a disabled canvas is hidden, not left in the world.
    if (object.get<Canvas>()) return;

    alpha *= alphaOf(object);
    for (int i = 0; i < object.componentCount(); ++i) {
        Component& component = object.component(i);
        if (!component.isActive()) continue;
        if (auto* drawable = dynamic_cast<Drawable*>(&component))
            add(drawable->order, queue::kTransparent).drawable = drawable;
        else if (auto* shape = dynamic_cast<ShapeRenderer*>(&component); shape && shape->material)
            add(shape->order, shape->material->renderQueue).shape = shape;
    }
    for (int i = 0; i < object.childCount(); ++i) gather(*object.child(i), alpha);
}

void Renderer::clear(std::optional<Color> background, bool depthAndStencil) {
    // Quads painted before the clear must land before it, or they would appear on top of the
    // cleared area.
    quads_.flush();
    GLbitfield buffers = 0;
    if (background) {
        glClearColor(background->r, background->g, background->b, 1);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    if (depthAndStencil) {
        // glClear obeys the write masks, and a flush of quads turns depth writing off, so both
        // masks are opened first.
        glDepthMask(GL_TRUE);
        glStencilMask(~0u);
        buffers |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    glClear(buffers);
}

void Renderer::setView(const View& view) {
    viewProjection_ = view.projection * view.view;
    viewDirection_ = view.direction;
    meshes_.setView(view);
}

void Renderer::setScreenView() {
    setView({.projection = glm::orthoLH_NO(0.0f, screen_.x, 0.0f, screen_.y, -kScreenDepth, kScreenDepth),
             .screen = screen_});
    quads_.setDepthTest(false);
}

void Renderer::chooseItemsFor(const Camera& camera) {
    const Vec3 eye = camera.object()->position();
    seen_.clear();
    // Items are copied because the distance holds for this camera alone. A canvas without a camera
    // matches none here and waits for the screen pass.
    for (WorldItem item : world_) {
        const bool seen =
            item.canvas ? item.canvas->camera.get() == &camera : (camera.layerMask >> item.layer & 1) != 0;
        if (!seen) continue;
        // Depth along the view direction, not the straight distance to the eye. Queues below this
        // bound keep 0, so their items stay in scene order.
        if (item.queue >= queue::kFirstSorted) item.distance = glm::dot(item.center - eye, viewDirection_);
        seen_.push_back(item);
    }
    std::stable_sort(seen_.begin(), seen_.end(), [](const WorldItem& a, const WorldItem& b) {
        // The distances are swapped to put the farther item first: with equal order and queue, 9
        // comes before 4.
        return std::tie(a.order, a.queue, b.distance) < std::tie(b.order, b.queue, a.distance);
    });
}

void Renderer::drawWorld(const Camera& camera) {
    const Ref<Object> eye = camera.object();
    setView({camera.viewMatrix(), camera.projectionMatrix(), eye->position(), eye->forward(), screen_});
    chooseItemsFor(camera);

    // A flat scene never touches the depth buffer, which spares a software renderer much of its work.
    const bool hasDepth =
        std::any_of(seen_.begin(), seen_.end(), [](const WorldItem& item) { return item.shape; });
    clear(camera.background, hasDepth);
    for (const WorldItem& item : seen_) {
        if (item.shape) {
            draw(*item.shape);
        } else if (item.canvas) {
            drawCanvas(*item.canvas, item.alpha);
        } else {
            // Set for each drawable, because a canvas drawn before it turns the test off.
            quads_.setDepthTest(hasDepth);
            draw(*item.drawable, item.alpha);
        }
    }
}

void Renderer::drawCanvas(const Canvas& canvas, float alpha) {
    quads_.setDepthTest(false);
    drawFamily(*canvas.object(), alpha);
}

void Renderer::drawFamily(const Object& object, float alpha) {
    if (!object.isShown()) return;
    alpha *= alphaOf(object);
    if (alpha <= 0) return;

    // A clip can only narrow the one around it, and the outer one is restored below for the
    // siblings. Where nothing was clipped, that restore changes nothing and does not break the
    // batch.
    const Rect outerClip = quads_.clip();
    if (activeComponent<Clip>(object)) {
        // screenBox measures in the present space, so the space is set first. A rotated clip cuts
        // by its upright bounding box.
        quads_.setSpace(viewProjection_ * object.worldMatrix(), alpha);
        quads_.setClip(intersection(outerClip, quads_.screenBox(object.rect())));
    }
    for (int i = 0; i < object.componentCount(); ++i) {
        Component& component = object.component(i);
        if (!component.isActive()) continue;
        if (auto* drawable = dynamic_cast<Drawable*>(&component)) {
            draw(*drawable, alpha);
        } else if (auto* shape = dynamic_cast<ShapeRenderer*>(&component); shape && shape->material) {
            // On a canvas only the family order counts.
            clear(std::nullopt, true);
            meshes_.forgetMaterial();
            draw(*shape);
        }
    }
    for (int i = 0; i < object.childCount(); ++i) drawFamily(*object.child(i), alpha);
    quads_.setClip(outerClip);
}

void Renderer::draw(Drawable& drawable, float alpha) {
    // The quads will change the OpenGL state when flushed, so the next mesh must not count on what
    // the last material set.
    meshes_.forgetMaterial();
    quads_.setSpace(viewProjection_ * drawable.object()->worldMatrix(), alpha);
    guarded([&] { drawable.draw(quads_); });
}

void Renderer::draw(ShapeRenderer& renderer) {
    const Mesh* mesh = renderer.shape(viewDirection_);
    if (!mesh || !mesh->isComplete()) return;
    const Mat4 toWorld = renderer.shapeToWorld();
    if (!meshes_.sees(transformed(mesh->bounds(), toWorld))) return;
    // Comes after the tests above, so a mesh that is incomplete or out of view does not split the
    // batch.
    quads_.flush();
    meshes_.draw(*mesh, *renderer.material, toWorld);
}

} // namespace engine
