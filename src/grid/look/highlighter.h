#pragma once

#include "grid/types.h"

namespace Mosa {

class Region;

/// A grid's one highlight: it borrows the surface of a cell or territory region, lays the highlight material
/// on it and pulses that. An index that names nothing only hides the last highlight.
class Highlighter {
public:
    explicit Highlighter(Cellmosaic& grid) : grid_(grid) {}

    int cellIndex() const { return cellIndex_; }
    RegionId territoryRegion() const { return territoryRegion_; }
    Ref<Object> surface() const { return surface_; }

    /// Both return the highlighted surface; null when a listener cancels or the effect is `None`.
    Ref<Object> HighlightCellRegion(int cellIndex, bool refreshGeometry = false);
    Ref<Object> HighlightTerritoryRegion(RegionId id, bool refreshGeometry = false);
    void HideCellRegionHighlight();
    /// Hides the cell's too.
    void HideTerritoryRegionHighlight();
    /// Gives the highlighted cell its own look back, though it still counts as highlighted.
    void HideCellHighlightObject();
    /// Lays the highlight again on a region that has just been repainted, if it is the highlighted one.
    void followRepaint(const Region& region);
    /// Lets go without touching the surface.
    void forget();

    void UpdateHighlightFade();

private:
    void borrowSurface(Region& region, int key, const MaterialPtr& material, bool refreshGeometry);
    void returnSurface(const Region* region);
    void matchCellLook(const Region& region);
    Region* cellRegion() const;

    Cellmosaic& grid_;
    int cellIndex_ = -1;
    RegionId territoryRegion_;
    Ref<Object> surface_;
    double highlightFadeStart_ = 0;
};

} // namespace Mosa
