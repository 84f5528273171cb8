#include "worldmap/map_shape.h"

#include "engine/storage/definition.h"
#include "grid/cellmosaic.h"

namespace vell {
namespace {

/// Fine enough that the texels around one corner never reach another.
constexpr Vec2i kMaskSize{128, 128};

} // namespace

void MapShape::read(Fields& fields) {
    fields.require("rows", rows_);
    if (countOf(rows_) != kRows) fields.fail("rows", fmt::format("must have {} lines", kRows));
    for (std::string& row : rows_) {
        std::erase(row, ' ');
        if (countOf(row) != kColumns || row.find_first_not_of("#.") != std::string::npos) {
            fields.fail("rows", fmt::format("must have {} of # and . in each line", kColumns));
        }
    }
}

std::shared_ptr<Texture> MapShape::maskFor(const Mosa::Cellmosaic& grid) const {
    auto mask = std::make_shared<Texture>(kMaskSize);
    for (const auto& cell : grid.cells) {
        if (!isLand(cell->row, cell->column)) continue;
        for (const Vec2 corner : cell->region.points) {
            // Four texels, since a corner may lie on the line between two.
            const Vec2i texel = (corner + 0.5f) * Vec2{kMaskSize} - 0.5f;
            for (int i = 0; i < 4; ++i) mask->setPixel(texel.x + i % 2, texel.y + i / 2, colors::kWhite);
        }
    }
    return mask;
}

} // namespace vell
