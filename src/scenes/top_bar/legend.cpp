/*
 * Builds the window that explains the map's icons. A constant table pairs each picture with its
 * text row, `addEntry` turns each pair into a panel, and a grid places the panels with the close
 * button after them.
 */
#include "scenes/theme/widgets.h"
#include "scenes/top_bar/top_bar_parts.h"

#include <array>

namespace vell {
namespace {

using namespace theme;

struct Entry {
    const char* picture;
    /// Of the MISC table; the description is the next row.
    int titleRow;
};

// Array order is the order in the grid. Each number takes two rows: "Map/enemy" reads its title
// from row 6 and its description from row 7.
constexpr std::array<Entry, 7> kEntries{{
    {"Map/enemy", 6},
    {"Map/boss", 4},
    {"Map/event", 12},
    {"Map/heal", 8},
    {"Map/armory", 14},
    {"Map/magic", 10},
    {"Map/tavern", 16},
}};
constexpr Vec2 kEntrySize{430, 100};

void addEntry(Ref<Object> list, const Entry& entry) {
    const Ref<Object> line = panel(list, "Entry", {}, "UI/panel_plain")->object();
    picture(line, entry.picture, {anchor::kLeft, {14, 0}, {64, 64}});
    label(line, Type::Heading, {entry.titleRow, langugeType::MISC}, filling({90, 62, 12, 8}), anchor::kLeft)
        ->fontSize = 20;
    label(line, Type::Body, {entry.titleRow + 1, langugeType::MISC}, filling({90, 4, 12, 38}),
          anchor::kTopLeft);
}

} // namespace

void buildLegend(Ref<Object> canvas, Ref<TopBar> topBar) {
    const Dialog window = dialog(canvas, "Legend", "legend.title", {924, 502}, {0, -kTopBarHeight / 2});
    topBar->legendWindow = window.root;
    const Ref<Object> list = box(window.panel, "Entries", filling({27, 26, 27, kDialogHeader + 4}));
    // The list is 924 - 27 - 27 = 870 wide, exactly two cells of 430 and a gap of 10.
    list->add<GridLayout>(kEntrySize, Vec2{10, 8});
    for (const Entry& entry : kEntries) addEntry(list, entry);

    // The empty box takes the eighth cell after the seven entries, so the grid sizes the box and
    // the button keeps its own 220 by 52.
    button(box(list, "Exit", {}), "CloseLegend", "legend.close", sized(220, 52), ButtonKind::Main)
        ->clicked.connect(topBar, &TopBar::closeLegend);
}

} // namespace vell
