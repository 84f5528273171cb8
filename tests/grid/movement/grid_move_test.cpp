/*
 * Sends a piece along cell paths at speeds given in cells per frame, and checks where it stands,
 * which cells it heads for and how often a trip ends. `setOut` starts the trip and then joins the
 * listeners, so whatever is raised inside `MoveTo` itself is not recorded.
 */
#include "grid/grid_test.h"
#include "grid/movement/grid_move.h"

namespace Mosa::test {
namespace {

/// Cells one unit apart, and a piece on the first.
class GridMoveTest : public GridTest {
protected:
    GridMoveTest() {
        makeGrid(boxes()).object()->setLocalScale({8, 8, 1});
        piece->setPosition(grid->CellGetPosition(0));
    }

    Ref<GridMove> setOut(const std::vector<int>& path, float cellsPerFrame) {
        const Ref<GridMove> mover = grid->MoveTo(piece, path, cellsPerFrame / kFrame);
        mover->OnCellMoveEvent.connect([this](Vec3, int cell) { headedFor.push_back(cell); });
        mover->OnMoveEnd.connect([this](Ref<Object>) { ++ends; });
        return mover;
    }

    // The centre of cell 0 is at x = -3.5, so whole numbers are cell centres and 2.5 is half way
    // from cell 2 to cell 3.
    float column() const { return piece->position().x + 3.5f; }

    Ref<Object> piece = Object::create("Piece");
    std::vector<int> headedFor;
    int ends = 0;
};

TEST_F(GridMoveTest, PassesSeveralCellsInAFrameWaitsWhilePausedAndEndsOnTheLast) {
    const Ref<GridMove> mover = setOut({1, 2, -1, 3, 4}, 2.5f);
    step();
    // The -1 is passed over. The first event comes on reaching cell 1 and names the next cell, 2.
    EXPECT_THAT(headedFor, ElementsAre(2, 3));
    EXPECT_NEAR(column(), 2.5f, 1e-4f);

    grid->MovePause(piece);
    step(10);
    grid->MovePauseToggle(piece);
    mover->velocity = 1 / kFrame;
    step();
    EXPECT_NEAR(column(), 3.5f, 1e-4f);

    step();
    EXPECT_EQ(piece->position(), grid->CellGetPosition(4));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(mover);
}

TEST_F(GridMoveTest, JumpsAndEmptyTripsRemoveTheMoverButNotTheNextTrip) {
    setOut({}, 0);
    setOut({}, 1);
    EXPECT_EQ(piece->position(), grid->CellGetPosition(0));
    // Row 99 is held to the last, 7, and 7 * 8 + 3 = 59.
    grid->MoveTo(piece, 99, 3, 0, 2);
    EXPECT_EQ(piece->position(), grid->CellGetPosition(59, true, 2));
    setOut({3, 8}, 0);
    EXPECT_EQ(piece->position(), grid->CellGetPosition(8));

    setOut({9}, 0.6f);
    step(2);
    EXPECT_EQ(piece->position(), grid->CellGetPosition(9));
    EXPECT_EQ(ends, 1);
}

TEST_F(GridMoveTest, ATripBegunAtTheEndOfAnotherSurvives) {
    setOut({1}, 0.6f)->OnMoveEnd.connect([this](Ref<Object>) {
        // The fixture's listener was joined first, so `ends` is already 1 at the first end. The
        // second end asks for an empty trip, which removes the mover.
        grid->MoveTo(piece, ends == 1 ? std::vector{2} : std::vector<int>{}, 0.6f / kFrame);
    });
    step(5);
    EXPECT_EQ(piece->position(), grid->CellGetPosition(2));
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(piece->get<GridMove>());
}

TEST_F(GridMoveTest, CancellingOrLosingTheGridStopsItWithoutAnEnd) {
    // At 5 cells a frame one step would run the whole path, so the cancelling must take effect in
    // the middle of it.
    setOut({1, 2, 3}, 5)->OnCellMoveEvent.connect([this](Vec3, int) { grid->MoveCancel(piece); });
    step(2);
    EXPECT_EQ(piece->position(), grid->CellGetPosition(1));

    setOut({2, 3}, 5);
    grid->object()->destroyNow();
    step();
    EXPECT_FALSE(piece->get<GridMove>());
    EXPECT_EQ(ends, 0);
}

} // namespace
} // namespace Mosa::test
