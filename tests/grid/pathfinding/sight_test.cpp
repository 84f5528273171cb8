/*
 * Checks which cells a straight line crosses and what blocks the view along it: sides, cells that
 * cannot be crossed, and groups left out of a mask. A test builds a grid, queries it through
 * `sees` or directly, then reads `line` and `samples`, which the query has just filled. Tests
 * about sides go through `forEverySide`, which repeats one check over the lattices.
 */
#include "engine/render/line_renderer.h"
#include "grid/grid_test.h"

namespace Mosa::test {
namespace {

using ::testing::SizeIs;

class SightTest : public GridTest {
protected:
    // Both outputs are shared by the whole test, so read them before the next query replaces them.
    bool sees(int start, int end) { return grid->CellGetLineOfSight(start, end, line, samples); }

    /// Calls `check(side, neighbour)` for each edge of a cell in the middle of every lattice.
    void forEverySide(const std::function<void(CELL_SIDE, int)>& check) {
        for (const GridSettings& settings : everyLattice()) {
            makeGrid(settings);
            for (int value = 0; value < kCellSideCount; ++value) {
                const int neighbour = grid->CellGetNeighbour(kMiddle, static_cast<CELL_SIDE>(value));
                SCOPED_TRACE(::testing::Message()
                             << "side " << value << ", pointy " << settings.pointyTopHexagons);
                // A side whose neighbour does not touch the cell is skipped. One grid serves all
                // sides of a lattice, so `check` must undo what it changes.
                if (grid->CellIsAdjacentToCell(kMiddle, neighbour))
                    check(static_cast<CELL_SIDE>(value), neighbour);
            }
        }
    }

    static constexpr int kMiddle = 14;
    std::vector<int> line;
    std::vector<Vec3> samples;
};

TEST_F(SightTest, SamplesBoxesAnOddNumberOfTimes) {
    makeGrid(boxes());
    // With eight columns, 19 is row 2, column 3 and 41 is row 5, column 1: the larger difference
    // counts, not the sum of 5.
    EXPECT_EQ(grid->CellGetBoxDistance(19, 41), 3);
    EXPECT_TRUE(sees(0, 3));
    EXPECT_THAT(line, ElementsAre(1, 2, 3));
    EXPECT_THAT(samples, SizeIs(7));
    // Three diagonal steps at 3 samples each give 9, odd already, while the three steps above gave
    // 7.
    grid->CellGetLine(0, 27, line, samples, 3);
    EXPECT_THAT(line, ElementsAre(9, 18, 27));
    EXPECT_THAT(samples, SizeIs(9));
    EXPECT_TRUE(sees(5, 5));
    EXPECT_THAT(samples, ElementsAre(IsNear(grid->CellGetPosition(5))));

    // A removed cell leaves a gap that the view passes over, but it can be neither a target nor
    // measured to.
    grid->CellRemove(2);
    EXPECT_TRUE(sees(0, 3));
    EXPECT_THAT(line, ElementsAre(1, 3));
    EXPECT_FALSE(sees(0, 2));
    EXPECT_EQ(grid->CellGetBoxDistance(0, 2), -1);
}

TEST_F(SightTest, ASideBlocksTheViewAcrossItselfBothWaysAndNoOther) {
    forEverySide([&](CELL_SIDE side, int beyond) {
        grid->cellAt(kMiddle)->SetSideBlocksLOS(side, true);
        for (const Cell* neighbour : grid->CellGetNeighbours(kMiddle)) {
            EXPECT_EQ(sees(kMiddle, neighbour->index), neighbour->index != beyond);
            // The side is set on the middle cell alone, yet it must block the view from the
            // neighbour too.
            EXPECT_EQ(sees(neighbour->index, kMiddle), neighbour->index != beyond);
        }
        grid->cellAt(kMiddle)->SetSideBlocksLOS(side, false);
    });
}

TEST_F(SightTest, CellsBlockUnlessExcused) {
    makeGrid(boxes()).CellSetCanCross(2, false);
    grid->CellSetGroup(16, 8);
    EXPECT_FALSE(sees(0, 4));
    EXPECT_THAT(line, ElementsAre(1));
    EXPECT_TRUE(grid->CellGetLineOfSight(0, 4, line, samples, -1, 2, false, true));
    // A blocking cell can itself be seen when it is the target, unless the last argument below
    // forbids it.
    EXPECT_TRUE(sees(0, 2));
    EXPECT_FALSE(grid->CellGetLineOfSight(0, 2, line, samples, -1, 2, false, false, true));
    EXPECT_TRUE(grid->CellGetLineOfSight(grid->CellGetPosition(0), grid->CellGetPosition(24), line, samples));

    std::vector<int> targets{18, 24, 3, 9, -1, 1};
    // The list is filtered in place and keeps its order. Group 8 shares no bit with mask 1, so
    // cell 16 hides 24, cell 2 hides 3, and -1 is dropped.
    grid->CellTestLineOfSight(0, targets, 1);
    EXPECT_THAT(targets, ElementsAre(18, 9, 1));
}

TEST_F(SightTest, AnExhaustiveCheckSeesACornerAndGivesTheCentreLine) {
    makeGrid(boxes()).CellSetCanCross(10, false);
    EXPECT_FALSE(sees(0, 11));
    // Another ray gets past cell 10, but `line` still lists the centre line, blocked cell
    // included.
    EXPECT_TRUE(grid->CellGetLineOfSight(0, 11, line, samples, -1, 2, true));
    EXPECT_THAT(line, ElementsAre(1, 10, 11));
}

TEST_F(SightTest, AnIrregularGridIsSampledByWorldDistance) {
    makeGrid(bare(GRID_TOPOLOGY::Irregular)).object()->setLocalScale({50, 50, 1});
    // The points are local: at scale 50 the two lie about 64 world units apart.
    const int start = grid->CellGetIndex(Vec3{-0.45f, -0.45f, 0});
    const int end = grid->CellGetIndex(Vec3{0.45f, 0.45f, 0});
    ASSERT_TRUE(sees(start, end));
    EXPECT_EQ(line.back(), end);
    grid->CellSetCanCross(line[line.size() / 2], false);
    EXPECT_FALSE(sees(start, end));
}

TEST_F(SightTest, ALineOnASideLiesBetweenTheTwoCells) {
    forEverySide([&](CELL_SIDE side, int beyond) {
        const auto drawn = grid->DrawLine(kMiddle, side, kBlue, 2)->get<engine::LineRenderer>();
        const Vec3 between = (grid->CellGetPosition(kMiddle) + grid->CellGetPosition(beyond)) / 2.0f;
        EXPECT_THAT((drawn->positions.at(0) + drawn->positions.at(1)) / 2.0f,
                    IsNear(between - Vec3{0, 0, 0.05f}));
    });
    const auto red = grid->DrawLine(0, 1, kRed, 1)->get<engine::LineRenderer>();
    // A second line between the same cells must not recolour the first.
    grid->DrawLine(0, 1, kBlue, 1);
    EXPECT_EQ(red->material->color(), kRed);
}

} // namespace
} // namespace Mosa::test
