/// The sweep itself, and the sliders that show it.

#include "combat/enemy_manager.h"
#include "engine/scene/prefab.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/fill.h"
#include "tiles/item.h"
#include "tiles/queue.h"

namespace vell {
namespace {

/// Of the row's length.
constexpr float kPullBackShare = 0.25f;

/// A card plays when the sweep reaches the middle of its cell.
float middleOf(int index) {
    // The column from 0 plus a half: with 4 columns, index 6 gives 2.5.
    return static_cast<float>(index % RunData::fill->numColumns) + 0.5f;
}

Fill::Slots slotsOfRow(int row) {
    return RunData::fill->rowSlots(row + 1);
}

/// The first card beyond `position` that has a play left, or null.
Ref<Item> nextToPlay(int row, float position) {
    for (const Ref<SlotData> slot : slotsOfRow(row)) {
        const Ref<Item> card = slot->itemInSlot;
        // Strictly beyond: when a card plays, the position equals its middle exactly, so it is not
        // picked again until the sweep is pulled back or the row starts over.
        if (card && card->execSkill->hasPlayLeft() && middleOf(slot->id) > position) return card;
    }
    return nullptr;
}

} // namespace

int Queue::getRowGivenIndex(int index) const {
    return index < RunData::fill->getNumCells() ? index / RunData::fill->numColumns : 0;
}

int Queue::getRowLastOccupiedIndex(int row) const {
    const Fill& fill = *RunData::fill;
    for (int cell = fill.getEndCellofRow(row); cell >= fill.getStartCellofRow(row); --cell) {
        if (fill.cardInCell(cell)) return cell;
    }
    return Item::kNoSlot;
}

int Queue::getOccupiedTilesInRow(int rowNum) const {
    return Fill::countCards(slotsOfRow(rowNum));
}

bool Queue::checkRemainingInstances(int rowNum) const {
    // The first middle lies at 0.5, so starting from 0 takes in the whole row, also cards the
    // sweep has passed.
    return bool(nextToPlay(rowNum, 0));
}

float Queue::countRowsOccupied() const {
    float count = 0;
    for (int row = 0; row < RunData::fill->numRows; ++row) {
        if (getOccupiedTilesInRow(row) > 0) ++count;
    }
    return count;
}

bool Queue::checkOccupiedInventory() const {
    return RunData::fill->getAmtOccupiedSpaces() > 0;
}

float Queue::lengthOfRow(int row) const {
    const int last = getRowLastOccupiedIndex(row + 1);
    // A column counted from 1 is also a length in cells: a last card in column 3 gives 3.
    return last == Item::kNoSlot ? 0 : static_cast<float>(RunData::fill->getColOfIndex(last));
}

int Queue::sweptRow() const {
    for (int row = 0; canRun && row < countOf(rows_); ++row) {
        // A row is due until it has been crossed, even if its cards have no play left, and again
        // when one of them gains a play. The search starts at the top, so such an upper row goes
        // before those below it.
        const bool isAhead = !rows_[row].done && getOccupiedTilesInRow(row) > 0;
        if (isAhead || checkRemainingInstances(row)) return row;
    }
    return kNoRow;
}

bool Queue::checkSlidersRdy() const {
    return RunData::enemyMngr->checkEnemiesAlive() && hasAttacksLeft() && sweptRow() != kNoRow;
}

void Queue::checkSliderUpdate() {
    if (queuePaused) return;
    if (checkSlidersRdy()) {
        updateSlider(sweptRow());
    } else if (!isAnythingUnderWay()) {
        // Reached only when nothing is under way, so the last plays finish before the turn passes
        // on.
        start(endQueue());
    }
}

void Queue::updateSlider(int row) {
    RowSweep& sweep = rows_[row];
    if (sweep.done) {
        logInfo("instances are remaining in row {}", row);
        sweep = {};
    }
    const Ref<Item> next = nextToPlay(row, sweep.position);
    // Two plays of one card at once would share their count of attacks.
    if (next && next->execSkill->isPlaying()) return;

    const float length = lengthOfRow(row);
    const auto cards = static_cast<float>(getOccupiedTilesInRow(row));
    const float stop = next ? middleOf(next->slot) : length;
    // Dividing by the cards makes speedMod count cards: 2 cards over 4 cells move at 2 cells a
    // second at speed 1. The cap at stop keeps a long frame from jumping over a card. A swept row
    // holds at least one card, so the divisor is not 0.
    sweep.position = std::min(sweep.position + deltaTime() * speedMod * length / cards, stop);
    if (sweep.position < stop) return;

    if (next) {
        next->activateItem();
    } else {
        sweep.done = true;
    }
}

void Queue::pullBack(int index) {
    const int row = getRowGivenIndex(index);
    float& position = rows_.at(row).position;
    // In a row of length 4 this is one cell, say from 2.5 to 1.5: the card at 2.5 is ahead again,
    // the one at 1.5 is not.
    position = std::max(position - kPullBackShare * lengthOfRow(row), 0.0f);
}

void Queue::createSliders() {
    // Catches up when the grid has gained rows. Both lists grow together, because they share the
    // row as their index.
    while (countOf(rows_) < RunData::fill->numRows) {
        rows_.emplace_back();
        sliderList.push_back(sliderPrefab->instantiate(sliderHolder)->get<Slider>());
    }
}

void Queue::updateLastOccupiedInex() {
    createSliders();
    const int swept = sweptRow();
    for (int row = 0; row < countOf(rows_); ++row) sliderList[row]->object()->setActive(row == swept);
    if (swept != kNoRow) showSweep(swept);
}

void Queue::showSweep(int row) {
    const GridLayout& grid = *RunData::fill->inventory->get<GridLayout>();
    const Vec2 pitch = grid.cellSize + grid.spacing;
    const float length = lengthOfRow(row);

    Slider& slider = *sliderList[row];
    // The slider reaches half a gap beyond the cells on each side: 3 cells of 100 with gaps of 10
    // span 320, the slider 330.
    slider.object()->place(anchor::kTopLeft, {-grid.spacing.x / 2, -pitch.y * static_cast<float>(row)},
                           {pitch.x * length, grid.cellSize.y});
    // A swept row holds a card, so its length is at least 1 and can divide.
    slider.setValue(rows_[row].position / length);
}

} // namespace vell
