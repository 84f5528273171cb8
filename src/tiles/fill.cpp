/*
 * Lays out the grid, backpack and hand as one list of slots and searches the grid part for cards.
 * Grid cells take the first indexes, then the backpack, then the hand, while gemSlots runs
 * parallel to the grid cells alone. Slots are created once at start, up to the maximum sizes, so
 * growing the grid or hand only shows more of them. A cell's index depends on the column count,
 * which is why addCol moves cards and addRow does not.
 */
#include "tiles/fill.h"

#include "engine/storage/resources.h"
#include "engine/ui/layout.h"
#include "services/run_data.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/grid_gem.h"
#include "tiles/item.h"

namespace vell {
namespace {

int backpackSizeOf(playerClass hero) {
    switch (hero) {
    case playerClass::warrior: return 2;
    case playerClass::wizard:
    case playerClass::druid: return 4;
    }
    return 0;
}

/// The first card that `matches` in the cells `index` + `step`, `index` + 2 `step` and so on.
template <class Predicate>
Ref<ExecutableSkillTile> findAfter(const Fill& fill, int index, int step, Predicate matches) {
    // The cell at index itself is skipped. A step of numColumns stays in one column: with 3
    // columns, index 1 leads to 4, then 7. The step must be positive, or the loop could run for
    // ever.
    for (int cell = index + step; cell < fill.getNumCells(); cell += step) {
        const Ref<ExecutableSkillTile> card = fill.cardInCell(cell);
        if (card && matches(*card)) return card;
    }
    return nullptr;
}

auto ofKind(bool isPhysical, bool isMagical, bool anyType) {
    // Captures by value because the returned predicate outlives these parameters.
    return [=](const SkillTraits& card) {
        return anyType || (isPhysical && card.physical) || (isMagical && card.magical);
    };
}

} // namespace

void GridSettings::read(Fields& fields) {
    fields.require("_numRows", _numRows);
    fields.require("_numColumns", _numColumns);
    fields.require("_maxRows", _maxRows);
    fields.require("_maxColumns", _maxColumns);
    fields.require("_amountChoices", _amountChoices);
    fields.require("_maxChoices", _maxChoices);

    const auto requireWithin = [&](std::string_view name, int value, int max) {
        if (value < 1 || value > max) fields.fail(name, "must lie between 1 and its maximum");
    };
    // Checked after all the reads, because each maximum is itself a field. A maximum below 1 fails
    // too, as no value can then fit.
    requireWithin("_numRows", _numRows, _maxRows);
    requireWithin("_numColumns", _numColumns, _maxColumns);
    requireWithin("_amountChoices", _amountChoices, _maxChoices);
}

void Fill::onRegister() {
    RunData::fill = this;
}

void Fill::onStart() {
    numRows = settings._numRows;
    numColumns = settings._numColumns;
    maxRows = settings._maxRows;
    maxColumns = settings._maxColumns;
    amountChoices = settings._amountChoices;
    maxChoices = settings._maxChoices;
    backpackSize = backpackSizeOf(RunData::playersClass);

    FillInvWithSlots();
    hideUnusedCells();
    setGridLayoutGroup();
}

void Fill::FillInvWithSlots() {
    // The grid has to be added first: cell indexes are used directly as slot indexes, and the gem
    // loop takes every slot present at that moment.
    addSlots(*gridSlot, inventory, "GridSlot", getNumCells());
    for (const Ref<SlotData> cell : slots) gemSlots.push_back(cell->object()->getInChildren<GridGem>());
    addSlots(*backpackSlot, backpack, "BackpackSlot", backpackSize);
    addSlots(*slot, handPanel, "HandSlot", maxChoices);
    logInfo("tiles have been created");
}

void Fill::addSlots(const Prefab& prefab, Ref<Object> parent, std::string_view name, int count) {
    for (int number = 0; number < count; ++number) {
        const Ref<Object> made = prefab.instantiate(parent);
        made->name = fmt::format("{}{}", name, number);
        const Ref<SlotData> data = made->get<SlotData>();
        data->id = countOf(slots);
        slots.push_back(data);
    }
}

void Fill::hideUnusedCells() {
    for (int cell = 0; cell < getNumCells(); ++cell) slots[cell]->object()->setActive(cell < numShownCells());
    for (int place = 0; place < maxChoices; ++place) {
        slots[firstHandSlot() + place]->object()->setActive(place < amountChoices);
    }
    // Effects fly to the slots in this very step.
    for (const Ref<Object> parent : {backpack, handPanel}) parent->get<Layout>()->arrange();
}

// The column count decides where the shown cells wrap, so it is set before arranging.
// hideUnusedCells arranges only the backpack and hand, so changes to the grid need this call as
// well.
void Fill::setGridLayoutGroup() {
    GridLayout& layout = *inventory->get<GridLayout>();
    layout.constraint = GridLayout::Constraint::FixedColumnCount;
    layout.constraintCount = numColumns;
    layout.arrange();
}

int Fill::getColOfIndex(int index) const {
    return index < numShownCells() ? index % numColumns + 1 : 0;
}

// The first row gives 0 and later rows count from 2: with 3 columns and 2 rows, index 4 gives 4 /
// 3 + 1 = 2. Larger indexes are held at numRows.
int Fill::getRowOfIndex(int index) const {
    if (numRows < 2 || index < numColumns) return 0;
    return std::min(index / numColumns + 1, numRows);
}

// Backpack, hand and negative indexes give null, while grid cells that are still hidden are looked
// up like the others.
Ref<ExecutableSkillTile> Fill::cardInCell(int index) const {
    if (index < 0 || index >= getNumCells()) return nullptr;
    const Ref<Item> card = slots[index]->itemInSlot;
    return card ? card->execSkill : nullptr;
}

int Fill::countCards(Slots among) {
    return static_cast<int>(
        std::ranges::count_if(among, [](Ref<SlotData> place) { return bool(place->itemInSlot); }));
}

Ref<ExecutableSkillTile> Fill::getNextOccupiedSpace(int index, bool isPhysical, bool isMagical,
                                                    bool anyType) const {
    const Ref<ExecutableSkillTile> card = findAfter(*this, index, 1, ofKind(isPhysical, isMagical, anyType));
    if (!card) logInfo("giving null no tiles found");
    return card;
}

Ref<ExecutableSkillTile> Fill::getNextOccupiedSpaceBelow(int index, bool isPhysical, bool isMagical,
                                                         bool anyType) const {
    return findAfter(*this, index, numColumns, ofKind(isPhysical, isMagical, anyType));
}

Ref<ExecutableSkillTile> Fill::getNextBuffSpace(int index) const {
    return findAfter(*this, index, 1, [](const SkillTraits& card) { return card.buff; });
}

Ref<ExecutableSkillTile> Fill::getRandomSpace(const SkillTile* tileToExclude) const {
    std::vector<Ref<ExecutableSkillTile>> candidates;
    for (int cell = 0; cell < getNumCells(); ++cell) {
        const Ref<ExecutableSkillTile> card = cardInCell(cell);
        if (card && card->skillReference != tileToExclude) candidates.push_back(card);
    }
    if (candidates.empty()) return nullptr;

    const Ref<ExecutableSkillTile> drawn = rng().pick(candidates);
    logInfo("drew {} from {} tiles", drawn->skillName, candidates.size());
    return drawn;
}

void Fill::addCol() {
    if (numColumns >= maxColumns) return;
    // From the last cell back, so that each card moves into a cell that has been left already.
    for (int cell = numShownCells() - 1; cell >= numColumns; --cell)
        swapItems(cell, cell + cell / numColumns);
    // Raised only after the moves, which need the old width. Going from 3 to 4 columns, cell 5
    // moves to 5 + 5 / 3 = 6 and so keeps its row and column.
    ++numColumns;
    hideUnusedCells();
    setGridLayoutGroup();
}

void Fill::addRow() {
    if (numRows >= maxRows) return;
    ++numRows;
    hideUnusedCells();
    setGridLayoutGroup();
}

void Fill::addChoice() {
    amountChoices = std::min(amountChoices + 1, maxChoices);
    hideUnusedCells();
}

void Fill::removeChoice() {
    amountChoices = std::max(amountChoices - 1, 1);
    hideUnusedCells();
}

// Moves a card one way, and does nothing when the source is empty or the target is taken. A card
// that leaves a grid cell takes its gem's lit state along, which is dropped if the target lies
// outside the grid. An index beyond the last slot throws.
void Fill::swapItems(int oldIndex, int newIndex) {
    SlotData& from = *slots.at(oldIndex);
    SlotData& to = *slots.at(newIndex);
    if (!from.itemInSlot || to.itemInSlot) return;

    to.hold(from.take());
    if (oldIndex < getNumCells()) {
        activateGemAtSlot(newIndex, gemSlots[oldIndex]->isLit());
        activateGemAtSlot(oldIndex, false);
    }
    checkGemAtSlots();
}

void Fill::checkGemAtSlots() {
    for (int cell = 0; cell < getNumCells(); ++cell) enableGemAtSlot(cell, bool(slots[cell]->itemInSlot));
}

void Fill::enableGemAtSlot(int index, bool on) {
    if (index < getNumCells()) gemSlots.at(index)->enableGem(on);
}

// Backpack and hand indexes are ignored, so swapItems can pass its target without checking where
// it lies.
void Fill::activateGemAtSlot(int index, bool on) {
    if (index < getNumCells()) gemSlots.at(index)->activateGem(on);
}

} // namespace vell
