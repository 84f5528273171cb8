/*
 * Holds one hidden root object for each loaded scene and one for the persistent objects, and
 * changes the loaded set only through queued requests. Asking for a load or unload returns an
 * operation and does nothing else; `applyRequests` later carries the queue out in order. Starting
 * a scene creates its root, runs its builder and starts its components, while tearing one down
 * retires its objects and passes the root to the scheduler.
 */
#include "engine/scene/scenes.h"

#include "engine/core/error.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

Ref<Object> findShownUnder(const Object& parent, std::string_view name) {
    for (int i = 0; i < parent.childCount(); ++i) {
        const Ref<Object> child = parent.child(i);
        // A hidden object hides its whole subtree, so nothing below it needs searching.
        if (!child->isShown()) continue;
        if (child->name == name) return child;
        if (Ref<Object> match = findShownUnder(*child, name)) return match;
    }
    return nullptr;
}

} // namespace

Scenes::Scenes() : persistent_(std::make_unique<Object>()) {}
Scenes::~Scenes() = default;

void Scenes::define(std::string name, std::function<void()> builder) {
    builders_[std::move(name)] = std::move(builder);
}

SceneOperation Scenes::request(Action action, std::string_view name) {
    // The returned copy shares its done flag with the queued request, which is how the caller sees
    // it completed.
    return requests_.emplace_back(Request{action, std::string(name), {}}).operation;
}

SceneOperation Scenes::load(std::string_view name) {
    return request(Action::Replace, name);
}

SceneOperation Scenes::loadAdditive(std::string_view name) {
    return request(Action::Add, name);
}

SceneOperation Scenes::loadOnce(std::string_view name) {
    return request(Action::AddOnce, name);
}

SceneOperation Scenes::unload(std::string_view name) {
    return request(Action::Unload, name);
}

Object* Scenes::rootOf(std::string_view name) const {
    for (const auto& root : loaded_) {
        if (root->name == name) return root.get();
    }
    return nullptr;
}

bool Scenes::isLoaded(std::string_view name) const {
    return rootOf(name) != nullptr;
}

std::vector<std::string> Scenes::loadedNames() const {
    std::vector<std::string> names;
    names.reserve(loaded_.size());
    for (const auto& root : loaded_) names.push_back(root->name);
    return names;
}

void Scenes::setActive(std::string_view name) {
    if (Object* root = rootOf(name)) active_ = root;
}

Object& Scenes::rootForNewObjects() {
    // The scene starting up comes first, so objects made by its builder or its first steps join it
    // and not the active scene.
    if (startingUp_) return *startingUp_;
    if (active_) return *active_;
    return loaded_.empty() ? *persistent_ : *loaded_.front();
}

std::vector<Ref<Object>> Scenes::roots() const {
    std::vector<Ref<Object>> objects = persistent_->children();
    for (const auto& root : loaded_) {
        for (Ref<Object> object : root->children()) objects.push_back(object);
    }
    return objects;
}

Ref<Object> Scenes::findShown(std::string_view name) const {
    for (const auto& root : loaded_) {
        if (Ref<Object> match = findShownUnder(*root, name)) return match;
    }
    return findShownUnder(*persistent_, name);
}

void Scenes::applyRequests() {
    // The queue is emptied first, so requests made while a scene starts up wait for the next call.
    // An operation is marked done even if its request changed nothing.
    for (const Request& request : std::exchange(requests_, {})) {
        apply(request);
        *request.operation.done_ = true;
    }
}

void Scenes::apply(const Request& request) {
    // Checked before anything is torn down, so replacing with an unknown name leaves the loaded
    // scenes alone.
    if (!builders_.contains(request.name)) {
        logError("there is no scene \"{}\"", request.name);
        return;
    }
    Object* const loaded = rootOf(request.name);
    switch (request.action) {
    case Action::Replace:
        while (!loaded_.empty()) tearDown(*loaded_.back());
        startUp(request.name);
        break;
    // This may load a second copy of a scene; lookups by name then find the older one.
    case Action::Add: startUp(request.name); break;
    case Action::AddOnce:
        if (!loaded) startUp(request.name);
        break;
    case Action::Unload:
        if (loaded) tearDown(*loaded);
        break;
    }
}

void Scenes::startUp(const std::string& name) {
    startingUp_ = loaded_.emplace_back(std::make_unique<Object>()).get();
    startingUp_->name = name;
    scheduler().build(builders_.at(name));
    scheduler().startPending();
    // Cleared only after the start steps, since those may create objects too.
    startingUp_ = nullptr;
}

void Scenes::tearDown(Object& root) {
    root.retireAll();
    const auto place =
        std::find_if(loaded_.begin(), loaded_.end(), [&](auto& r) { return r.get() == &root; });
    // The scheduler takes ownership, which leaves an empty slot to erase.
    scheduler().bury(std::move(*place));
    loaded_.erase(place);
}

void Scenes::clear() {
    // Operations still queued here are dropped and stay not done.
    requests_.clear();
    while (!loaded_.empty()) tearDown(*loaded_.back());
    while (persistent_->childCount() > 0) persistent_->child(persistent_->childCount() - 1)->destroyNow();
}

} // namespace engine
