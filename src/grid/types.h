#pragma once

/// The engine's types that the grid speaks in, and the small value types of its own interface.

#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <cstdint>
#include <memory>

namespace engine {
class BoxCollider;
class Camera;
class Collider;
class Material;
class MeshRenderer;
class Object;
class Prefab;
class Texture;
struct RayHit;
struct Sprite;
} // namespace engine

namespace Mosa {

using engine::Bounds;
using engine::Color;
using engine::Object;
using engine::Ray;
using engine::Rect;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

using MaterialPtr = std::shared_ptr<engine::Material>;
using TexturePtr = std::shared_ptr<engine::Texture>;
using LayerMask = std::uint32_t;

class Cellmosaic;

inline constexpr int MAX_ROWS_OR_COLUMNS = 1000;
inline constexpr int MAX_TERRITORIES = 512;
inline constexpr int MAX_CELLS_FOR_CURVATURE = 500;
inline constexpr int MAX_CELLS_FOR_RELAXATION = 1000;

/// The grid-local step in which lines and outlines probe the ground.
inline constexpr double MIN_VERTEX_DISTANCE = 0.002;
/// Points of one outline that are nearer than the root of this count as one: a tenth of the step above.
inline constexpr double SQR_MIN_VERTEX_DIST = 4e-8;

/// The children of a grid's object that hold its lines.
inline constexpr char CELLS_LAYER_NAME[] = "Cells";
inline constexpr char TERRITORIES_LAYER_NAME[] = "Territories";
inline constexpr char TERRITORIES_CUSTOM_FRONTIERS_ROOT[] = "Custom Territory Frontier";

enum class CELL_DIRECTION { Exiting = 0, Entering = 1, Both = 2 };
enum class FADER_STYLE { FadeOut = 0, Blink = 1, Flash = 2, ColorTemp = 3 };

/// How a texture lies on a surface. As it stands, it is stretched once over the region's bounds.
struct TextureMapping {
    Vec2 scale{1, 1};
    Vec2 offset{};
    /// Degrees, counter-clockwise.
    float rotation = 0;
    /// Scales and turns about the middle of the region rather than the grid's origin.
    bool rotateInLocalSpace = false;

    bool operator==(const TextureMapping&) const = default;
};

/// One region of one territory, by index; -1 for none.
struct RegionId {
    int territory = -1;
    int region = -1;

    bool operator==(const RegionId&) const = default;
};

} // namespace Mosa
