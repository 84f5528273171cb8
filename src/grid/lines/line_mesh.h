#pragma once

/// Makes the meshes and objects that draw lines.

#include "grid/types.h"

#include <span>
#include <vector>

namespace engine {
class Mesh;
} // namespace engine

namespace Mosa {

/// Grid-local points, two for each straight piece.
using LinePoints = std::vector<Vec3>;

/// How line pieces become meshes.
struct LineFormat {
    /// Even, so that no piece is split.
    std::size_t pointsPerChunk;
    /// Each piece is four vertices that the shader spreads into a quad.
    bool exploded;
};
inline constexpr LineFormat kPlainLines{65'504, false};
inline constexpr LineFormat kExplodedLines{16'376, true};
inline constexpr LineFormat kInteriorBorderLines{32'760, true};

/// Two vertices at either end of each piece, each with the other end and a side in `uvs2`.
engine::Mesh ComputeExplodedVertices(std::span<const Vec3> points);

/// Adds a child "flayer" to `parent`, on its layer, for each chunk of the points, and one even for none.
void drawLines(Ref<Object> parent, std::span<const Vec3> points, LineFormat format,
               const MaterialPtr& material, int sortingOrder);

} // namespace Mosa
