/*
 * Builds an irregular grid with territories and an Inspector panel, and lists on the screen what
 * the mouse does to the cells. The grid has to exist before the script starts, because `onStart`
 * looks it up and connects the handlers. The handlers add their lines to one shared message, which
 * the GUI pass draws; a left click also merges the highlighted cell with a neighbour picked at
 * random.
 */
#include "grid/samples/grid_samples.h"

#include "engine/core/log.h"
#include "grid/samples/stage/cell_visits.h"
#include "grid/samples/stage/chance.h"
#include "grid/samples/stage/inspector.h"
#include "grid/samples/stage/stage.h"

#include <fmt/core.h>

namespace samples {
namespace {

class Demo2 : public GuiComponent {
public:
    void onStart() override {
        mosa = Cellmosaic::instance();
        mosa->OnCellMouseDown.connect(Ref(this), &Demo2::onCellDown);
        mosa->OnCellMouseUp.connect(Ref(this), &Demo2::onCellUp);
        mosa->OnCellClick.connect(Ref(this), &Demo2::onCellClick);
        mosa->TerritoryDrawFrontier(0, 3, nullptr, colors::kYellow);
    }

    void onGui(Gui& gui) override {
        constexpr LabelStyle kStyle{colors::kBlack, anchor::kTopLeft};
        banner(gui, 5, "Try changing the grid properties in Inspector. You can click a cell to merge it.",
               kStyle);
        banner(gui, 35, message, kStyle, 60);
    }

private:
    void onCellDown(Cellmosaic&, int cellIndex, int /*buttonIndex*/) {
        report(fmt::format("Mouse DOWN on cell #{}", cellIndex));
    }

    void onCellUp(Cellmosaic&, int cellIndex, int /*buttonIndex*/) {
        report(fmt::format("Mouse UP on cell #{}", cellIndex));
    }

    void onCellClick(Cellmosaic& grid, int cellIndex, int buttonIndex) {
        if (buttonIndex == kRightButton) {
            report(fmt::format("Right clicked on cell #{}", cellIndex));
        } else if (buttonIndex == kLeftButton) {
            // Reported before the merge is tried, so the line appears even if the cell has no
            // neighbour and nothing is merged.
            report(fmt::format("Mouse CLICK on cell #{}, Merging!", cellIndex));
            mergeWithRandomNeighbour(grid, grid.cellHighlightedIndex());
        }
    }

    void report(const std::string& line) {
        constexpr std::size_t kLongestMessage = 200;
        // The size is checked before the line is added, so the text can pass the limit by one
        // line: at 195 characters a line of 25 and its newline make 221, and the next report
        // starts from empty.
        if (message.size() > kLongestMessage) message.clear();
        message += line + '\n';
        logInfo("{}", line);
    }

    Ref<Cellmosaic> mosa;
    std::string message;
};

void build() {
    addFrontCamera(kPaper, 280);
    GridSettings settings = withTerritories(irregularCells(150), 4);
    settings.seed = 2;
    // Has to follow `withTerritories`, which sets both of these colours itself and would overwrite
    // them.
    settings.territoryFrontiersColor = settings.territoryDisputedFrontierColor = Color::hex(0x6fb7d9);
    const Ref<Cellmosaic> grid = addBoard(settings);
    grid->object()->add<Inspector>();
    // The yellow frontier would outlast the territories that it was drawn between.
    grid->OnGridSettingsChanged.connect(&Cellmosaic::TerritoryHideInteriorBorders);
    addScript<Demo2>("Demo2");
}

void tour(Visitor& visitor) {
    // The point stays the same, so each later click falls on the cell that covers it after the
    // merge before.
    for (int click = 0; click < 5; ++click) visitor.clickAt(onGrid({0.3f, 0.35f}));
    visitor.wait(0.3f);
}

} // namespace

Sample mergingSample() {
    return {"merging", "Presses, releases and clicks are listed; a click merges the cell with a neighbour.",
            build, tour};
}

} // namespace samples
