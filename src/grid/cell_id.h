#pragma once

/// Argument types that let one operation take a cell in whichever form its caller has it.

#include "grid/cell.h"

#include <vector>

namespace Mosa {

/// A cell index, or a cell; a null cell is index -1.
struct CellId {
    CellId(int cellIndex) : index(cellIndex) {}
    CellId(const Cell* cell) : index(cell ? cell->index : -1) {}

    int index;
};

/// One cell or a list of indices. It only looks at the list, so it is good for one call.
class CellIds {
public:
    CellIds(int cellIndex) : one_(cellIndex) {}
    CellIds(const Cell* cell) : one_(CellId(cell).index) {}
    CellIds(const std::vector<int>& cellIndices) : many_(&cellIndices) {}

    const int* begin() const { return many_ ? many_->data() : &one_; }
    const int* end() const { return begin() + (many_ ? many_->size() : 1); }

private:
    int one_ = -1;
    const std::vector<int>* many_ = nullptr;
};

} // namespace Mosa
