#pragma once

#include "engine/terrain/height_map.h"
#include "grid/surface_interior.h"
#include "grid/types.h"

#include <optional>

namespace Mosa {

/// What a grid remembers of the terrain that it was last fitted to.
struct TerrainFit {
    /// Where the grid lies in the world. When this changes the terrain is read again.
    struct Pose {
        Vec3 position{};
        engine::Quat rotation = engine::kNoRotation;
        Vec3 scale{};
        Vec3 parentScale{};

        bool operator==(const Pose&) const = default;
    };

    /// What lifts the grid off the terrain. When this changes the grid only moves.
    struct Lift {
        float elevation = 0;
        float cameraOffset = 0;
        float minElevationMultiplier = 0;
        Vec3 cameraPosition{};

        bool operator==(const Lift&) const = default;
    };

    RoughnessMap roughnessMap() const {
        return {terrainRoughnessMap.samples(), terrainRoughnessMap.width(), terrainRoughnessMap.height(),
                heightMapSize.x};
    }

    float terrainWidth = 0;
    float terrainDepth = 0;
    float maxRoughnessWorldSpace = 0;
    /// The next fit must read the terrain again.
    bool gridNeedsUpdate = false;
    Pose lastPose;
    /// Without one the next fit moves the grid.
    std::optional<Lift> lastLift;

    engine::SampleMap<float> terrainRoughnessMap;
    /// Of the heights that it was made from.
    engine::Vec2i heightMapSize{};
};

} // namespace Mosa
