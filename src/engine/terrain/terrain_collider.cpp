/*
 * Finds where a ray first passes from above the ground to below it. The ray is cut to the
 * terrain's box, probed at even steps, and the step in which it goes under is halved until the
 * place is fine enough. A ray that starts below ground hits nothing until a probe has found it
 * above.
 */
#include "engine/terrain/terrain_collider.h"

#include "engine/terrain/terrain.h"

namespace engine {
namespace {

/// Gives even level ground a box that a ray enters above it and leaves below.
constexpr float kHeadroom = 0.01f;
constexpr float kProbesPerSample = 2;
constexpr int kHalvings = 24;

/// A part of a ray, by distance.
struct Stretch {
    float from = 0;
    float to = kEndless;
};

// Narrows the stretch by one pair of faces at a time. From height 10 with a vertical speed of -2,
// a box from 0 to 4 is entered at distance 3 and left at 5.
std::optional<Stretch> stretchWithin(const Ray& ray, const Bounds& box) {
    Stretch inside;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = box.min[axis] - ray.origin[axis];
        const float toMax = box.max[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        // A ray that runs along the faces never crosses them: it lies between them throughout or
        // misses the box.
        if (speed == 0) {
            if (toMin > 0 || toMax < 0) return std::nullopt;
            continue;
        }
        inside.from = std::max(inside.from, (speed > 0 ? toMin : toMax) / speed);
        inside.to = std::min(inside.to, (speed > 0 ? toMax : toMin) / speed);
    }
    // A ray without direction keeps its endless stretch and is turned away here.
    if (inside.from <= inside.to && inside.to < kEndless) return inside;
    return std::nullopt;
}

// Both sides are measured from the object's own height. A point exactly on the ground counts as
// above.
bool isAbove(const Terrain& terrain, Vec3 point) {
    return point.y - terrain.object()->position().y >= terrain.sampleHeight(point);
}

int probeCount(const TerrainData& data, Vec3 path) {
    const float share = std::max(std::abs(path.x) / data.size().x, std::abs(path.z) / data.size().z);
    // Crossing half of a field of 65 samples gives 1 + 65 = 66. The result is at least 1, because
    // `intersect` divides by it; a vertical ray needs no more than its two ends.
    return 1 + (share > 0 ? ceilToInt(clamp01(share) * data.heightmapResolution() * kProbesPerSample) : 0);
}

/// `stretch` starts above the ground and ends below it.
float distanceToGround(const Terrain& terrain, const Ray& ray, Stretch stretch) {
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (stretch.from + stretch.to) / 2;
        (isAbove(terrain, ray.at(middle)) ? stretch.from : stretch.to) = middle;
    }
    // The end that stays above ground, so that the hit does not lie beneath the surface.
    return stretch.from;
}

} // namespace

Bounds TerrainCollider::bounds() const {
    const Ref<Terrain> terrain = sibling<Terrain>();
    return terrain ? terrain->bounds() : Bounds::around(object()->position(), {});
}

std::optional<RayHit> TerrainCollider::intersect(const Ray& ray) {
    const Ref<Terrain> terrain = sibling<Terrain>();
    if (!terrain) return std::nullopt;
    const Bounds box = terrain->bounds();
    const Vec3 headroom{0, kHeadroom, 0};
    const std::optional<Stretch> inside = stretchWithin(ray, {box.min - headroom, box.max + headroom});
    if (!inside) return std::nullopt;

    const int probes = probeCount(terrain->data(), ray.direction * (inside->to - inside->from));
    std::optional<float> lastAbove;
    for (int probe = 0; probe <= probes; ++probe) {
        const float distance = blend(inside->from, inside->to, static_cast<float>(probe) / probes);
        if (isAbove(*terrain, ray.at(distance))) {
            lastAbove = distance;
        } else if (lastAbove) {
            const float hit = distanceToGround(*terrain, ray, {*lastAbove, distance});
            return RayHit{this, hit, ray.at(hit), terrain->sampleNormal(ray.at(hit))};
        }
    }
    return std::nullopt;
}

} // namespace engine
