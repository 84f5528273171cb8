#pragma once

/// Maps of open and blocked squares, with queries to answer on them. A square has eight neighbours, and a
/// diagonal step costs the square root of 2 and may not cut a blocked corner.

#include "engine/core/math.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace bench {

struct PathProblem {
    struct Query {
        int start = 0;
        int goal = 0;
        /// Of the shortest path, where it is known.
        std::optional<double> length;
    };

    /// A square in `blockedShare` is blocked at random; with a `roomSize` there are walls with doors too.
    static PathProblem generate(float blockedShare, int roomSize);
    /// Rooms on a lattice of blocks, joined to neighbours by corridors one square wide that turn twice, so
    /// that one way alone leads from any room to any other, and it winds.
    static PathProblem corridors();
    /// The map is "type T height H width W map" and its rows from the top, "." for an open square. After
    /// "version V", each query is: group, map, width, height, start x and y, goal x and y, length. A file
    /// that is not like that throws `std::runtime_error`.
    static PathProblem read(const std::filesystem::path& map, const std::filesystem::path& scenario);

    engine::Vec2i pointOf(int index) const { return {index % width, index / width}; }
    int indexOf(engine::Vec2i point) const { return point.y * width + point.x; }
    bool isOpen(engine::Vec2i point) const {
        return point.x >= 0 && point.x < width && point.y >= 0 && point.y < height && open[indexOf(point)];
    }
    bool allowsStep(engine::Vec2i from, engine::Vec2i to) const {
        return isOpen(from) && isOpen(to) && isOpen({from.x, to.y}) && isOpen({to.x, from.y});
    }

    int width = 0;
    int height = 0;
    /// Row by row from the bottom, as the grid numbers its cells.
    std::vector<bool> open;
    std::vector<Query> queries;
};

/// Answers every query with the grid and with Boost.Graph, and prints how they compare. False if any length
/// is wrong.
bool comparePathFinders(const PathProblem& problem);

} // namespace bench
