#pragma once

#include "grid/admin_entity.h"
#include "grid/region.h"
#include "grid/watched.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Mosa {

enum class CELL_SIDE {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    BottomRight = 3,
    Bottom = 4,
    BottomLeft = 5,
    Left = 6,
    Right = 7
};
inline constexpr int kCellSideCount = 8;

/// One cell of a grid: its outline, its neighbours and what path finding needs to know of it.
///
/// A grid may hold a million, so what few cells use (side costs, attributes, a surface) is allocated on
/// first use. What a search reads is `Watched`, because the finder works on copies of it.
class Cell final : public AdminEntity {
public:
    using SideCosts = std::array<float, kCellSideCount>;

    explicit Cell(std::string cellName = {}, engine::Vec2 cellCenter = {});
    explicit Cell(engine::Vec2 cellCenter) : Cell({}, cellCenter) {}

    bool visible() const override { return visibleSelf && visibleByRules; }
    engine::Vec2 GetCentroid() const { return region.centroid(); }
    /// "row = 2, column = 7".
    std::string coordinates() const;

    /// By side; null until any side is given a cost.
    const SideCosts* crossCost() const { return crossCost_.get(); }
    float GetSideCrossCost(CELL_SIDE side) const {
        return crossCost_ ? crossCost_->at(static_cast<std::size_t>(side)) : 0;
    }
    void SetSideCrossCost(CELL_SIDE side, float cost);
    void SetAllSidesCost(float cost);

    bool GetSideBlocksLOS(CELL_SIDE side) const { return (blocksLOS_ & bitOf(side)) != 0; }
    void SetSideBlocksLOS(CELL_SIDE side, bool blocks);

    /// Its place in the grid's cell list.
    int index = 0;
    /// A bit mask that searches filter by.
    Watched<int> group{1};
    /// The last query that visited it.
    int iteration = 0;
    int tag = 0;
    std::uint16_t row = 0;
    std::uint16_t column = 0;
    /// -1 for none.
    std::int16_t territoryIndex = -1;
    /// The size of the free square at this cell.
    Watched<std::uint8_t> clearance{1};
    Watched<bool> canCross{true};
    /// The verdict of the grid's masks and terrain filters.
    bool visibleByRules = true;
    /// In the order in which shared edges were met, not by side.
    std::vector<Cell*> neighbours;
    Region region{this};

private:
    static unsigned bitOf(CELL_SIDE side) { return 1u << static_cast<unsigned>(side); }
    SideCosts& sideCosts();

    std::unique_ptr<SideCosts> crossCost_;
    std::uint8_t blocksLOS_ = 0;
};

/// A grid's cells by index. A removed cell leaves a null entry.
using CellList = std::vector<std::unique_ptr<Cell>>;

} // namespace Mosa
