/*
 * Offers the steps that the hero can take on the world map, rated by the best route that each
 * opens. `onMap` builds a new `RoutePlanner` on every call, so the hero's health, purse and
 * company are read once for all cells, and the cached ratings never outlast the state they rest
 * on. Cells that do not lead onward keep a merit of 0, which leaves them to the careless player.
 */
#include "bot/appraisal.h"
#include "bot/handlers.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "support/map.h"
#include "worldmap/cell_tag.h"

#include <map>

namespace vell::bot {
namespace {

using test::Map;

/// What a cell counts for each step that it lies ahead.
constexpr float kPatience = 0.8f;
/// Lifts the merit of even the worst way above 0.
constexpr float kMeritOfMovingOn = 100;
constexpr float kLowHealth = 0.45f;
constexpr float kFullPurse = 300;

/// Rates cells by the best way from them to the boss.
class RoutePlanner {
public:
    // An enemy worth 3, followed by an event worth 1.5 and then the boss, comes to 3 + 0.8 * 1.5 =
    // 4.2. The cache spares a second search where routes meet.
    float valueOf(int cell) {
        if (const auto known = values_.find(cell); known != values_.end()) return known->second;
        float ahead = 0;
        if (Map::grid().CellGetTag(cell) != cellTag::kBoss) {
            // Stays in force when no step leads ahead, so a dead end before the boss costs 0.8 *
            // 50 = 40. A step into one still has a merit above 0 and is taken if there is no
            // other.
            ahead = -kMeritOfMovingOn / 2;
            for (const int next : Map::controller().legalSteps(cell)) {
                if (isAhead(next, cell)) ahead = std::max(ahead, valueOf(next));
            }
        }
        return values_[cell] = valueOfVisit(cell) + kPatience * ahead;
    }

    // Strictly greater, so the search in `valueOf` can never return to a cell and must end.
    static bool isAhead(int cell, int of) {
        return Map::grid().CellGetPosition(cell).x > Map::grid().CellGetPosition(of).x;
    }

private:
    float valueOfVisit(int cell) const {
        if (contains(RunData::listOfShopsVisited, cell)) return 0;
        switch (Map::grid().CellGetTag(cell)) {
        case cellTag::kEnemy: return health_ > kLowHealth ? 3 : -4;
        case cellTag::kHeal: return 8 * (1 - health_);
        case cellTag::kArmory: return 2.5f * purse_;
        case cellTag::kMagicShop: return 2 * purse_;
        case cellTag::kRecruit: return isAlone_ ? 5 * purse_ : 0;
        case cellTag::kEvent: return 1.5f;
        default: return 0;
        }
    }

    float health_ = heroHealth();
    // 150 gold gives 0.5; from 450 on it stays at 1.5, so that wealth cannot outweigh everything
    // else.
    float purse_ = std::min(static_cast<float>(RunData::topBar->playerGold) / kFullPurse, 1.5f);
    bool isAlone_ = RunData::playerInv->playerUnits.size() == 1;
    std::map<int, float> values_;
};

} // namespace

void onMap(Moves& moves) {
    if (!Map::isReady()) return;
    const GridClickDetector& map = Map::controller();
    const auto offerCell = [&moves](Appeal appeal, int cell) {
        // The move runs after `onMap` has returned, so it holds the cell by value.
        moves.offer(appeal, [&game = moves.game, cell] { Map(game).clickCell(cell); });
    };

    RoutePlanner planner;
    // -1 stands for a hero who is not on the map yet; then every start cell counts as onward.
    const int here = map.chooseStartPos ? -1 : map.heroCell();
    for (const int cell : here < 0 ? Map::startCells() : map.legalSteps(here)) {
        const bool isOnward = here < 0 || RoutePlanner::isAhead(cell, here);
        offerCell({.merit = isOnward ? kMeritOfMovingOn + planner.valueOf(cell) : 0, .whim = 1}, cell);
    }
    if (here >= 0) offerCell({.whim = 0.05f}, here);
    for (const char* button : {"Legend", "MapHelp"}) moves.offerClick({.whim = 0.03f}, button);
    offerTopBar(moves);
}

} // namespace vell::bot
