/*
 * Feeds pointer, touch and key events to a grid and compares the events it raises with an expected
 * string. `watch` builds the grid and connects the cell signals through `listen`, which appends
 * each event to one log, and `heard` returns that log and empties it. Events passed to `send`
 * together share a frame, so how they are grouped is part of what a test checks. Expected strings
 * fix the order of events as well as their arguments.
 */
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "grid/grid_test.h"

#include <fmt/ranges.h>

namespace Mosa::test {
namespace {

using engine::MouseButton;
using engine::TouchPhase;
namespace event = engine::event;

constexpr event::ButtonChanged kPress{MouseButton::Left, true};
constexpr event::ButtonChanged kRelease{MouseButton::Left, false};
// A point near the corner of the screen, which the grid does not reach.
constexpr event::PointerMoved kOffTheGrid{{5, 5}};

class Pointing : public GridTest {
protected:
    Pointing() { watch(boxes()); }

    // Making a grid replaces the earlier one, so the signals have to be connected again here.
    void watch(GridSettings settings) {
        makeGrid(std::move(settings)).object()->setLocalScale(8);
        listen(grid->OnCellEnter, "enter");
        listen(grid->OnCellExit, "exit");
        listen(grid->OnCellMouseDown, "down");
        listen(grid->OnCellClick, "click");
        listen(grid->OnCellMouseUp, "up");
        listen(grid->OnCellDragStart, "start");
        listen(grid->OnCellDrag, "drag");
        listen(grid->OnCellDragEnd, "end");
    }

    template <class... Indices>
    void listen(engine::Signal<Cellmosaic&, Indices...>& signal, std::string name) {
        // The name is captured by value because the listener outlives this call. Every entry ends
        // in a space, and so do the expected strings.
        signal.connect([this, name](Cellmosaic&, Indices... indices) {
            heard_ += fmt::format("{}({}) ", name, fmt::join({indices...}, ","));
        });
    }

    /// The events since the last call.
    std::string heard() { return std::exchange(heard_, {}); }

    // The position is worked out at the time of the call, so moving the grid or the camera
    // afterwards makes it stale.
    Vec2 onScreen(int cellIndex) const { return camera->worldToScreen(grid->CellGetPosition(cellIndex)); }
    event::PointerMoved over(int cellIndex) const { return {onScreen(cellIndex)}; }

    void addTerritory(Rect area, int cellIndex) {
        // The list holds pointers, so this reference and the one the region keeps stay valid when
        // more territories are added.
        Territory& territory = *grid->territories.emplace_back(std::make_unique<Territory>());
        Region& region = *territory.regions.emplace_back(std::make_unique<Region>(&territory));
        region.SetPoints({area.min(), {area.max().x, area.y}, area.max(), {area.x, area.max().y}});
        // Only this one cell joins the territory, however large the area is; the pointer tests
        // depend on the region's outline.
        territory.cells.push_back(grid->cellAt(cellIndex));
    }

private:
    std::string heard_;
};

TEST_F(Pointing, AClickIsAPressAndAReleaseOverOneCell) {
    send({over(11)});
    send({over(12), kPress});
    EXPECT_EQ(heard(), "enter(11) exit(11) enter(12) down(12,0) ") << "moved in the frame of the press";
    EXPECT_EQ(grid->cellLastClickedIndex(), 12);
    // The second number is the button: the left one is released as 0, then the right one is
    // pressed and released as 1, all in one frame.
    send({kRelease, event::ButtonChanged{MouseButton::Right, true},
          event::ButtonChanged{MouseButton::Right, false}});
    EXPECT_EQ(heard(), "click(12,0) up(12,0) down(12,1) click(12,1) up(12,1) ");

    send({kOffTheGrid});
    // Further frames off the grid must not repeat the exit, and leaving does not clear the last
    // clicked cell.
    step(2);
    EXPECT_EQ(heard(), "exit(12) ");
    EXPECT_EQ(grid->cellLastClickedIndex(), 12);
}

TEST_F(Pointing, ADragReportsEveryFrameUntilTheRelease) {
    send({over(12), kPress});
    step(2);
    send({over(13)});
    // The frame of the move and these two yield one start and two drags. The release then gives up
    // and end, but no click, because 13 is not the cell that was pressed.
    step(2);
    send({kRelease});
    EXPECT_EQ(
        heard(),
        "enter(12) down(12,0) exit(12) enter(13) start(12) drag(12,13) drag(12,13) up(13,0) end(12,13) ");
}

TEST_F(Pointing, APressOutsideEveryCellStartsNoDrag) {
    // The frame ends off the grid with the button held down, so no cell owns the press.
    send({over(12), kPress, kRelease, kOffTheGrid, kPress});
    // Drops what was heard so far; only the events after the outside press matter.
    heard();
    EXPECT_EQ(grid->cellLastClickedIndex(), -1);
    send({over(13)});
    step(2);
    send({kRelease});
    EXPECT_EQ(heard(), "enter(13) up(13,0) ");
}

TEST_F(Pointing, AFingerClicksWithoutHovering) {
    for (const int cell : {12, 40}) {
        send({event::Touched{0, onScreen(cell), TouchPhase::Began}});
        send({event::Touched{0, onScreen(cell), TouchPhase::Ended}});
        // Lifting the finger does not leave the cell: exit(12) is heard only with the touch on 40,
        // and no exit(40) follows these last two frames.
        step(2);
    }
    EXPECT_EQ(
        heard(),
        "enter(12) down(12,0) click(12,0) up(12,0) exit(12) enter(40) down(40,0) click(40,0) up(40,0) ");
}

TEST_F(Pointing, TheInterfaceAndBlockingLayersHideTheGrid) {
    const Ref<Object> canvas = Object::create("Canvas");
    canvas->add<engine::Canvas>();
    const Ref<Object> panel = Object::create("Panel", canvas);
    panel->stretch();
    panel->add<engine::Image>()->catchesPointer = true;
    step();
    send({over(12), kPress, kRelease});
    EXPECT_EQ(heard(), "");
    // The panel has to go before the second half, or it would go on hiding the grid from the
    // clicks below.
    canvas->destroyNow();

    const Ref<Object> wall = Object::create("Wall");
    wall->layer = 3;
    wall->setPosition({0, 0, -2});
    wall->add<engine::BoxCollider>(Vec3{20, 20, 1});
    // The wall is on layer 3, so a mask of 1 << 3 lets it block and a mask of 1 ignores it. The
    // blocked case comes first, since a click that got through would leave 12 behind. The pointer
    // is still over cell 12 from the events above.
    for (const auto& [mask, expected] : {std::pair{1u << 3, -1}, {1u, 12}}) {
        grid->setBlockingMask(mask);
        send({kPress, kRelease});
        EXPECT_EQ(grid->cellLastClickedIndex(), expected);
    }
}

TEST_F(Pointing, TheHighlightBorrowsASurfaceAndGivesItBack) {
    grid->CellSetColor(1, kBlue);
    grid->OnCellHighlight.connect([](Cellmosaic&, int cell, bool& cancel) { cancel = cell == 2; });
    send({over(0)});
    EXPECT_EQ(grid->highlightedObj(), surfaceOf(0)->object());
    // A colour set during the highlight is kept back: the surface goes on showing the highlight
    // colour and turns green once the pointer moves on.
    grid->CellSetColor(0, kGreen);
    EXPECT_EQ(surfaceOf(0)->material->color(), grid->cellHighlightColor());

    send({over(1)});
    EXPECT_EQ(surfaceOf(0)->material->color(), kGreen);
    // The listener cancels cell 2, so nothing is highlighted, but cell 1 must still get its blue
    // back.
    send({over(2)});
    EXPECT_EQ(grid->cellHighlightedIndex(), -1);
    EXPECT_EQ(surfaceOf(1)->material->color(), kBlue);

    send({over(3)});
    // Turning the effect off also takes away the surface lent to cell 3. Cell 4 is then
    // highlighted by index alone, without a surface.
    grid->setHighlightEffect(HIGHLIGHT_EFFECT::None);
    send({over(4)});
    EXPECT_EQ(grid->cellHighlightedIndex(), 4);
    EXPECT_FALSE(showsSurface(3) || showsSurface(4));
}

TEST_F(Pointing, ACallerMayHoverAlongARayOrHighlightByIndex) {
    const Vec3 eye = grid->CellGetPosition(12) - Vec3{0, 0, 5};
    // The direction need not have length one. The opposite ray misses the grid, which counts as
    // leaving the cell.
    EXPECT_TRUE(grid->CheckRay({eye, {0, 0, 2}}));
    EXPECT_EQ(grid->cellHighlightedIndex(), 12);
    EXPECT_FALSE(grid->CheckRay({eye, {0, 0, -1}}));
    EXPECT_EQ(heard(), "enter(12) exit(12) ");

    grid->SetNumTerritories(2, true);
    const Ref<Object> territory = grid->HighlightTerritoryRegion(1);
    EXPECT_TRUE(territory->activeSelf());
    const Ref<Object> cell = grid->HighlightCellRegion(12);
    EXPECT_TRUE(cell->activeSelf());
    // Highlighting a cell ends the territory highlight.
    EXPECT_FALSE(territory->activeSelf() || grid->territoryHighlighted());
    grid->HighlightCellRegion(12, true);
    // A forced rebuild destroys the old surface, so this reference to it turns empty.
    EXPECT_FALSE(cell) << "built anew";
    grid->HideCellRegionHighlight();
    EXPECT_FALSE(showsSurface(12));
}

TEST_F(Pointing, ListenersMayRegenerateOrDestroyTheGrid) {
    grid->OnCellExit.connect([](Cellmosaic& g, int) { g.setRowCount(g.rowCount() == 8 ? 4 : 8); });
    grid->OnCellClick.connect([](Cellmosaic& g, int, int) { g.object()->destroyNow(); });
    send({over(63)});
    // Leaving 63 halves the rows while the move to 62 is still being handled, and with 32 cells
    // left there is no cell 62 any more.
    send({over(62)});
    EXPECT_EQ(grid->cells.size(), 32u);
    step();
    // The click listener destroys the grid before the frame's remaining events are done.
    send({kPress, kRelease});
    EXPECT_FALSE(grid);
}

TEST_F(Pointing, TheSmallestTerritoryRegionUnderThePointerWins) {
    GridSettings settings = boxes();
    settings.highlightMode = HIGHLIGHT_MODE::Territories;
    settings.highlightEffect = HIGHLIGHT_EFFECT::None;
    watch(settings);
    // Territory 0 covers the whole grid and territory 1 only cell 9, so both lie under the pointer
    // at cell 9.
    addTerritory(grid->GetRect(false), 0);
    addTerritory(grid->CellGetRect(9), 9);
    // Territory and region signals share a name here and are told apart by their arguments:
    // down(1,0) is territory and button, down(1,0,0) has the region in between.
    listen(grid->OnTerritoryEnter, "enter");
    listen(grid->OnTerritoryExit, "exit");
    listen(grid->OnTerritoryRegionEnter, "enter");
    listen(grid->OnTerritoryRegionExit, "exit");
    listen(grid->OnTerritoryMouseDown, "down");
    listen(grid->OnTerritoryRegionMouseDown, "down");
    listen(grid->OnTerritoryClick, "click");
    listen(grid->OnTerritoryRegionClick, "click");
    listen(grid->OnTerritoryMouseUp, "up");
    listen(grid->OnTerritoryRegionMouseUp, "up");

    send({over(0)});
    send({over(1)});
    send({over(9)});
    // Cells 0 and 1 lie in the same territory, so moving between them raises nothing.
    EXPECT_EQ(heard(), "enter(0) enter(0,0) exit(0) exit(0,0) enter(1) enter(1,0) ");
    EXPECT_EQ(grid->territoryHighlightedIndex(), 1);
    // Press and release still count for territory 1 although the pointer leaves in the same frame.
    send({kPress, kRelease, kOffTheGrid});
    EXPECT_EQ(heard(), "down(1,0) down(1,0,0) click(1,0) click(1,0,0) up(1,0) up(1,0,0) exit(1) ");
    EXPECT_EQ(grid->cellLastClickedIndex(), -1);
}

TEST_F(Pointing, WithoutAnInputProxyThePointerIsIgnored) {
    grid->input = nullptr;
    send({over(12), kPress, kRelease});
    EXPECT_EQ(heard(), "");
    EXPECT_EQ(grid->cellLastClickedIndex(), -1);
}

TEST_F(Pointing, KeysAndButtonsAreFoundByName) {
    // The press shares the frame of the check because `GetButtonDown` reports only the frame in
    // which a button goes down.
    send({event::KeyChanged{engine::Key::LeftShift, true}, event::KeyChanged{engine::Key::Digit3, true},
          kPress});
    EXPECT_TRUE(grid->input->GetKey("left shift") && grid->input->GetKey("3") &&
                grid->input->GetButtonDown("Fire1"));
    // A name that is unknown or empty, or a button number out of range, reads as not pressed.
    EXPECT_FALSE(grid->input->GetKey("right shift") || grid->input->GetKey("") ||
                 grid->input->GetMouseButton(7));
}

} // namespace
} // namespace Mosa::test
