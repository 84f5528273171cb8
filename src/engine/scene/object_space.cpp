/*
 * Keeps an object's place, turn, scale and rectangle relative to its parent, and works out world
 * values on demand. Setters store the relative value and mark the object and everything under it
 * stale; the first read of a size or matrix then resolves the ancestors before the object and
 * caches the result. World rotation, world scale and conversion to local space are not cached but
 * walk up the parents.
 */
#include "engine/scene/object.h"

namespace engine {

void Object::invalidate() {
    // Resolving works from the root down, so everything under a stale object is stale already.
    if (std::exchange(stale_, true)) return;
    for (const auto& child : children_) child->invalidate();
}

void Object::resolve() const {
    if (!stale_) return;
    // Asking the parent for its size also resolves it, so its `worldMatrix_` can be read directly
    // below.
    const Vec2 parentSize = parent_ ? parent_->size() : Vec2{};
    size_ = sizeBeyondAnchors_ + parentSize * (anchors_.max - anchors_.min);

    Mat4 local = rotation_ == kNoRotation ? Mat4{1} : glm::mat4_cast(rotation_);
    // Scaling the columns makes the scale apply before the turn.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
    local[3] = Vec4{localPosition(), 1};
    worldMatrix_ = parent_ ? parent_->worldMatrix_ * local : local;
    stale_ = false;
}

const Mat4& Object::worldMatrix() const {
    resolve();
    return worldMatrix_;
}

Vec3 Object::toLocal(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->toLocal(world) : world;
    // Undoes the steps of `resolve` in reverse: the move, the turn, then the scale.
    Vec3 local = glm::conjugate(rotation_) * (inParent - localPosition());
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale_[axis] != 0 ? local[axis] / scale_[axis] : 0;
    return local;
}

Vec2 Object::anchorPoint() const {
    if (!parent_) return {};
    const Rect area = parent_->rect();
    // A parent spanning -100 to 100, with anchors 0 and 1 and a pivot of 0.25, gives -100 + 200 *
    // 0.25 = -50.
    return area.min() + area.size() * glm::mix(anchors_.min, anchors_.max, anchors_.pivot);
}

Vec3 Object::localPosition() const {
    return offset_ + Vec3{anchorPoint(), 0};
}

void Object::setLocalPosition(Vec3 position) {
    offset_ = position - Vec3{anchorPoint(), 0};
    invalidate();
}

void Object::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->toLocal(position) : position);
}

Quat Object::rotation() const {
    return parent_ ? parent_->rotation() * rotation_ : rotation_;
}

void Object::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::setLocalRotation(Quat rotation) {
    rotation_ = rotation;
    invalidate();
}

void Object::setLocalScale(Vec3 scale) {
    scale_ = scale;
    invalidate();
}

Vec3 Object::worldScale() const {
    return parent_ ? parent_->worldScale() * scale_ : scale_;
}

Rect Object::rect() const {
    resolve();
    const Vec2 corner = -size_ * anchors_.pivot;
    return {corner.x, corner.y, size_.x, size_.y};
}

void Object::resize(Vec2 sizeBeyondAnchors) {
    if (sizeBeyondAnchors_ == sizeBeyondAnchors) return;
    sizeBeyondAnchors_ = sizeBeyondAnchors;
    if (owner_) ++owner_->childRevision_;
    invalidate();
}

void Object::setSize(Vec2 size) {
    // In a parent 200 wide with anchors 0 and 1, a size of 180 is stored as 180 - 200 = -20.
    resize(parent_ ? size - parent_->size() * (anchors_.max - anchors_.min) : size);
}

void Object::setAnchors(const Anchors& anchors) {
    if (anchors_ == anchors) return;
    anchors_ = anchors;
    invalidate();
}

void Object::setAnchoredPosition(Vec2 position) {
    if (anchoredPosition() == position) return;
    offset_ = {position, offset_.z};
    invalidate();
}

Vec2 Object::offsetMin() const {
    // Position 10, a size of 40 beyond the anchors and pivot 0.5 give -10 here and 30 in
    // `offsetMax`.
    return anchoredPosition() - sizeBeyondAnchors_ * anchors_.pivot;
}

Vec2 Object::offsetMax() const {
    return offsetMin() + sizeBeyondAnchors_;
}

void Object::setOffsets(Vec2 min, Vec2 max) {
    resize(max - min);
    setAnchoredPosition(glm::mix(min, max, anchors_.pivot));
}

void Object::place(Vec2 at, Vec2 offset, Vec2 size) {
    // With both anchors on one point the parent's size adds nothing, so `size` is the whole size.
    setAnchors({at, at, at});
    resize(size);
    setAnchoredPosition(offset);
}

void Object::stretch(Insets margin) {
    setAnchors({anchor::kBottomLeft, anchor::kTopRight, anchor::kCenter});
    setOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
}

} // namespace engine
