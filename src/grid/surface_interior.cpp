/*
 * Fills an outline with extra height points, row by row from the bottom, spaced by the roughness
 * of the block they fall in. `addInteriorPoints` checks the map and moves y up one height-map step
 * at a time; `Scatter` finds the row's span in the outline, walks it and remembers, per column of
 * blocks, how far the rows have risen since the last points. That state carries from one row to
 * the next, so rows have to come in rising order.
 */
#include "grid/surface_interior.h"

#include "engine/core/log.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace Mosa {
namespace {

using Geom::Point;

constexpr std::size_t kMaxInteriorPoints = 80'000;

struct RowExtent {
    // Starting inside out makes a row without crossings fail the loop condition in `addRow` at
    // once.
    double first = std::numeric_limits<double>::infinity();
    double last = -std::numeric_limits<double>::infinity();
};

/// Where the outline first and last crosses a grid-local height; inside out when it never does.
RowExtent GetFirstAndLastPointInRow(const Geom::TriangulationRing& outline, double localY) {
    // The outline is stored shifted, so the row is shifted to meet it and the crossings are
    // shifted back.
    const double y = localY + kTriangulationShift;
    RowExtent extent;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i];
        const Point b = outline[(i + 1) % outline.size()];
        // A level edge would divide by zero below, and its neighbours supply its ends.
        if (a.y == b.y || y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
        const double x = Point::Lerp(a, b, (y - a.y) / (b.y - a.y)).x - kTriangulationShift;
        extent = {std::min(extent.first, x), std::max(extent.last, x)};
    }
    return extent;
}

int blockAt(double position, int blockCount) {
    // The clamp puts the far edge in the last block.
    return static_cast<int>(std::clamp((position + Point::kHalfSide) * blockCount, 0.0, blockCount - 1.0));
}

/// The surface must clear the ground between its vertices too.
float highestAround(Point p, double step, const Ground& ground) {
    return std::max({ground.heightAt(p), ground.heightAt(p.Offset(-step, step)),
                     ground.heightAt(p.Offset(step, step)), ground.heightAt(p.Offset(step, -step)),
                     ground.heightAt(p.Offset(-step, -step))});
}

class Scatter {
public:
    Scatter(Geom::TriangulationPolygon& polygon, const RoughnessMap& roughness, const Ground& ground)
        : polygon_(polygon), roughness_(roughness), ground_(ground), risen_(roughness.width) {}

    double step() const { return 1.0 / roughness_.heightMapWidth; }

    void addRow(double y) {
        const int rowStart = blockAt(y, roughness_.height) * roughness_.width;
        const RowExtent extent = GetFirstAndLastPointInRow(polygon_.outline, y);
        int column = -1;
        for (double x = extent.first + step(); x < extent.last - step();) {
            const int previous = std::exchange(column, blockAt(x, roughness_.width));
            const double spacing = spacingAt(rowStart + column);
            double& risen = risen_[column];
            // Counts once per row, however many points fall in the column. With a step of 1/64 and
            // a spacing of 3/64 the third row gets points, the fourth starts again at 1/64, and
            // the sixth gets the next.
            if (column != previous) risen = (risen >= spacing ? 0 : risen) + step();
            if (risen >= spacing) addPoint({x, y});
            x += spacing;
        }
    }

private:
    /// A spacing of zero would never reach the end of the row.
    double spacingAt(int block) const {
        return roughness_.steps[block] > 0 ? roughness_.steps[block] : step();
    }

    void addPoint(Point p) {
        polygon_.steinerPoints.push_back(
            {p.Offset(kTriangulationShift, kTriangulationShift), highestAround(p, step(), ground_)});
    }

    Geom::TriangulationPolygon& polygon_;
    const RoughnessMap& roughness_;
    const Ground& ground_;
    /// For each column of blocks, how far the rows have risen since it last got points.
    std::vector<double> risen_;
};

} // namespace

void addInteriorPoints(Geom::TriangulationPolygon& polygon, const engine::Rect& bounds,
                       const RoughnessMap& roughness, const Ground& ground) {
    // A height map width of 0 would make the step infinite, and a short span would be read past
    // its end.
    if (std::min({roughness.width, roughness.height, roughness.heightMapWidth}) <= 0 ||
        engine::countOf(roughness.steps) < roughness.width * roughness.height) {
        return;
    }
    Scatter scatter(polygon, roughness, ground);
    for (double y = bounds.y + scatter.step(); y < bounds.max().y - scatter.step(); y += scatter.step()) {
        scatter.addRow(y);
        if (polygon.steinerPoints.size() > kMaxInteriorPoints) {
            engine::logWarning(
                "Cellmosaic: number of adaptation points exceeded. Try increasing the Roughness "
                "or the number of points in polygon.");
            return;
        }
    }
}

} // namespace Mosa
