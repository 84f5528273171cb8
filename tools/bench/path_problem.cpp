/*
 * Makes the grids and queries for measuring path finding: from noise and walls, from rooms joined
 * by corridors, or from a map file with its scenario. `open` says which squares can be entered,
 * with y counted from the bottom, and a query names its squares by index. Only queries read from a
 * file carry a known length. Both generators reseed the shared random source, so the same
 * arguments give the same problem as long as the order of the draws is kept.
 */
#include "path_problem.h"

#include "engine/core/random.h"
#include "grid/types.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace bench {
namespace {

constexpr int kGeneratedSide = 512;
constexpr std::size_t kGeneratedQueries = 300;
/// Small enough that a query's fixed costs weigh on it.
constexpr int kCorridorsSide = 256;
constexpr int kBlockSide = 32;
constexpr int kBlocksAcross = kCorridorsSide / kBlockSide;
/// Between a room and its block's edge, so that no two rooms touch.
constexpr int kRoomMargin = 2;
constexpr int kSmallestRoom = 4;
// With a margin on both sides it has to fit into a block: 14 + 2 * 2 is 18 of 32.
constexpr int kLargestRoom = 14;

void require(bool holds, const std::filesystem::path& file, const char* complaint) {
    if (!holds) throw std::runtime_error(file.string() + ": " + complaint);
}

PathProblem readMap(const std::filesystem::path& file) {
    std::ifstream text(file);
    PathProblem problem;
    std::string word;
    // Skips three words before the height and one before the width. The last word read has to be
    // the `map` that precedes the rows.
    text >> word >> word >> word >> problem.height >> word >> problem.width >> word;
    require(text && word == "map", file, "cannot be read as a map");
    // Checked before the resize, which would otherwise take a negative or huge number from the
    // file.
    for (const int side : {problem.width, problem.height})
        require(side >= 2 && side <= Mosa::MAX_ROWS_OR_COLUMNS, file, "no grid has that size");

    problem.open.resize(problem.width * problem.height);
    // The file starts with the top row, so in a map of height 3 its first row goes to y = 2.
    for (int y = problem.height - 1; y >= 0; --y) {
        require(text >> word && engine::countOf(word) == problem.width, file,
                "a row is missing or has the wrong length");
        for (int x = 0; x < problem.width; ++x) problem.open[problem.indexOf({x, y})] = word[x] == '.';
    }
    return problem;
}

// Draws pairs until enough have both ends open, so the grid must be finished and have an open
// square, or this never ends. The two may be the same square, and no path between them is
// promised.
void addQueries(PathProblem& problem) {
    while (problem.queries.size() < kGeneratedQueries) {
        const int start = engine::rng().range(0, engine::countOf(problem.open));
        const int goal = engine::rng().range(0, engine::countOf(problem.open));
        if (problem.open[start] && problem.open[goal]) problem.queries.push_back({start, goal, std::nullopt});
    }
}

/// The squares of a room, from its lower left corner up to but not including `end`.
struct Room {
    engine::Vec2i begin;
    engine::Vec2i end;

    engine::Vec2i anySquare() const {
        return {engine::rng().range(begin.x, end.x), engine::rng().range(begin.y, end.y)};
    }
};

Room roomIn(engine::Vec2i block) {
    const engine::Vec2i size{engine::rng().range(kSmallestRoom, kLargestRoom + 1),
                             engine::rng().range(kSmallestRoom, kLargestRoom + 1)};
    const auto offset = [](int room) {
        // A room of 14 gets an offset from 2 to 16, so it ends at 30 at the latest and leaves two
        // squares free.
        return engine::rng().range(kRoomMargin, kBlockSide - kRoomMargin - room + 1);
    };
    const engine::Vec2i begin = block * kBlockSide + engine::Vec2i{offset(size.x), offset(size.y)};
    return {begin, begin + size};
}

/// Leaves the lower room or the one on the left, turns somewhere in the gap and enters the other.
void dig(PathProblem& problem, const Room& from, const Room& to, bool isAcross) {
    // `from` must be the room with the lower coordinates on this axis, since the ranges below only
    // run upwards.
    const int axis = isAcross ? 0 : 1;
    const engine::Vec2i exit = from.anySquare();
    const engine::Vec2i entry = to.anySquare();
    // `end` is the first square past the room, so the turn lies in the gap, which the two margins
    // keep at least 4 wide.
    const int turn = engine::rng().range(from.end[axis], to.begin[axis]);
    const auto open = [&](int along, int across) {
        engine::Vec2i at;
        at[axis] = along;
        at[1 - axis] = across;
        problem.open[problem.indexOf(at)] = true;
    };
    // With `from` ending at x = 20, exit y = 5, a turn at 25, entry y = 9 and `to` beginning at
    // 36, this opens x 20 to 25, then y 5 to 9, then x 25 to 35. The pieces share their corners,
    // so no diagonal step is needed.
    for (int along = from.end[axis]; along <= turn; ++along) open(along, exit[1 - axis]);
    for (int across = std::min(exit[1 - axis], entry[1 - axis]);
         across <= std::max(exit[1 - axis], entry[1 - axis]); ++across)
        open(turn, across);
    for (int along = turn; along < to.begin[axis]; ++along) open(along, entry[1 - axis]);
}

} // namespace

PathProblem PathProblem::generate(float blockedShare, int roomSize) {
    engine::rng().reseed(1);
    PathProblem problem{
        kGeneratedSide, kGeneratedSide, std::vector<bool>(kGeneratedSide * kGeneratedSide), {}};
    const auto isWall = [&](int across, int along) {
        return across % roomSize == 0 && along % roomSize != roomSize / 2;
    };
    for (int index = 0; index < engine::countOf(problem.open); ++index) {
        const engine::Vec2i at = problem.pointOf(index);
        // Testing `roomSize` first keeps the remainder from dividing by zero when there are no
        // walls.
        const bool isWalled = roomSize > 0 && (isWall(at.x, at.y) || isWall(at.y, at.x));
        // A walled square draws no number, so changing the walls also changes the noise after
        // them.
        problem.open[index] = !isWalled && engine::rng().range(0.0f, 1.0f) >= blockedShare;
    }
    addQueries(problem);
    return problem;
}

PathProblem PathProblem::corridors() {
    engine::rng().reseed(1);
    PathProblem problem{
        kCorridorsSide, kCorridorsSide, std::vector<bool>(kCorridorsSide * kCorridorsSide), {}};
    std::array<Room, kBlocksAcross * kBlocksAcross> rooms;
    for (int block = 0; block < engine::countOf(rooms); ++block) {
        rooms[block] = roomIn({block % kBlocksAcross, block / kBlocksAcross});
        for (int y = rooms[block].begin.y; y < rooms[block].end.y; ++y) {
            for (int x = rooms[block].begin.x; x < rooms[block].end.x; ++x)
                problem.open[problem.indexOf({x, y})] = true;
        }
    }

    // A depth-first walk over the blocks, which makes long ways between rooms.
    std::array<bool, kBlocksAcross * kBlocksAcross> isJoined{};
    // Holds the way from block 0 to the current one. Each block is joined once, so 64 rooms get 63
    // corridors and a single chain of rooms links any two.
    std::vector<int> trail{0};
    isJoined[0] = true;
    while (!trail.empty()) {
        const int block = trail.back();
        std::vector<int> next;
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int x = block % kBlocksAcross + dx;
            const int y = block / kBlocksAcross + dy;
            if (x >= 0 && x < kBlocksAcross && y >= 0 && y < kBlocksAcross &&
                !isJoined[y * kBlocksAcross + x])
                next.push_back(y * kBlocksAcross + x);
        }
        if (next.empty()) {
            // A dead end: steps back to a block that may still have neighbours to join. The walk
            // is over when block 0 goes too.
            trail.pop_back();
            continue;
        }
        const int chosen = engine::rng().pick(next);
        const auto [low, high] = std::minmax(block, chosen);
        // Neighbours in a row differ by 1, as 9 and 10 do, and those in a column by 8, as 9 and
        // 17.
        dig(problem, rooms[low], rooms[high], high - low == 1);
        isJoined[chosen] = true;
        trail.push_back(chosen);
    }
    addQueries(problem);
    return problem;
}

PathProblem PathProblem::read(const std::filesystem::path& map, const std::filesystem::path& scenario) {
    PathProblem problem = readMap(map);
    std::ifstream text(scenario);
    std::string word;
    text >> word >> word;
    while (text >> word) {
        engine::Vec2i start{}, goal{};
        double length = 0;
        // The loop condition has taken the first word of the entry; three more come before the
        // coordinates.
        text >> word >> word >> word >> start.x >> start.y >> goal.x >> goal.y >> length;
        // Scenarios count rows from the top as well: at a height of 512, row 0 becomes 511.
        start.y = problem.height - 1 - start.y;
        goal.y = problem.height - 1 - goal.y;
        require(text && problem.isOpen(start) && problem.isOpen(goal), scenario,
                "a query does not fit the map");
        problem.queries.push_back({problem.indexOf(start), problem.indexOf(goal), length});
    }
    require(!problem.queries.empty(), scenario, "holds no queries");
    return problem;
}

} // namespace bench
