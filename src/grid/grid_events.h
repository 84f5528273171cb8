#pragma once

#include "engine/core/signal.h"
#include "grid/types.h"

#include <functional>

namespace Mosa {

/// What a grid reports. Listeners run at once, in the order they connected, and may call any operation of
/// the grid, which is always their first argument. A button is 0 (left) or 1 (right).
struct GridEvents {
    /// (grid, cellIndex)
    using CellEvent = engine::Signal<Cellmosaic&, int>;
    /// (grid, cellIndex, buttonIndex)
    using CellClickEvent = engine::Signal<Cellmosaic&, int, int>;
    /// (grid, cellOriginIndex, cellTargetIndex); the target is -1 off the cells.
    using CellDragEvent = engine::Signal<Cellmosaic&, int, int>;
    /// (grid, index, cancelHighlight)
    using HighlightEvent = engine::Signal<Cellmosaic&, int, bool&>;
    /// (grid, territoryIndex)
    using TerritoryEvent = engine::Signal<Cellmosaic&, int>;
    /// (grid, territoryIndex, buttonIndex)
    using TerritoryClickEvent = engine::Signal<Cellmosaic&, int, int>;
    /// (grid, territoryIndex, regionIndex)
    using TerritoryRegionEvent = engine::Signal<Cellmosaic&, int, int>;
    /// (grid, territoryIndex, regionIndex, buttonIndex)
    using TerritoryRegionClickEvent = engine::Signal<Cellmosaic&, int, int, int>;
    /// (grid, localPosStart, localPosEnd)
    using OnRectangleSelectionEvent = engine::Signal<Cellmosaic&, Vec2, Vec2>;

    CellEvent OnCellEnter, OnCellExit;
    /// A click is a release over the cell of the last press. It comes before `OnCellMouseUp`.
    CellClickEvent OnCellMouseDown, OnCellClick, OnCellMouseUp;
    /// Only the left button drags. `OnCellDrag` comes every frame after the first.
    CellEvent OnCellDragStart;
    CellDragEvent OnCellDrag, OnCellDragEnd;

    /// Moving between two regions of one territory leaves and enters the territory too.
    TerritoryEvent OnTerritoryEnter, OnTerritoryExit;
    TerritoryRegionEvent OnTerritoryRegionEnter, OnTerritoryRegionExit;
    TerritoryClickEvent OnTerritoryMouseDown, OnTerritoryClick, OnTerritoryMouseUp;
    TerritoryRegionClickEvent OnTerritoryRegionMouseDown, OnTerritoryRegionClick, OnTerritoryRegionMouseUp;

    /// Before the highlight appears; a listener may cancel it.
    HighlightEvent OnCellHighlight, OnTerritoryHighlight;

    OnRectangleSelectionEvent OnRectangleSelection, OnRectangleDrag;
    engine::Signal<Cellmosaic&> OnGridSettingsChanged;

    /// (grid, cellIndex): the extra cost of crossing that cell. A question has one answer, so one listener.
    std::function<int(Cellmosaic&, int)> OnPathFindingCrossCell;
};

} // namespace Mosa
