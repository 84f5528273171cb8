/*
 * Keeps the tree of objects, in which each owns its children and components and caches whether it
 * is shown. `owner_` leads up to the scene's root, while `parent_` stops below it. Showing or
 * hiding updates the flags of a subtree first and then makes the callbacks. Since callbacks may
 * remove or move objects, those loops run over copied handles and test each one. Removal runs in
 * order: finish with callbacks, retire the handles, unlink, then hand the memory to the scheduler.
 */
#include "engine/scene/object.h"

#include "engine/core/error.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

/// A copy, since a callback may remove a component at once and so shift the others.
std::vector<Ref<Component>> componentsOf(const Object& object) {
    std::vector<Ref<Component>> handles;
    handles.reserve(object.componentCount());
    for (int i = 0; i < object.componentCount(); ++i) handles.emplace_back(&object.component(i));
    return handles;
}

} // namespace

Ref<Object> Object::create(std::string name, Ref<Object> parent) {
    auto object = std::make_unique<Object>();
    const Ref<Object> handle = object.get();
    object->name = std::move(name);
    if (parent) object->layer = parent->layer;
    (parent ? *parent : scenes().rootForNewObjects()).adopt(std::move(object));
    // Setting the flag is enough: a new object has no components to call back.
    handle->setShownFlags();
    return handle;
}

Ref<Object> Object::find(std::string_view name) {
    return scenes().findShown(name);
}

void Object::destroy() {
    scheduler().destroyLater(this);
}

void Object::destroyNow() {
    // Stops a second call that comes from one of this object's own last callbacks.
    if (dying_) return;
    finish();
    // A callback may have destroyed an ancestor meanwhile, and this object with it.
    if (!exists()) return;
    retireAll();
    scheduler().bury(release());
}

void Object::destroyChildren() {
    for (const auto& child : children_) child->destroy();
}

void Object::finish() {
    if (std::exchange(dying_, true)) return;
    shown_ = false;
    for (Ref<Component> component : componentsOf(*this)) {
        if (component) component->finish();
    }
    for (Ref<Object> child : children()) {
        // A callback may have moved the child to another owner, in which case it lives on.
        if (child && child->owner_ == this) child->finish();
    }
}

void Object::retireAll() {
    // Does nothing for an object that has finished, but catches a child that a callback added
    // after `finish` had listed the children.
    finish();
    retire();
    for (const auto& component : components_) component->retire();
    for (const auto& child : children_) child->retireAll();
}

void Object::makePersistent() {
    // `setParent` works the old parent's transform into this object's own, so it keeps its place
    // in the world; `moveUnder` changes only the links.
    setParent(nullptr);
    moveUnder(&scenes().persistentRoot());
}

Object* Object::sceneRoot() const {
    // An object without an owner is a root itself and gets null.
    Object* root = owner_;
    while (root && root->owner_) root = root->owner_;
    return root;
}

const std::string& Object::sceneName() const {
    static const std::string kNone;
    const Object* root = sceneRoot();
    return root ? root->name : kNone;
}

void Object::setActive(bool active) {
    if (activeSelf_ == active || dying_) return;
    activeSelf_ = active;
    // The owner's revision counts changes to its children's membership, order and active flags.
    ++owner_->childRevision_;
    refreshShown();
}

void Object::refreshShown() {
    if (shown_ == (activeSelf_ && owner_->shown_)) return;
    // The whole subtree changes before any callback runs, so each one sees a settled family.
    setShownFlags();
    refreshComponents();
}

void Object::setShownFlags() {
    // Parents come before children, because each child reads its owner's new flag.
    shown_ = activeSelf_ && owner_->shown_ && !dying_;
    for (const auto& child : children_) child->setShownFlags();
}

void Object::refreshComponents() {
    for (Ref<Component> component : componentsOf(*this)) {
        if (component) component->refresh();
    }
    for (Ref<Object> child : children()) {
        if (child) child->refreshComponents();
    }
}

void Object::adopt(std::unique_ptr<Object> child) {
    child->owner_ = this;
    // A root has no owner, so its direct children get a null `parent_` and count as top-level.
    child->parent_ = owner_ ? this : nullptr;
    child->invalidate();
    children_.push_back(std::move(child));
    ++childRevision_;
}

std::unique_ptr<Object> Object::release() {
    const auto place = owner_->children_.begin() + siblingIndex();
    // Moved out before the erase, which then destroys an empty pointer and not this object.
    std::unique_ptr<Object> self = std::move(*place);
    owner_->children_.erase(place);
    ++owner_->childRevision_;
    owner_ = parent_ = nullptr;
    return self;
}

bool Object::moveUnder(Object* parent) {
    if (dying_) return false;
    // Null stands for the top level of the object's present scene.
    if (!parent) parent = sceneRoot();
    // This also refuses the object itself, since `isWithin` starts at its own object.
    if (parent->isWithin(this)) {
        logError("\"{}\" cannot become a child of \"{}\", which lies within it", name, parent->name);
        return false;
    }
    // Under the same owner nothing moves, so the place among the siblings is kept.
    if (parent != owner_) parent->adopt(release());
    return true;
}

void Object::setParent(Ref<Object> parent) {
    // World values must be read before the move, as they depend on the parent.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    if (parent.get() == parent_ || !moveUnder(parent.get())) return;

    const Vec3 inherited = owner_->worldScale();
    for (int axis = 0; axis < 3; ++axis) {
        // A world scale of 6 under a parent scaled by 2 becomes 3. Where the parent's scale is 0
        // no value would do, so the old one stays.
        if (inherited[axis] != 0) scale_[axis] = oldScale[axis] / inherited[axis];
    }
    setRotation(oldRotation);
    setPosition(oldPosition);
    refreshShown();
}

void Object::snapTo(Ref<Object> parent) {
    // Unlike `setParent`, this gives up the old place in the world, and it resets the object even
    // when the parent stays the same.
    if (!moveUnder(parent.get())) return;
    // Wherever a layout of the old parent had pinned it.
    if (anchors_.min == anchors_.max) anchors_.min = anchors_.max = anchor::kCenter;
    offset_ = {};
    rotation_ = kNoRotation;
    scale_ = Vec3{1};
    invalidate();
    refreshShown();
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> handles;
    handles.reserve(children_.size());
    for (const auto& child : children_) handles.emplace_back(child.get());
    return handles;
}

Ref<Object> Object::findChild(std::string_view childName) const {
    for (const auto& child : children_) {
        if (child->name == childName) return child.get();
        // Depth first: a match deep under the first child wins over a second child of that name.
        if (Ref<Object> match = child->findChild(childName)) return match;
    }
    return nullptr;
}

bool Object::isWithin(Ref<Object> ancestor) const {
    const Object* wanted = ancestor.get();
    // A null ancestor gives false, as the walk ends before null is compared.
    for (const Object* object = this; object; object = object->parent_) {
        if (object == wanted) return true;
    }
    return false;
}

int Object::siblingIndex() const {
    if (!owner_) return 0;
    const auto& siblings = owner_->children_;
    // From the back: the youngest objects are the ones that come and go.
    const auto place = std::find_if(siblings.rbegin(), siblings.rend(),
                                    [this](const auto& sibling) { return sibling.get() == this; });
    // The distance to `rend` is the index plus one: for the last of three it is 3, which gives 2.
    return static_cast<int>(siblings.rend() - place) - 1;
}

void Object::setSiblingIndex(int index) {
    if (!owner_) return;
    const auto first = owner_->children_.begin();
    const auto from = first + siblingIndex();
    const auto to = first + std::clamp(index, 0, owner_->childCount() - 1);
    if (from == to) return;
    // Others shift by one and keep their order. In A B C D, moving 0 to 2 gives B C A D, and
    // moving 3 to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    ++owner_->childRevision_;
}

void Object::bringToFront() {
    // One past the end, which the clamp turns into the last place.
    if (owner_) setSiblingIndex(owner_->childCount());
}

void Object::attach(std::unique_ptr<Component> component, std::uint32_t hooks) {
    component->object_ = this;
    component->hooks_ = hooks;
    components_.push_back(std::move(component));
    // Comes last, once the owner and hooks are set. The reference outlives growth of the vector,
    // which moves only the pointers.
    scheduler().enlist(*components_.back());
}

void Object::send(std::string_view message) {
    for (Ref<Component> component : componentsOf(*this)) {
        // A component removed by an earlier receiver is skipped, and one added meanwhile misses
        // this message.
        if (component) guarded([&] { component->onMessage(message); });
    }
}

} // namespace engine
