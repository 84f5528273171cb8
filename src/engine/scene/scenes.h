#pragma once

#include "engine/scene/object.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A load or unload that has been asked for.
class SceneOperation {
public:
    bool isDone() const { return *done_; }

private:
    friend class Scenes;

    std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

/// The scenes that exist, by name, and those that are loaded.
///
/// Loads and unloads are carried out at the start of the next frame, in the order they were asked for. A
/// scene starts up in this order: its builder, the creation steps, the enable steps, registration, the start
/// steps. Asking for a scene that was never defined is logged as an error and loads nothing.
class Scenes {
public:
    Scenes();
    ~Scenes();

    void define(std::string name, std::function<void()> builder);

    /// Replaces every loaded scene.
    SceneOperation load(std::string_view name);
    SceneOperation loadAdditive(std::string_view name);
    /// Loads additively, unless the scene is loaded by then.
    SceneOperation loadOnce(std::string_view name);
    /// Unloading a scene that is not loaded does nothing.
    SceneOperation unload(std::string_view name);

    bool isLoaded(std::string_view name) const;
    bool isBusy() const { return !requests_.empty(); }
    std::vector<std::string> loadedNames() const;

    /// Chooses the scene that new objects without a parent join. Until then, and once that scene is gone,
    /// it is the oldest one.
    void setActive(std::string_view name);

    /// The topmost objects of every scene, the persistent ones first.
    std::vector<Ref<Object>> roots() const;

    /// For the engine: carries out what has been asked for so far.
    void applyRequests();
    /// For the engine: destroys everything, the persistent objects too.
    void clear();

private:
    friend class Object;

    enum class Action { Replace, Add, AddOnce, Unload };
    struct Request {
        Action action;
        std::string name;
        SceneOperation operation;
    };

    SceneOperation request(Action action, std::string_view name);
    void apply(const Request& request);
    void startUp(const std::string& name);
    void tearDown(Object& root);
    Object* rootOf(std::string_view name) const;
    Object& rootForNewObjects();
    Object& persistentRoot() { return *persistent_; }
    Ref<Object> findShown(std::string_view name) const;

    std::map<std::string, std::function<void()>, std::less<>> builders_;
    std::vector<Request> requests_;
    /// Each scene's objects hang under a hidden object that bears the scene's name.
    std::vector<std::unique_ptr<Object>> loaded_;
    std::unique_ptr<Object> persistent_;
    Ref<Object> active_;
    Ref<Object> startingUp_;
};

Scenes& scenes();

} // namespace engine
