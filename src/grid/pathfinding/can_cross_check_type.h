#pragma once

namespace Mosa {

/// Which cells of a path must have `canCross` set.
enum class CanCrossCheckType {
    Default = 0,
    IgnoreCanCrossCheckOnAllCells = 1,
    ignoreCanCrossCheckOnStartAndEndCells = 2,
    ignoreCanCrossCheckOnStartCells = 3,
    ignoreCanCrossCheckOnEndCells = 4,
    ignoreCanCrossCheckOnAllCellsExceptStartAndEndCells = 5
};

} // namespace Mosa
