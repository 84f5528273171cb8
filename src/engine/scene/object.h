#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// How an object's rectangle hangs in its parent's, in fractions of the parent's size from its bottom left.
/// Where `min` and `max` differ the rectangle stretches with the parent.
struct Anchors {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};
    /// The point of the object's own rectangle that is its position.
    Vec2 pivot{0.5f, 0.5f};

    bool operator==(const Anchors&) const = default;
};

/// Points of a rectangle, for `Object::place`.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
} // namespace anchor

/// A node of a scene: a name, a place in space, a rectangle (of no size unless it is given one), children
/// and components. It belongs to the scene of its topmost ancestor and is destroyed with it.
class Object final : public Entity {
public:
    /// Without a parent it joins the scene that is starting up, or else the active scene.
    static Ref<Object> create(std::string name, Ref<Object> parent = nullptr);

    /// The first shown object of that name in any loaded scene, or null.
    static Ref<Object> find(std::string_view name);

    std::string name;
    std::string tag;
    /// From 0 to 31; cameras and rays choose objects by a mask of layers.
    int layer = 0;

    // Lifetime

    /// Destroys the object and its children at the end of the frame. Twice is harmless.
    void destroy();
    void destroyNow();
    void destroyChildren();
    /// Takes the object out of its scene, so that it survives every load.
    void makePersistent();
    /// Empty for a persistent object.
    const std::string& sceneName() const;

    void setActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    /// Active, as are all its ancestors.
    bool isShown() const { return shown_; }

    // Family

    Ref<Object> parent() const { return parent_; }
    /// Becomes the last child of `parent` and stays where it is in the world.
    void setParent(Ref<Object> parent);
    /// Becomes the last child of `parent`, in its middle, unturned and at scale 1.
    void snapTo(Ref<Object> parent);

    int childCount() const { return countOf(children_); }
    Ref<Object> child(int index) const { return children_.at(index).get(); }
    /// A copy, so the family may change while it is walked.
    std::vector<Ref<Object>> children() const;
    /// The first descendant of that name, shown or hidden, or null.
    Ref<Object> findChild(std::string_view childName) const;
    /// Whether this is `ancestor` or lies under it.
    bool isWithin(Ref<Object> ancestor) const;
    int siblingIndex() const;
    /// Later siblings are drawn over earlier ones. The index is clamped.
    void setSiblingIndex(int index);
    void bringToFront();
    /// Changes whenever a child comes, goes, is reordered, shown, hidden or resized.
    std::uint32_t childRevision() const { return childRevision_; }

    // Components

    template <class T, class... Args>
    Ref<T> add(Args&&... args);
    /// The first component of that type, or null.
    template <class T>
    Ref<T> get() const;
    /// Searches this object, then its descendants depth first, hidden ones included.
    template <class T>
    Ref<T> getInChildren() const;
    template <class T>
    std::vector<Ref<T>> getAllInChildren() const;
    /// Searches this object, then its ancestors.
    template <class T>
    Ref<T> getInParent() const;
    int componentCount() const { return countOf(components_); }
    Component& component(int index) const { return *components_.at(index); }

    /// Calls `onMessage` of every component of this object.
    void send(std::string_view message);

    // Space

    Vec3 position() const { return worldMatrix()[3]; }
    void setPosition(Vec3 position);
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);
    Quat localRotation() const { return rotation_; }
    void setLocalRotation(Quat rotation);
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 scale);
    void setLocalScale(float scale) { setLocalScale(Vec3{scale}); }
    /// The product of the scales from the root down; exact only where no ancestor is turned.
    Vec3 worldScale() const;

    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }

    const Mat4& worldMatrix() const;
    Vec3 toWorld(Vec3 local) const { return worldMatrix() * Vec4{local, 1}; }
    /// An axis that is scaled to nothing reads 0.
    Vec3 toLocal(Vec3 world) const;

    // Rectangle

    /// In the object's own space, with the pivot at the origin.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    void setSize(Vec2 size);
    const Anchors& anchors() const { return anchors_; }
    void setAnchors(const Anchors& anchors);
    /// The pivot's distance from its anchor point in the parent.
    Vec2 anchoredPosition() const { return offset_; }
    void setAnchoredPosition(Vec2 position);
    /// The bottom left corner's distance from the `min` anchor, and the top right one's from `max`.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsets(Vec2 min, Vec2 max);

    /// Pins a rectangle of `size` by its own point `at` to the same point of the parent, moved by `offset`.
    void place(Vec2 at, Vec2 offset, Vec2 size);
    /// Covers the parent's rectangle less `margin`.
    void stretch(Insets margin = {});

private:
    friend class Scheduler;
    friend class Scenes;

    void attach(std::unique_ptr<Component> component, std::uint32_t hooks);
    void adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> release();
    bool moveUnder(Object* parent);
    Object* sceneRoot() const;
    void refreshShown();
    void setShownFlags();
    void refreshComponents();
    void finish();
    void retireAll();
    Vec2 anchorPoint() const;
    void resize(Vec2 sizeBeyondAnchors);
    void invalidate();
    void resolve() const;

    /// A root's parent is its scene's hidden root object, which `parent_` never names.
    Object* parent_ = nullptr;
    Object* owner_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t childRevision_ = 0;
    bool activeSelf_ = true;
    bool shown_ = true;
    bool dying_ = false;

    Anchors anchors_;
    Vec3 offset_{};
    Vec2 sizeBeyondAnchors_{};
    Quat rotation_ = kNoRotation;
    Vec3 scale_{1};

    mutable bool stale_ = true;
    mutable Vec2 size_{};
    mutable Mat4 worldMatrix_{1};
};

template <class T, class... Args>
Ref<T> Object::add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> handle = component.get();
    attach(std::move(component), Component::hooksOf<T>());
    return handle;
}

template <class T>
Ref<T> Object::get() const {
    for (const auto& component : components_) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
Ref<T> Object::getInChildren() const {
    if (Ref<T> own = get<T>()) return own;
    for (const auto& child : children_) {
        if (Ref<T> match = child->getInChildren<T>()) return match;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> Object::getAllInChildren() const {
    std::vector<Ref<T>> matches;
    for (const auto& component : components_) {
        if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    for (const auto& child : children_) {
        for (Ref<T> match : child->getAllInChildren<T>()) matches.push_back(match);
    }
    return matches;
}

template <class T>
Ref<T> Object::getInParent() const {
    for (const Object* object = this; object; object = object->parent_) {
        if (Ref<T> match = object->get<T>()) return match;
    }
    return nullptr;
}

inline Ref<Object> Component::object() const {
    return object_;
}

template <class T>
Ref<T> Component::sibling() const {
    return object_->get<T>();
}

} // namespace engine
