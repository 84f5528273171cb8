/*
 * Runs snippets, components that act on the grid or move their object, frame by frame on a piece
 * standing on the first cell. A test adds and sets up snippets while the piece is inactive,
 * activates it, and steps a known number of frames. Results are read from the coloured cells
 * through `painted` or from the piece's place through `column`.
 */
#include "grid/application.h"
#include "grid/grid_test.h"
#include "grid/snippets/snippets.h"

namespace Mosa::test {
namespace {

/// Cells one unit apart, and a piece on the first that is hidden until its snippets are set up.
class SnippetsTest : public GridTest {
protected:
    SnippetsTest() {
        makeGrid(boxes()).object()->setLocalScale({8, 8, 1});
        piece->setPosition(grid->CellGetPosition(0));
        piece->setActive(false);
    }
    // The flag is global and one test turns it off, so it is put back for the tests that follow.
    ~SnippetsTest() override { Application::isPlaying = true; }

    std::vector<int> painted() const {
        std::vector<int> indices;
        for (int index = 0; index < countOf(grid->cells); ++index) {
            if (grid->CellGetColor(index).a > 0) indices.push_back(index);
        }
        return indices;
    }

    // Cell centres run from -3.5 to 3.5, so this gives column 0 to 7, with a fraction while the
    // piece is between cells.
    float column() const { return piece->position().x + 3.5f; }

    Ref<Object> piece = Object::create("Piece");
};

TEST_F(SnippetsTest, AMovedObjectRunsItsSnippetsAgainInTheirOrder) {
    const auto color = piece->add<MosaColorNeighbours>();
    color->radius = 1;
    // Added first but ordered after the clearing. The other way round, the clearing would wipe
    // what was just painted.
    color->order = 30;
    const auto clear = piece->add<MosaClearCells>();
    clear->clearAll = true;
    piece->add<MosaDetectMovement>();
    piece->setActive(true);
    step();
    EXPECT_THAT(painted(), IsEmpty());
    step();
    EXPECT_THAT(painted(), ElementsAre(0, 1, 8, 9));

    piece->setPosition(grid->CellGetPosition(63));
    step(3);
    EXPECT_THAT(painted(), ElementsAre(54, 55, 62, 63));

    color->setEnabled(false);
    // The clearing now takes only the cell under the piece, 63, and the disabled colouring does
    // not paint it again.
    clear->clearAll = false;
    clear->PingSnippets();
    step(3);
    EXPECT_THAT(painted(), ElementsAre(54, 55, 62));
}

TEST_F(SnippetsTest, ATimedMoveWaitsEasesAndDropsASecondRun) {
    const auto move = piece->add<MosaMoveToCell>();
    move->execute = ExecutionEvent::OnStart;
    // The half frame keeps the start clear of rounding: it is not due at the fifth step and is at
    // the sixth.
    move->delay = 4.5f * kFrame;
    move->duration = 20 * kFrame;
    move->easeType = ExecutionEaseType::QuadraticEaseIn;
    // Past the last column, so the piece ends in column 7.
    move->column = 99;
    piece->setActive(true);
    step(5);
    EXPECT_FALSE(move->isExecuting());
    step();
    ASSERT_TRUE(move->isExecuting());

    step(5);
    move->Run();
    step(5);
    // Ten of twenty frames give 0.5, squared 0.25 of the way. Had the second run started over, the
    // piece would be further back.
    EXPECT_NEAR(column(), 7 * 0.25f, 1e-3f);
    step(11);
    EXPECT_THAT(piece->position(), IsNear(grid->CellGetPosition(7)));
    EXPECT_FALSE(move->isExecuting());

    move->Run();
    // Deactivating drops the run in progress; otherwise the next one would be ignored.
    piece->setActive(false);
    piece->setActive(true);
    move->row = 1;
    // With a negative duration the piece arrives within the call, without a frame passing.
    move->duration = -1;
    move->Run();
    EXPECT_THAT(piece->position(), IsNear(grid->CellGetPosition(15)));
}

TEST_F(SnippetsTest, EveryCurveRisesFromZeroToOne) {
    const auto snippet = piece->add<MosaSnippetBase>();
    // Listed in the order of the enum values, so a new curve needs its entry at the same place.
    // 0.0625 is 0.25 squared and 0.4375 is 1 minus 0.75 squared.
    const std::array atAQuarter{0.25f, 0.3827f, 0.0761f, 0.1464f, 0.0625f, 0.4375f, 0.125f, 0.1563f, 0.1035f};
    for (int ease = 0; ease < countOf(atAQuarter); ++ease) {
        snippet->easeType = static_cast<ExecutionEaseType>(ease);
        EXPECT_NEAR(snippet->Tween(-1), 0, 1e-4f) << ease;
        EXPECT_NEAR(snippet->Tween(0.25f), atAQuarter[ease], 1e-4f) << ease;
        EXPECT_NEAR(snippet->Tween(2), 1, 1e-4f) << ease;
    }
}

TEST_F(SnippetsTest, FollowsAFoundPathAndStaysWithoutOne) {
    const auto move = piece->add<MosaMoveWithPathFind>();
    move->targetPosition = grid->CellGetPosition(4);
    move->duration = 8 * kFrame;
    // Cell 4 is four steps away, so no path is found and the piece stays.
    move->maxSteps = 3;
    piece->setActive(true);
    step(10);
    EXPECT_NEAR(column(), 0, 1e-3f);

    move->maxSteps = 4;
    move->Run();
    // The path leaves out the start cell, so the piece is at its first cell, 1, at once.
    EXPECT_NEAR(column(), 1, 1e-3f);
    step(3);
    // Three of eight frames over four path cells give position 1.5 in the path, halfway between
    // columns 2 and 3.
    EXPECT_NEAR(column(), 2.5f, 1e-3f);
    step(6);
    EXPECT_NEAR(column(), 4, 1e-3f);
}

TEST_F(SnippetsTest, AnEditingSnippetRunsAtOnceButNeverInPlay) {
    const auto color = piece->add<MosaColorNeighbours>();
    color->execute = ExecutionEvent::OnlyInEditMode;
    piece->setActive(true);
    step(2);
    EXPECT_THAT(painted(), IsEmpty());
    Application::isPlaying = false;
    // Outside play the snippet runs within this call, so no step is needed.
    color->PingSnippets();
    EXPECT_THAT(painted(), ElementsAre(0));
}

} // namespace
} // namespace Mosa::test
