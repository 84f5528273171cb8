#pragma once

#include "engine/core/ref.h"
#include "grid/admin_entity.h"
#include "grid/region.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Object;
} // namespace engine

namespace Mosa {

class Cell;

/// A group of cells with colours of its own, and one region for each connected part of it.
class Territory final : public AdminEntity {
public:
    explicit Territory(std::string territoryName = {}) : AdminEntity(std::move(territoryName), {}) {}

    bool isEmpty() const { return regions.empty() || regions.front()->points.empty(); }
    /// Of the first region; zero without one.
    engine::Vec2 GetCentroid() const {
        return regions.empty() ? engine::Vec2{} : regions.front()->centroid();
    }

    std::vector<Territory*> neighbours;
    std::vector<std::unique_ptr<Region>> regions;
    std::vector<Cell*> cells;
    engine::Color fillColor = engine::colors::kGrey;
    /// While clear, the grid's frontier colour applies.
    engine::Color frontierColor = engine::colors::kClear;
    /// Leaves the drawing of a frontier to the territory on its other side.
    bool neutral = false;
    /// A frontier drawn for this territory alone, at the user's request.
    engine::Ref<engine::Object> customFrontiersSceneObject;
};

using TerritoryList = std::vector<std::unique_ptr<Territory>>;

} // namespace Mosa
