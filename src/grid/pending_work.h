#pragma once

#include <vector>

namespace Mosa {

enum class RedrawType { None = 0, Full = 1, IncrementalTerritories = 2 };

/// What settings and operations have asked of a grid and it has not done yet.
struct PendingWork {
    /// A full redraw covers an incremental one, so it is never replaced by one.
    void requestRedraw(RedrawType type) {
        if (issueRedraw != RedrawType::Full) issueRedraw = type;
        if (type == RedrawType::Full) paintedCells.clear();
    }
    /// For a change that an incremental redraw would not show.
    void widenRedraw() {
        if (isIncremental()) requestRedraw(RedrawType::Full);
    }
    /// While a redraw runs, this tells its kind.
    bool isIncremental() const { return issueRedraw == RedrawType::IncrementalTerritories; }

    RedrawType issueRedraw = RedrawType::None;
    bool needGenerateMap = false;
    bool recreateCells = true;
    bool recreateTerritories = true;
    bool needUpdateTerritories = false;
    bool needRefreshRouteMatrix = false;
    bool refreshCellMesh = false;
    bool refreshTerritoriesMesh = false;
    /// Painted since a full redraw was asked for, which will build their surfaces.
    std::vector<int> paintedCells;
};

} // namespace Mosa
