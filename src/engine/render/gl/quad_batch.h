#pragma once

#include "engine/render/drawable.h"
#include "engine/render/gl/picture_store.h"
#include "engine/render/gl/program.h"

namespace engine {

/// Gathers what drawables paint, and draws it in the order it came with as few calls as it can. Only a large
/// picture, a change of clip or a mesh comes between two quads.
class QuadBatch final : public Painter {
public:
    explicit QuadBatch(FrameStats& stats);

    void beginFrame(Vec2i screen);
    void endFrame();

    /// For the quads that follow: from their own space to clip space, and a factor on their alpha.
    void setSpace(const Mat4& toClip, float alpha);
    /// In screen pixels. It also cuts whatever else is drawn meanwhile.
    void setClip(Rect clip);
    Rect clip() const { return clip_; }
    /// Whether the meshes drawn so far may hide the quads that follow.
    void setDepthTest(bool enabled);
    /// The upright box on screen around a rectangle of the present space.
    Rect screenBox(Rect area) const;

    void paint(const Texture* texture, const Quad& quad, Blend blend = Blend::Alpha) override;
    float pixelsPerUnit() const override;
    Vec2 snapToPixel(Vec2 point) const override;

    /// Draws what has been gathered.
    void flush();

private:
    struct Vertex {
        Vec4 position;
        Vec2 uv;
        Color color;
    };

    /// A quad's corners in clip space and on screen.
    struct Projected {
        std::array<Vec4, 4> clip;
        std::array<Vec2, 4> screen;

        Rect box() const;
        bool crossesEyePlane() const;
    };

    Vec4 toClip(Vec2 point) const;
    Vec2 toScreen(const Vec4& clip) const;
    Projected project(const Quad& quad) const;
    PictureStore::Placement place(const Texture* texture, const Quad& quad, const Projected& corners);
    Color premultiplied(Color color, Blend blend) const;

    FrameStats& stats_;
    Program program_;
    PictureStore pictures_;
    GlVertexArray layout_;
    GlBuffer vertexBuffer_;
    GlBuffer indexBuffer_;

    std::vector<Vertex> vertices_;
    GLuint texture_ = 0;
    bool blended_ = true;
    bool depthTest_ = false;
    Rect clip_;
    Vec2 screen_{1};
    Mat4 toClip_{1};
    float alpha_ = 1;
};

} // namespace engine
