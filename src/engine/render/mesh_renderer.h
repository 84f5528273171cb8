#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace engine {

/// Something that cameras draw with a material; without one it is not drawn.
///
/// Everything in the world is drawn by rising `order`, then by render queue (`Drawable`s and canvases count
/// as `queue::kTransparent`), then from far to near, then in family order.
class ShapeRenderer : public Component {
public:
    MaterialPtr material;
    int order = 0;

    /// What is drawn for a viewer who looks along `viewDirection`; null for nothing.
    virtual const Mesh* shape(Vec3 viewDirection) = 0;
    /// From the shape's space to the world.
    virtual Mat4 shapeToWorld() const { return object()->worldMatrix(); }
};

/// Draws a mesh at its object's place.
class MeshRenderer : public ShapeRenderer {
public:
    explicit MeshRenderer(std::shared_ptr<Mesh> shown = nullptr, MaterialPtr look = nullptr,
                          int drawOrder = 0)
        : mesh(std::move(shown)) {
        material = std::move(look);
        order = drawOrder;
    }

    std::shared_ptr<Mesh> mesh;

    /// The world box around the mesh.
    Bounds bounds() const { return transformed(mesh ? mesh->bounds() : Bounds{}, shapeToWorld()); }

    const Mesh* shape(Vec3 /*viewDirection*/) override { return mesh.get(); }
};

} // namespace engine
