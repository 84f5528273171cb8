#pragma once

#include "engine/render/gl/gl_compute.h"
#include "engine/render/gl/mesh_drawer.h"
#include "engine/render/gl/quad_batch.h"

namespace engine {

class Camera;
class Canvas;
class ShapeRenderer;

/// Draws the loaded scenes into the bound framebuffer: each camera's world, then the screen canvases.
/// It needs a living `Engine`, and throws `FatalError` for a broken picture or shader.
class Renderer {
public:
    void drawScenes(Vec2i screen);
    /// Draws one picture over all else, at a rectangle in pixels.
    void drawOnTop(const Texture* picture, Rect area);

    const FrameStats& stats() const { return stats_; }
    GlCompute& compute() { return compute_; }

private:
    /// One of a drawable, a shape and a camera's canvas.
    struct WorldItem {
        int order = 0;
        int queue = 0;
        int layer = 0;
        float alpha = 1;
        Vec3 center{};
        Drawable* drawable = nullptr;
        ShapeRenderer* shape = nullptr;
        Canvas* canvas = nullptr;
        /// In front of the camera that is being drawn, where that decides the order.
        float distance = 0;
    };

    void gather(const Object& object, float alpha);
    void clear(std::optional<Color> background, bool depthAndStencil);
    void setView(const View& view);
    void setScreenView();
    void chooseItemsFor(const Camera& camera);
    void drawWorld(const Camera& camera);
    void drawCanvas(const Canvas& canvas, float alpha);
    void drawFamily(const Object& object, float alpha);
    void draw(Drawable& drawable, float alpha);
    void draw(ShapeRenderer& renderer);

    FrameStats stats_;
    QuadBatch quads_{stats_};
    MeshDrawer meshes_{stats_};
    GlCompute compute_{meshes_};
    /// Members only so that their memory serves every frame.
    std::vector<WorldItem> world_;
    std::vector<WorldItem> seen_;
    Vec2 screen_{1};
    Mat4 viewProjection_{1};
    Vec3 viewDirection_{0, 0, 1};
};

} // namespace engine
