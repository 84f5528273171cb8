#pragma once

/// The ready-made snippets. Those that work about their object do nothing while it is off the cells.

#include "grid/pathfinding/can_cross_check_type.h"
#include "grid/snippets/snippet_base.h"

#include <vector>

namespace Mosa {

/// Clears the cell under its object and those within `radius` steps, or the whole grid.
class MosaClearCells final : public MosaSnippetBase {
public:
    bool clearAll = false;
    int radius = 0;

private:
    void Configure() override;
    void Execute(float t) override;
};

/// Colours the cell under its object and those within `radius` steps.
class MosaColorNeighbours final : public MosaSnippetBase {
public:
    int radius = 0;
    Color color = engine::colors::kWhite;

private:
    void Configure() override;
    void Execute(float t) override;
};

/// Moves its object straight to a cell. Beyond the edges it clamps.
class MosaMoveToCell final : public MosaSnippetBase {
public:
    int row = 0;
    int column = 0;

private:
    void Configure() override;
    bool Prepare() override;
    void Execute(float t) override;

    Vec3 startPosition_{};
    Vec3 endPosition_{};
};

/// Moves its object along a found path, without easing. It jumps to the first step, and where there is no
/// path it stays.
class MosaMoveWithPathFind final : public MosaSnippetBase {
public:
    /// In the world.
    Vec3 targetPosition{};
    // As for `Cellmosaic::FindPath`
    float maxSearchCost = 0;
    int maxSteps = 0;
    int cellGroupMask = -1;
    CanCrossCheckType canCrossCheckType = CanCrossCheckType::Default;
    bool ignoreCellCosts = false;
    bool includeInvisibleCells = false;

private:
    void Configure() override;
    bool Prepare() override;
    void Execute(float t) override;

    std::vector<int> path_;
};

/// Runs its object's `Immediate` snippets again whenever the object has moved.
class MosaDetectMovement final : public MosaSnippetBase {
public:
    void onLateUpdate() override;

private:
    void Configure() override;

    Vec3 oldPosition_{};
};

namespace MosaHelper {

/// Adds a grid component to the object, which takes it for a terrain unless it has a grid's quad.
Ref<Cellmosaic> AddCellmosaic(Ref<Object> o);

} // namespace MosaHelper

} // namespace Mosa
