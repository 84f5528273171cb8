#pragma once

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace engine {

/// The root of an interface. It makes its object's rectangle cover the screen, in design pixels: at least
/// `kDesignSize` each way, and more along whichever side the screen has to spare. Canvases do not nest.
///
/// Without a camera it lies in screen pixels, over everything that cameras draw, so the world position of
/// anything under it is a screen position. With one it lies in that camera's world, among the drawables.
class Canvas : public Listed<Canvas> {
public:
    static constexpr Vec2 kDesignSize{1280, 720};

    explicit Canvas(int drawOrder = 0, Ref<Camera> view = nullptr) : order(drawOrder), camera(view) {}

    /// Higher orders are drawn later and catch the pointer first.
    int order;
    Ref<Camera> camera;
    /// How far in front of the camera it lies.
    float planeDistance = 10;

    /// Screen pixels per design pixel.
    static float scaleFactor();

    /// The active canvases from back to front.
    static std::vector<Canvas*> inDrawOrder();

    /// The topmost element of any canvas that catches the pointer at `screenPosition`, or null.
    static Ref<Object> pick(Vec2 screenPosition);

    Vec3 screenToWorld(Vec2 screenPosition) const;
    Vec2 worldToScreen(Vec3 worldPosition) const;

    /// Follows the screen and the camera; the engine calls it before every layout.
    void fit();

    void onEnable() override { fit(); }
};

/// A screen position in the own space of an object that lies under a canvas or before the main camera.
Vec2 screenToLocal(Ref<Object> object, Vec2 screenPosition);
/// Where a point of such an object's own space is on the screen.
Vec2 localToScreen(Ref<Object> object, Vec2 local = {});

/// Fades its object and everything under it, and can let the pointer pass through them all.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool catchesPointer = true;

    PointerRole pointerRole() const override {
        return catchesPointer ? PointerRole::None : PointerRole::LetsThrough;
    }
};

/// Cuts its object and everything under it to its rectangle, for the eye and for the pointer.
class Clip : public Component {
public:
    PointerRole pointerRole() const override { return PointerRole::Clips; }
};

} // namespace engine
