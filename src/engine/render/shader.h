#pragma once

#include "engine/core/math.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Texture;

/// Render queues: among things of one `order`, lower queues are drawn first.
namespace queue {
inline constexpr int kOpaque = 2000;
/// From here on, things are also drawn from far to near.
inline constexpr int kFirstSorted = 2500;
/// Where sprites and canvases lie.
inline constexpr int kTransparent = 3000;
inline constexpr int kOverlay = 4000;
} // namespace queue

/// Values for a shader's uniforms, by name.
struct ShaderProperties {
    /// A single number lies in x.
    std::map<std::string, Vec4, std::less<>> vectors;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
};

/// The text of a shader file and the defaults that it declares; `resources().shader` loads one.
///
/// A file holds its stages under `#ifdef VERTEX`, `#ifdef GEOMETRY` (optional) and `#ifdef FRAGMENT`, or
/// `#ifdef COMPUTE`, and compiles as both GLSL 4.30 and GLSL ES 3.20. Keywords arrive as `#define`s.
/// data/shaders/common.glsl declares what the renderer provides. These lines are the engine's own:
///
///     #include "common"                  another shader file, by its path
///     #pragma property _Color 1 1 1 1    a property or a state (see `Material`) with one to four numbers
///     #pragma texture _MainTex           a texture; white while none is set
///     #pragma queue 3000
///
/// Their numbers have "." as the decimal point under any locale. A malformed one of them throws `FatalError`.
class Shader {
public:
    using Reader = std::function<std::string(std::string_view path)>;

    Shader(std::string path, const Reader& read);

    const std::string& name() const { return name_; }
    /// Plain GLSL, without a version line.
    const std::string& source() const { return source_; }
    bool hasStage(std::string_view stage) const;
    const ShaderProperties& defaults() const { return defaults_; }
    int renderQueue() const { return renderQueue_; }

private:
    void append(const std::string& path, const Reader& read, int depth);
    bool declare(std::istream& words);

    std::string name_;
    std::string source_;
    ShaderProperties defaults_;
    int renderQueue_ = queue::kOpaque;
};

} // namespace engine
