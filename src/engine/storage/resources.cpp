/*
 * Finds resources by path under the two roots and keeps most of them in maps, so that a second
 * request returns the same object. Files are looked up through existingFile, whose MissingResource
 * lets a definition report a dangling reference, while a file that exists but cannot be read is a
 * plain FatalError. Pictures come in two steps: the index gives all their sizes at once, and each
 * texture is loaded when its sprite is first asked for. Prefabs are either defined outright or
 * built on demand by the factory of their folder.
 */
#include "engine/storage/resources.h"

#include "engine/audio/sound.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/storage/files.h"
#include "engine/text/font.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace fs = std::filesystem;
namespace {

fs::path existingFile(const fs::path& folder, std::string_view path, std::string_view extension) {
    // The extension is appended, not replaced, so a dot in the path survives: "axe.v2" becomes
    // "axe.v2.png".
    fs::path file = folder / fmt::format("{}{}", path, extension);
    std::error_code unreadable;
    // With an error code, a failed lookup counts as missing instead of throwing a filesystem
    // exception.
    if (!fs::is_regular_file(file, unreadable))
        throw MissingResource(fmt::format("{} is missing", file.string()));
    return file;
}

std::string contentsOf(const fs::path& file) {
    std::optional<std::string> contents = readFile(file);
    if (!contents) throw FatalError(fmt::format("{} cannot be read", file.string()));
    return std::move(*contents);
}

// The slash must follow the folder's name: "Equipment/Wpn/axe" lies in "Equipment/Wpn", but
// "Equipment/Wpn2/axe" does not, nor does the folder itself. `folder` is given without a closing
// slash.
bool liesIn(std::string_view path, std::string_view folder) {
    return path.starts_with(folder) && path.substr(folder.size()).starts_with('/');
}

template <class T>
const T* loadFileOnce(std::map<std::string, std::unique_ptr<T>, std::less<>>& loaded, const fs::path& folder,
                      std::string_view path, std::string_view extension) {
    auto found = loaded.find(path);
    if (found == loaded.end()) {
        // The object is made before the map gains an entry, so a load that throws leaves nothing
        // behind and the next request tries again.
        found = loaded.emplace(path, std::make_unique<T>(existingFile(folder, path, extension))).first;
    }
    return found->second.get();
}

} // namespace

Resources::Resources(fs::path data, fs::path assets) : data_(std::move(data)), assets_(std::move(assets)) {}

// Defined here because the header only declares some of the owned types, and deleting them needs
// their full definitions.
Resources::~Resources() = default;

// Not kept: each call reads the file again.
std::string Resources::table(std::string_view path) const {
    return contentsOf(existingFile(data_ / "text", path, ".csv"));
}

const Shader* Resources::shader(std::string_view path) {
    auto found = shaders_.find(path);
    if (found == shaders_.end()) {
        // Shader gets a way to read rather than a text, so each path it asks for is resolved in
        // the same folder with the same extension.
        const auto read = [this](std::string_view file) {
            return contentsOf(existingFile(data_ / "shaders", file, ".glsl"));
        };
        found = shaders_.emplace(path, std::make_unique<Shader>(std::string(path), read)).first;
    }
    return found->second.get();
}

void Resources::readSpriteIndex() {
    // A filled map is the sign that the index has been read.
    if (!sprites_.empty()) return;
    const fs::path file = existingFile(assets_ / "art", "index", ".json");
    try {
        const nlohmann::json index = nlohmann::json::parse(contentsOf(file));
        for (const auto& [path, entry] : index.items()) {
            // A missing "size" throws and ends up in the catch below; a missing "border" means
            // four zeros.
            const auto size = entry.at("size").get<std::array<float, 2>>();
            const auto border = entry.value("border", std::array<float, 4>{});
            sprites_[path] = std::make_unique<Sprite>(
                Sprite{nullptr, {size[0], size[1]}, {border[0], border[1], border[2], border[3]}, path});
        }
    } catch (const nlohmann::json::exception& error) {
        throw FatalError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

const Sprite* Resources::sprite(std::string_view path) {
    readSpriteIndex();
    const auto found = sprites_.find(path);
    if (found == sprites_.end()) throw MissingResource(fmt::format("there is no picture \"{}\"", path));
    Sprite& sprite = *found->second;
    // The texture is filled into the Sprite already in the map, so pointers handed out earlier
    // stay valid.
    if (!sprite.texture) sprite.texture = Texture::fromFile(existingFile(assets_ / "art", path, ".png"));
    return &sprite;
}

std::vector<const Sprite*> Resources::sprites(std::string_view folder) {
    readSpriteIndex();
    std::vector<const Sprite*> all;
    for (const auto& entry : sprites_) {
        // sprite() adds no entries here, as the index is already read, so the map may be walked
        // meanwhile. Each match has its texture loaded too.
        if (liesIn(entry.first, folder)) all.push_back(sprite(entry.first));
    }
    if (all.empty()) throw MissingResource(fmt::format("there are no pictures in \"{}\"", folder));
    return all;
}

const Sound* Resources::sound(std::string_view path) {
    return loadFileOnce(sounds_, assets_ / "sound", path, ".ogg");
}

const Font* Resources::font(std::string_view name) {
    return loadFileOnce(fonts_, assets_ / "fonts", name, ".font");
}

void Resources::readDefinition(std::string_view path, const std::function<void(const Value&)>& reader) const {
    const fs::path file = existingFile(data_ / "definitions", path, ".json");
    Value::parse(contentsOf(file), file.string(), reader);
}

std::vector<std::string> Resources::definitionPaths(std::string_view folder) const {
    const fs::path root = data_ / "definitions";
    if (!fs::is_directory(root / folder))
        throw MissingResource(fmt::format("{} is missing", (root / folder).string()));
    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
        if (entry.path().extension() != ".json") continue;
        // Relative to the root, not to `folder`, so that the result can be passed to load:
        // "definitions/Equipment/Wpn/axe.json" gives "Equipment/Wpn/axe".
        paths.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

const Prefab* Resources::definePrefab(const std::string& path, Prefab::Builder builder) {
    // The prefab is named by the last part of its path, "axe" for "Equipment/Wpn/axe". Without a
    // slash, npos + 1 wraps to 0 and the whole path is the name.
    Prefab prefab(path.substr(path.rfind('/') + 1), std::move(builder));
    // An existing prefab wins and the new one is dropped. Map entries do not move, so the address
    // holds as others are added.
    return &prefabs_.try_emplace(path, std::move(prefab)).first->second;
}

void Resources::definePrefabFolder(std::string folder,
                                   std::function<Prefab::Builder(const std::string&)> factory) {
    // Registering the same folder again replaces its factory; prefabs already built from it stay.
    prefabFolders_[std::move(folder)] = std::move(factory);
}

const Prefab* Resources::prefab(std::string_view path) {
    if (const auto found = prefabs_.find(path); found != prefabs_.end()) return &found->second;
    // Folders are tried in key order, where an outer folder precedes those inside it: with both
    // "Equipment" and "Equipment/Wpn" registered, "Equipment" takes "Equipment/Wpn/axe". The
    // result is stored, so the factory is not asked again for that path.
    for (const auto& [folder, factory] : prefabFolders_) {
        if (liesIn(path, folder)) return definePrefab(std::string(path), factory(std::string(path)));
    }
    throw MissingResource(fmt::format("there is no object template \"{}\"", path));
}

} // namespace engine
