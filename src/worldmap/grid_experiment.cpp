/*
 * Builds the world map from the run's seed: shape, ground and edges, then trees, enemies, places
 * to visit and the boss column. Each stage reads what earlier ones left in the cells' visibility
 * and tags, and from the trees on, objects go only on open land. The random draws come in a fixed
 * order, so an added, dropped or moved draw changes the later part of a seed's map. The extents in
 * firstCol and lastCol are measured before the edges are decorated, and bound the columns for all
 * that is placed afterwards.
 */
#include "worldmap/grid_experiment.h"

#include "engine/scene/prefab.h"
#include "grid/cellmosaic.h"
#include "services/percent_roll.h"
#include "services/run_data.h"
#include "worldmap/cell_tag.h"
#include "worldmap/map_shape.h"

namespace vell {
namespace {

using Mosa::CELL_SIDE;

constexpr int kSeedLimit = 10000;
constexpr int kAlways = 100;
constexpr int kPatchRollAtMost = 24;
constexpr int kPlacementTries = 200;
constexpr int kTreeTries = 400;
constexpr int kFirstTreeRow = 2;
constexpr int kTreeRowLimit = 10;
/// The narrows of world 1, which a tree would all but close.
constexpr std::array kTreelessColumnsOfWorld1{4, 6, 13, 14};
/// Water between these rows stays bare.
constexpr int kLastLowEdgeRow = 3;
constexpr int kFirstHighEdgeRow = 8;
constexpr int kFoggyAscension = 1;

/// The first line after line 0 that holds land, and the last one; `lineOf` says which line a cell is in.
template <class Line>
std::pair<int, int> landExtent(const Mosa::Cellmosaic& grid, Line lineOf) {
    int first = 0;
    int last = 0;
    for (const auto& cell : grid.cells) {
        if (!grid.CellIsVisible(cell->index) || cell->tag == cellTag::kWater) continue;
        const int line = std::invoke(lineOf, *cell);
        if (line > 0 && (first == 0 || line < first)) first = line;
        last = std::max(last, line);
    }
    return {first, last};
}

} // namespace

int firstLandColumn(const Mosa::Cellmosaic& grid) {
    return landExtent(grid, &Mosa::Cell::column).first;
}

void GridExperiment::onStart() {
    mosa = Mosa::Cellmosaic::instance();
    applySeed();
    assignGridMask();
    assignGridBkgTexture();
    assignRandomTextures();
    showBackdrop();
    getFirstLastCol();
    getFirstLastRow();
    // Needs firstCol, and must follow the land tags: the water it makes visible would otherwise be
    // tagged as open land.
    decorateEdges();
    mosa->setGridMask(nullptr);
    mosa->Redraw();

    plantTreeSeeds();
    placeEnemiesTile(Enemy, cellTag::kEnemy, 15, kAlways);
    placeChoiceTile(Heal, 5, cellTag::kHeal, 0, kAlways);
    placeChoiceTile(EventShrine1, 5, cellTag::kEvent, 0, kAlways);
    placeChoiceTile(Armory, 4, cellTag::kArmory, 0, kAlways);
    placeChoiceTile(RecruitHouse, 4, cellTag::kRecruit, 0, kAlways);
    placeChoiceTile(MagicShop, 4, cellTag::kMagicShop, 0, kAlways);
    placeBoss(Boss, cellTag::kBoss);
    checkAscensionModifiers();
}

void GridExperiment::applySeed() {
    if (RunData::randomSeed == 0) {
        rng().reseed(static_cast<int>(clockSeed()));
        // Drawn from 1 upwards, since 0 means that no seed has been chosen.
        RunData::randomSeed = rng().range(1, kSeedLimit);
    }
    mosa->setSeed(RunData::randomSeed);
}

// Restarts the generator from the state kept in RunData, so that repeated calls give the same
// sequence; 0 stands for none kept yet.
void GridExperiment::initRandState() {
    const bool isNew = RunData::randomState == 0;
    if (isNew) RunData::randomState = static_cast<int>(clockSeed());
    rng().reseed(RunData::randomState);
    logInfo("{} rand state int is {}", isNew ? "new" : "saved", RunData::randomState);
}

void GridExperiment::assignGridMask() {
    if (RunData::gridMasks.empty()) {
        // The limit is excluded: world 0 gets mask 0 or 1, world 1 gets 2 or 3, and world 2 gets
        // 4. The choice is kept for the run, so a world has the same shape whenever its map
        // reopens.
        for (const auto& [first, limit] : {std::pair{0, 2}, {2, 4}, {4, 5}}) {
            // The draws come before the rebuild below reseeds the generator, so a map whose masks
            // were already drawn comes out the same.
            RunData::gridMasks.push_back(rng().range(first, limit));
            logInfo("world {} mask is : {}", RunData::gridMasks.size() - 1, RunData::gridMasks.back());
        }
    }
    // Only the developer's world skip gets past the last world; it finds that world's shape again.
    const int world = std::min(RunData::currentWorld, countOf(RunData::gridMasks) - 1);
    // This rebuilds the cells, which reseeds the generator with the run's seed.
    mosa->setGridMask(masks.at(RunData::gridMasks[world])->maskFor(*mosa));
}

const GroundTextures& GridExperiment::ground() const {
    return RunData::currentWorld == 0 ? grassTextures : grassTexturesWM2;
}

void GridExperiment::assignGridBkgTexture() {
    for (int cell = 0; cell < countOf(mosa->cells); ++cell) {
        if (!mosa->CellIsVisible(cell)) continue;
        mosa->CellSetTexture(cell, ground().land);
        mosa->CellSetTag(cell, cellTag::kOpenLand);
    }
}

void GridExperiment::assignRandomTextures() {
    for (int row = 0; row < mosa->cellRowCount(); ++row) {
        for (int column = 2; column < mosa->cellColumnCount() - 1; ++column) {
            const int cell = mosa->CellGetIndex(row, column);
            // The roll comes before the visibility test, so each cell in range uses one whether it
            // shows or not. Swapping the two would shift the later draws.
            if (rollPercent() > kPatchRollAtMost || !mosa->CellIsVisible(cell)) continue;
            if (RunData::currentWorld == 1) {
                mosa->CellSetTexture(cell, rng().range(0, 2) != 0 ? grassTexturesWM2.patch
                                                                  : grassTexturesWM2.underTree);
            } else {
                mosa->CellSetTexture(cell, grassTextures.patch);
            }
        }
    }
}

void GridExperiment::showBackdrop() {
    const bool isFirstWorld = RunData::currentWorld == 0;
    for (const Ref<Object> shown : {worldBkgs[0], windFXWM1, leafFXWM1}) shown->setActive(isFirstWorld);
    for (const Ref<Object> shown : {worldBkgs[1], fogFXWM1, ashFXWM1}) shown->setActive(!isFirstWorld);
}

void GridExperiment::getFirstLastCol() {
    std::tie(firstCol, lastCol) = landExtent(*mosa, &Mosa::Cell::column);
}

void GridExperiment::getFirstLastRow() {
    std::tie(firstRow, lastRow) = landExtent(*mosa, &Mosa::Cell::row);
    logInfo("first row {}", firstRow);
    logInfo("last row {}", lastRow);
}

void GridExperiment::decorateEdges() {
    for (int column = 0; column < mosa->cellColumnCount(); ++column) {
        for (int row = 0; row < mosa->cellRowCount(); ++row) {
            const int cell = mosa->CellGetIndex(row, column);
            if (mosa->CellIsVisible(cell)) continue;
            // Tagged before the test below, so that water left hidden is water to the tag checks
            // as well.
            mosa->CellSetTag(cell, cellTag::kWater);
            // Rows 4 to 7 stay bare, as do the columns before the first land.
            if (column < firstCol || (row > kLastLowEdgeRow && row < kFirstHighEdgeRow)) continue;
            mosa->CellSetVisible(cell, true);
            mosa->CellSetTexture(cell, ground().edge);
            rollPercent(); // Decides nothing, but every seed's map depends on it.
            // Trees holds kTreeKinds trees first and the edge pieces after them, so the list must
            // be longer than kTreeKinds.
            createTileObj(Trees.at(rng().range(kTreeKinds, countOf(Trees))), cell, cellTag::kWater);
        }
    }
}

void GridExperiment::undoTileVisibility() {
    for (int cell = 0; cell < countOf(mosa->cells); ++cell) {
        if (mosa->CellIsVisible(cell)) continue;
        // Asked before the cell shows, since on pointy-topped hexagons the cell above is the cell itself.
        const bool hasWaterAbove = !mosa->CellIsVisible(mosa->CellGetNeighbour(cell, CELL_SIDE::Top));
        mosa->CellSetVisible(cell, true);
        if (hasWaterAbove) mosa->CellSetTexture(cell, water);
        mosa->CellSetBorderVisible(cell, false);
        mosa->CellSetTag(cell, cellTag::kWater);
    }
    mosa->setGridMask(nullptr);
    mosa->Redraw();
}

bool GridExperiment::isOpenLand(int cellIndex) const {
    return mosa->CellIsVisible(cellIndex) && mosa->CellGetTag(cellIndex) == cellTag::kOpenLand;
}

// With open ground on all four diagonals, whoever finds a tree ahead can always step round it.
bool GridExperiment::canHoldTree(int cellIndex) const {
    // Left and right are not asked about, so two trees may stand side by side in one row.
    for (const CELL_SIDE side :
         {CELL_SIDE::BottomLeft, CELL_SIDE::BottomRight, CELL_SIDE::TopLeft, CELL_SIDE::TopRight}) {
        const int tag = mosa->CellGetTag(mosa->CellGetNeighbour(cellIndex, side));
        if (tag == cellTag::kTree || tag == cellTag::kWater) return false;
    }
    return isOpenLand(cellIndex);
}

void GridExperiment::plantTreeSeeds() {
    // Ends when the seeds are used up or after 400 counted tries, so a cramped map may get fewer
    // trees.
    for (int tries = 0; tries < kTreeTries && numTreeSeeds > 0;) {
        const int row = rng().range(kFirstTreeRow, kTreeRowLimit);
        // With land from column 2 to 17 this draws 4 to 14, which leaves ground free of trees at
        // both ends.
        const int column = rng().range(firstCol + 2, lastCol - 2);
        const int cell = mosa->CellGetIndex(row, column, false);
        if (canHoldTree(cell)) {
            if (RunData::currentWorld == 1 && contains(kTreelessColumnsOfWorld1, column)) continue;
            createTileObj(Trees.at(rng().range(0, kTreeKinds)), cell, cellTag::kTree);
            mosa->CellSetTexture(cell, ground().underTree);
            --numTreeSeeds;
        }
        ++tries;
    }
}

// True when no neighbour carries the tag, which keeps two things of one kind from ending up side
// by side.
bool GridExperiment::checkNeighborsForSurroundingType(int row, int col, int tag) const {
    return std::ranges::none_of(mosa->CellGetNeighbours(mosa->CellGetIndex(row, col)),
                                [tag](const Mosa::Cell* neighbour) { return neighbour->tag == tag; });
}

std::optional<int> GridExperiment::findRoomFor(int tag, const std::function<int()>& drawColumn) const {
    // The row is drawn anew for each try. After 200 misses the caller gets nothing and leaves that
    // object out.
    for (int tries = 0; tries < kPlacementTries; ++tries) {
        const int column = drawColumn();
        const int row = rng().range(0, mosa->cellRowCount());
        const int cell = mosa->CellGetIndex(row, column, false);
        if (isOpenLand(cell) && checkNeighborsForSurroundingType(row, column, tag)) return cell;
    }
    return std::nullopt;
}

// One more than `numObjs` are placed.
void GridExperiment::placeEnemiesTile(const Prefab* prefab, int tag, int numObjs, int pctChanceSpawn) {
    for (int i = 0; i <= numObjs; ++i) {
        const std::optional<int> cell =
            findRoomFor(tag, [this] { return rng().range(firstCol + 1, lastCol - 2); });
        if (cell && pctChanceSpawn >= rollPercent()) createTileObj(prefab, *cell, tag);
    }
}

void GridExperiment::placeChoiceTile(const Prefab* prefab, int numObjs, int tag, int spacing,
                                     int pctChanceSpawn) {
    for (int i = 0; i < numObjs; ++i) {
        const std::optional<int> cell = findRoomFor(tag, [&] {
            // A spacing of 3 with the first land in column 2 gives columns 3, 6, 9 and so on; a
            // spacing of 0 draws the column at random.
            return spacing != 0 ? spacing * i + firstCol + 1 : rng().range(firstCol + 1, lastCol - 1);
        });
        if (!cell) continue;
        mosa->CellSetTexture(*cell, ground().land);
        if (pctChanceSpawn >= rollPercent()) createTileObj(prefab, *cell, tag);
    }
}

void GridExperiment::placeBoss(const Prefab* prefab, int tag) {
    // Every open cell of the last land column becomes a boss cell, so the hero meets the boss on
    // whichever row the way ends.
    for (int row = 0; row < mosa->cellRowCount(); ++row) {
        const int cell = mosa->CellGetIndex(row, lastCol);
        if (!isOpenLand(cell)) continue;
        createTileObj(prefab, cell, tag);
        mosa->CellSetTexture(cell, stoneFloorTexture);
    }
}

void GridExperiment::createTileObj(const Prefab* prefab, int cellIndex, int tag) {
    const Ref<Object> object = prefab->instantiateAt(mosa->CellGetPosition(cellIndex), spawnParent);
    object->name = fmt::format("{} r{} - c{}", prefab->name(), mosa->CellGetRow(cellIndex),
                               mosa->CellGetColumn(cellIndex));
    // The tag takes the cell out of isOpenLand, which keeps later objects from landing on it; a
    // placement that skipped this could be built over.
    mosa->CellSetTag(cellIndex, tag);
}

void GridExperiment::checkAscensionModifiers() {
    // Holds from level 1 on. The fog is only switched on here, not off.
    if (RunData::ascensionLv >= kFoggyAscension) fogOfWar->setActive(true);
}

} // namespace vell
