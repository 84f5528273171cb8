/*
 * Plays a match-three game on the grid, with the cell textures as the whole game state: a null
 * texture is a hole. A click collects the joined cells of one texture, empties them when there are
 * three or more, and starts a routine that lowers the rest row by row until a pass moves nothing.
 * The fruit list must be filled before the component starts, since the opening board is drawn from
 * it.
 */
#include "grid/samples/grid_samples.h"

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/storage/resources.h"
#include "grid/samples/stage/cell_visits.h"
#include "grid/samples/stage/gui_resizer.h"
#include "grid/samples/stage/stage.h"

#include <array>

namespace samples {
namespace {

class Demo16 : public GuiComponent {
public:
    std::vector<TexturePtr> fruits;

    void onStart() override {
        GUIResizer::Init(800, 500);
        grid = Cellmosaic::instance();
        for (int cell = 0; cell < grid->numCells(); ++cell) DrawFruit(cell, rng().pick(fruits));
        grid->OnCellClick.connect(Ref(this), &Demo16::CheckMatchingCells);
    }

    void onGui(Gui& gui) override {
        GUIResizer::AutoResize(gui);
        gui.label({10, 10, 300, 30}, "Click 3 or more matching cells to remove them!", kWhiteLeft);
    }

private:
    /// Offsets of row and column.
    static constexpr std::array<std::pair<int, int>, 4> directions{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

    void DrawFruit(int cellIndex, const TexturePtr& fruitTexture) {
        grid->CellToggleRegionSurface(cellIndex, true, colors::kWhite, false, fruitTexture,
                                      {.scale = {1, 0.7f}, .rotateInLocalSpace = true});
    }

    void CheckMatchingCells(Cellmosaic&, int cellIndex, int /*buttonIndex*/) {
        // Null equals null in the search below, so without this a click on a hole would gather the
        // joined holes as a match.
        if (!grid->CellGetTexture(cellIndex)) return;
        const std::vector<int> group = groupAround(cellIndex);
        if (group.size() < 3) return;
        for (const int cell : group) {
            // The null texture is what `dropOneRow` reads as room for the fruit above.
            grid->CellSetTexture(cell, nullptr);
            grid->CellFlash(cell, colors::kBlack, colors::kYellow, 0.25f);
        }
        start(MakeFruitsFall());
    }

    /// The cells with the same fruit that are joined to this one, nearest first.
    std::vector<int> groupAround(int cellIndex) const {
        const TexturePtr fruit = grid->CellGetTexture(cellIndex);
        std::vector<int> group{cellIndex};
        // The list is result and queue in one: cells added at the end are visited later in the
        // same loop. It runs by index because `push_back` may move the storage and invalidate
        // iterators.
        for (std::size_t next = 0; next < group.size(); ++next) {
            for (const auto& [rows, columns] : directions) {
                // A step over the edge is clamped back to the cell itself, which is in the group already.
                const int beside = grid->CellGetIndex(grid->CellGetRow(group[next]) + rows,
                                                      grid->CellGetColumn(group[next]) + columns);
                if (grid->CellGetTexture(beside) == fruit && !contains(group, beside))
                    group.push_back(beside);
            }
        }
        return group;
    }

    Routine MakeFruitsFall() {
        for (bool changes = true; changes;) {
            // The pass that moves nothing ends the loop, after one last wait.
            changes = dropOneRow();
            co_await seconds(0.1f);
        }
    }

    /// False when every fruit is at rest.
    bool dropOneRow() {
        bool dropped = false;
        // Rows go upwards from 0, so a gap made in a pass is filled in the same pass: with row 0
        // empty and fruit in rows 1 and 2, row 1 drops to 0 and then row 2 to 1. A gap of two rows
        // takes two passes.
        for (int row = 0; row < grid->rowCount() - 1; ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                const int below = grid->CellGetIndex(row, column);
                const int above = grid->CellGetIndex(row + 1, column);
                const TexturePtr fruit = grid->CellGetTexture(above);
                if (!fruit || grid->CellGetTexture(below)) continue;
                grid->CellSetTexture(below, fruit);
                grid->CellSetTexture(above, nullptr);
                dropped = true;
            }
        }
        return dropped;
    }

    Ref<Cellmosaic> grid;
};

void build() {
    addFrontCamera(kNight);
    addBoard(boxes(8, 14), kBoard);
    const Ref<Demo16> game = addScript<Demo16>("Demo16");
    for (const char* fruit : {"Samples/apple", "Samples/banana", "Samples/grapes", "Samples/pear"})
        game->fruits.push_back(resources().sprite(fruit)->texture);
}

void tour(Visitor& visitor) {
    // Seven clicks in row 2, at columns 0 to 12. The fruits are random, so a click on a group of
    // one or two changes nothing.
    for (int column = 0; column < 14; column += 2) visitor.clickAt(onCell(2, column));
    visitor.moveTo({});
    visitor.wait(1);
}

} // namespace

Sample matchThreeSample() {
    return {"match-three", "A small game of textures: click three or more of a kind, and the rest fall.",
            build, tour};
}

} // namespace samples
