/*
 * Rasterises triangle meshes in memory, looking straight down, into one grid of heights and one of
 * normals. `draw` takes each triangle to world space, `project` turns its corners into columns,
 * rows and a height above the bottom of the bounds, and `drawTriangle` keeps the highest surface
 * at each sample it covers. Meshes can therefore be drawn in any order; it matters only where two
 * surfaces are equally high, as the later one then wins.
 */
#include "engine/terrain/height_capture.h"

#include "engine/render/mesh.h"

namespace engine {
namespace {

using Place = glm::dvec2;

constexpr Vec3 kUp{0, 1, 0};
/// Lets no sample slip between two triangles, or off the edge of the outermost.
constexpr double kEdgeTolerance = 1e-4;

double cross(Place a, Place b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

HeightCapture::HeightCapture(const Bounds& worldBounds, Vec2i resolution)
    : bounds_(worldBounds), heights_(std::max(resolution.x, 2), std::max(resolution.y, 2)),
      normals_(heights_.width(), heights_.height(), kUp) {
    // `project` reads the bounds and the size of the grid, so both must be set before these calls.
    first_ = project(bounds_.min, kUp).at;
    last_ = project(bounds_.max, kUp).at;
}

// Both axes are divided by the longer side, which keeps the scale even. Bounds 100 wide and 50
// deep fill 0 to 1 in x but 0.25 to 0.75 in z.
Vec2 HeightCapture::placeOf(Vec3 worldPosition) const {
    const float side = std::max(bounds_.size().x, bounds_.size().z);
    const Vec3 fromMiddle = worldPosition - bounds_.center();
    return side > 0 ? Vec2{fromMiddle.x, fromMiddle.z} / side + 0.5f : Vec2{0.5f};
}

void HeightCapture::draw(const Mesh& mesh, const Mat4& toWorld) {
    if (!mesh.isComplete() || mesh.topology() != Topology::Triangles) return;
    const bool isSmooth = mesh.normals().size() == mesh.vertices().size();
    // The inverse transpose keeps normals at right angles to the surface when the scale is uneven.
    // Their length is put right in `project`.
    const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3{toWorld}));
    const std::vector<int>& indices = mesh.indices();
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        std::array<Vec3, 3> points{};
        for (std::size_t i = 0; i < 3; ++i)
            points[i] = toWorld * Vec4{mesh.vertices()[indices[first + i]], 1};
        const Vec3 facet = glm::cross(points[1] - points[0], points[2] - points[0]);

        std::array<Corner, 3> corners{};
        for (std::size_t i = 0; i < 3; ++i)
            corners[i] =
                project(points[i], isSmooth ? normalToWorld * mesh.normals()[indices[first + i]] : facet);
        drawTriangle(corners);
    }
}

HeightCapture::Corner HeightCapture::project(Vec3 worldPosition, Vec3 normal) const {
    // The underside of a surface is seen from above as well.
    const float length = glm::length(normal) * (normal.y < 0 ? -1 : 1);
    // Dividing by a negative length flips the normal: (0, -2, 0) has length -2 and becomes (0, 1,
    // 0). A length of zero or NaN gives up instead.
    return {Place{placeOf(worldPosition)} * Place{heights_.width() - 1, heights_.height() - 1},
            worldPosition.y - bounds_.min.y, std::isnormal(length) ? normal / length : kUp};
}

void HeightCapture::drawTriangle(const std::array<Corner, 3>& corners) {
    const auto& [a, b, c] = corners;
    // Twice the area, signed by the winding. Both shares below are divided by it, so either
    // winding works; triangles seen edge-on have none and are dropped.
    const double area = cross(b.at - a.at, c.at - a.at);
    if (!std::isnormal(area)) return;

    const Place lastSample{heights_.width() - 1, heights_.height() - 1};
    const Vec2i low{glm::clamp(glm::floor(glm::min(a.at, glm::min(b.at, c.at))), Place{0}, lastSample)};
    const Vec2i high{glm::clamp(glm::ceil(glm::max(a.at, glm::max(b.at, c.at))), Place{0}, lastSample)};
    for (int row = low.y; row <= high.y; ++row) {
        for (int column = low.x; column <= high.x; ++column) {
            // The first sample beyond the bounds repeats their edge, which would otherwise slope down to it.
            const double x = std::clamp<double>(column, first_.x, last_.x);
            const double y = std::clamp<double>(row, first_.y, last_.y);
            const Place fromA{x - a.at.x, y - a.at.y};
            // Shares of the way towards b and c. With a (0, 0), b (4, 0) and c (0, 4), the sample
            // (1, 2) has area 16, `toB` 4/16 = 0.25 and `toC` 8/16 = 0.5.
            const auto toB = static_cast<float>(cross(fromA, c.at - a.at) / area);
            const auto toC = static_cast<float>(cross(b.at - a.at, fromA) / area);
            if (toB < -kEdgeTolerance || toC < -kEdgeTolerance || toB + toC > 1 + kEdgeTolerance) continue;

            const float height =
                std::max(0.0f, a.height + (b.height - a.height) * toB + (c.height - a.height) * toC);
            // Equal heights pass, so a surface at the very bottom of the bounds still leaves its
            // normal.
            if (height < heights_(row, column)) continue;
            heights_(row, column) = height;
            normals_(row, column) = a.normal + (b.normal - a.normal) * toB + (c.normal - a.normal) * toC;
        }
    }
}

} // namespace engine
