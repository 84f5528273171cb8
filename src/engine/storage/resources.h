#pragma once

#include "engine/core/error.h"
#include "engine/scene/prefab.h"
#include "engine/storage/definition.h"

#include <filesystem>
#include <map>
#include <memory>
#include <typeindex>

namespace engine {

class Font;
class Shader;

struct MissingResource : FatalError {
    using FatalError::FatalError;
};

/// Everything that the game loads, by path ("Equipment/Wpn/axe": no root and no extension) or by folder.
///
/// A resource is loaded once and lives as long as the engine, so plain pointers to it may be kept. A folder
/// lists everything below it in the order of the paths. What is missing throws `MissingResource`.
class Resources {
public:
    /// `data` holds what is written by hand, `assets` what the bake made of it.
    Resources(std::filesystem::path data, std::filesystem::path assets);
    ~Resources();

    std::string table(std::string_view path) const;

    const Sprite* sprite(std::string_view path);
    std::vector<const Sprite*> sprites(std::string_view folder);
    const Sound* sound(std::string_view path);
    const Font* font(std::string_view name);
    const Shader* shader(std::string_view path);

    /// A definition, read by `T::read` (see definition.h).
    template <class T>
    T* load(std::string_view path);
    template <class T>
    std::vector<T*> loadAll(std::string_view folder);
    std::vector<std::string> definitionPaths(std::string_view folder) const;

    const Prefab* prefab(std::string_view path);
    /// Defines the prefab of that path, unless there is one, and returns it.
    const Prefab* definePrefab(const std::string& path, Prefab::Builder builder);
    /// Makes a prefab of each definition in `folder`, when first asked for, with the builder that `factory`
    /// gives for its path.
    void definePrefabFolder(std::string folder,
                            std::function<Prefab::Builder(const std::string& path)> factory);

private:
    template <class T>
    using ByPath = std::map<std::string, T, std::less<>>;

    void readDefinition(std::string_view path, const std::function<void(const Value&)>& reader) const;
    void readSpriteIndex();

    std::filesystem::path data_;
    std::filesystem::path assets_;
    ByPath<std::unique_ptr<Sprite>> sprites_;
    ByPath<std::unique_ptr<Sound>> sounds_;
    ByPath<std::unique_ptr<Font>> fonts_;
    ByPath<std::unique_ptr<Shader>> shaders_;
    ByPath<Prefab> prefabs_;
    ByPath<std::function<Prefab::Builder(const std::string&)>> prefabFolders_;
    std::map<std::type_index, ByPath<std::shared_ptr<void>>> definitions_;
};

Resources& resources();

template <class T>
T* Resources::load(std::string_view path) {
    ByPath<std::shared_ptr<void>>& loaded = definitions_[typeid(T)];
    if (const auto found = loaded.find(path); found != loaded.end())
        return static_cast<T*>(found->second.get());

    const auto definition = std::make_shared<T>();
    readDefinition(path, [&](const Value& value) {
        // Known before it is read, so that definitions may refer to one another in a circle.
        loaded.emplace(path, definition);
        value.into(*definition);
    });
    return definition.get();
}

template <class T>
std::vector<T*> Resources::loadAll(std::string_view folder) {
    std::vector<T*> all;
    for (const std::string& path : definitionPaths(folder)) all.push_back(load<T>(path));
    return all;
}

template <class T>
void Value::into(T*& out) const {
    follow([&](const std::string& path) { out = resources().load<std::remove_const_t<T>>(path); });
}

} // namespace engine
