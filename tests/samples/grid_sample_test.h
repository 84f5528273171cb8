/*
 * Gives sample tests a visitor, the current grid, the recorded log and queries about what cells
 * show. A test calls open first, because the cell queries go through the grid that it fetches. The
 * log grows for the whole test, across several openings too.
 */
#pragma once

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "grid/region_surface.h"
#include "grid/samples/stage/cell_visits.h"
#include "grid/samples/stage/stage.h"

#include <gtest/gtest.h>

namespace samples {

/// Uses one of the grid's samples without a window, and listens to its log. A logged error fails the test.
class GridSampleTest : public ::testing::Test {
protected:
    GridSampleTest() {
        setLogListener([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) ADD_FAILURE() << "logged error: " << line;
            log.emplace_back(line);
        });
    }
    // The listener holds this, so it is removed before the members it writes to are destroyed.
    ~GridSampleTest() override { setLogListener({}); }

    void open(std::string_view sample) {
        visitor.open(sample);
        // Fetched at each opening, so a second sample in one test replaces the grid of the first.
        grid = Cellmosaic::instance();
    }

    int timesLogged(std::string_view start) const {
        return static_cast<int>(
            std::ranges::count_if(log, [&](const std::string& line) { return line.starts_with(start); }));
    }

    template <class Test>
    std::vector<int> cellsWhere(Test test) const {
        std::vector<int> found;
        for (const auto& cell : grid->cells) {
            // Merged cells leave null slots, which are passed over; results follow the order of
            // the grid's cells.
            if (cell && test(*cell)) found.push_back(cell->index);
        }
        return found;
    }

    /// What the cell's surface shows at this moment, animation included; clear when it shows none.
    static Color shownColor(const Cell& cell) {
        const RegionSurface* surface = cell.region.findSurface();
        const bool shown = surface && surface->renderer && surface->renderer->isActive();
        return shown ? surface->renderer->material->color() : colors::kClear;
    }

    std::vector<int> paintedCells() const {
        return cellsWhere([](const Cell& cell) { return shownColor(cell).a > 0; });
    }

    /// However far they have faded.
    std::vector<int> cellsShowing(Color color) const {
        return cellsWhere([&](const Cell& cell) {
            const Color shown = shownColor(cell);
            // Takes the alpha from the wanted colour, so yellow faded to 0.3 still counts as
            // yellow, but at 0 it does not.
            return shown.a > 0 && shown.withAlpha(color.a) == color;
        });
    }

    static std::vector<Ref<Object>> objectsNamed(std::string_view name) {
        std::vector<Ref<Object>> found = scenes().roots();
        // Only root objects are looked at; children of that name are not found.
        std::erase_if(found, [&](Ref<Object> root) { return root->name != name; });
        return found;
    }

    std::vector<std::string> log;
    Visitor visitor;
    Ref<Cellmosaic> grid;
};

} // namespace samples
