#pragma once

#include "engine/render/texture.h"
#include "services/prelude.h"

#include <string>
#include <vector>

namespace Mosa {
class Cellmosaic;
}

namespace vell {

/// The outline of a map, drawn in text: a line for each row from the top, '#' for land and '.' for water.
/// Spaces count for nothing, so that the rows can be staggered as the hexagons are.
///
/// A mask works on the cells' corners, so a lake must be at least three cells that meet in a corner.
class MapShape {
public:
    static constexpr int kRows = 12;
    static constexpr int kColumns = 18;

    bool isLand(int row, int column) const { return rows_.at(kRows - 1 - row).at(column) == '#'; }

    /// A mask that covers all six corners of each land cell of `grid`.
    std::shared_ptr<Texture> maskFor(const Mosa::Cellmosaic& grid) const;

    void read(Fields& fields);

private:
    std::vector<std::string> rows_;
};

} // namespace vell
