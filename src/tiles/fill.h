#pragma once

#include "services/prelude.h"
#include "tiles/slot_data.h"

#include <span>

namespace vell {

class ExecutableSkillTile;
class GridGem;
struct SkillTile;

/// The sizes with which every fight starts, and how far they can grow.
struct GridSettings {
    int _numRows = 0;
    int _numColumns = 0;
    int _maxRows = 0;
    int _maxColumns = 0;
    int _amountChoices = 0;
    int _maxChoices = 0;

    void read(Fields& fields);
};

/// The slots of a fight and the geometry of its combo grid.
///
/// `slots` lists the grid's cells in reading order (the shown ones first), then the backpack, then the hand.
/// Rows and columns count from 1 here, indexes from 0.
class Fill : public Component {
public:
    using Slots = std::span<const Ref<SlotData>>;

    // Set by the scene.
    GridSettings settings;
    /// The parents of the slots. Each has a `Layout`, the grid's a `GridLayout`.
    Ref<Object> inventory;
    Ref<Object> backpack;
    Ref<Object> handPanel;
    /// Where a card lies while it is dragged, over all slots.
    Ref<Object> dragLayer;
    const Prefab* slot = nullptr;
    const Prefab* backpackSlot = nullptr;
    /// A grid cell: a slot with a `GridGem` in it.
    const Prefab* gridSlot = nullptr;

    std::vector<Ref<SlotData>> slots;
    /// One for each grid cell.
    std::vector<Ref<GridGem>> gemSlots;
    int numRows = 0;
    int numColumns = 0;
    int maxRows = 0;
    int maxColumns = 0;
    int backpackSize = 0;
    /// The size of the hand.
    int amountChoices = 0;
    int maxChoices = 0;

    void onRegister() override;
    void onStart() override;

    int getNumCells() const { return maxRows * maxColumns; }
    int numShownCells() const { return numRows * numColumns; }
    int firstHandSlot() const { return getNumCells() + backpackSize; }
    bool isHandSlot(int index) const { return index >= firstHandSlot(); }
    int getStartCellofRow(int row) const { return (row - 1) * numColumns; }
    int getEndCellofRow(int row) const { return row * numColumns - 1; }
    /// 0 outside the shown grid.
    int getColOfIndex(int index) const;
    /// The first row reads 0, the others 2, 3 and so on; beyond the grid it is the last row.
    int getRowOfIndex(int index) const;

    Slots gridSlots() const { return Slots(slots).first(numShownCells()); }
    Slots rowSlots(int row) const { return Slots(slots).subspan(getStartCellofRow(row), numColumns); }
    /// The grid and the backpack.
    Slots placedSlots() const { return Slots(slots).first(firstHandSlot()); }
    /// The shown ones.
    Slots handSlots() const { return Slots(slots).subspan(firstHandSlot(), amountChoices); }

    /// The card in a cell of the grid; null for an empty cell and for any other index.
    Ref<ExecutableSkillTile> cardInCell(int index) const;
    static int countCards(Slots among);
    int getAmtOccupiedSpaces() const { return countCards(gridSlots()); }
    bool checkAnyOccupiedCells() const { return countCards(placedSlots()) > 0; }

    // The searches of the modifiers. Each gives null when it finds nothing.
    Ref<ExecutableSkillTile> getNextOccupiedSpace(int index, bool isPhysical, bool isMagical,
                                                  bool anyType) const;
    Ref<ExecutableSkillTile> getNextOccupiedSpaceBelow(int index, bool isPhysical, bool isMagical,
                                                       bool anyType) const;
    Ref<ExecutableSkillTile> getNextBuffSpace(int index) const;
    Ref<ExecutableSkillTile> getRandomSpace(const SkillTile* tileToExclude) const;

    // Each does nothing at its limit.
    /// Every card keeps its row and column, so those below the first row change their index.
    void addCol();
    void addRow();
    void addChoice();
    void removeChoice();

    /// Moves a card to another slot, unless that is taken.
    void swapItems(int oldIndex, int newIndex);

    /// Shows the gems of the cells that hold a card, and hides the others.
    void checkGemAtSlots();
    /// An index outside the grid is ignored.
    void enableGemAtSlot(int index, bool on);
    void activateGemAtSlot(int index, bool on);

private:
    void FillInvWithSlots();
    void addSlots(const Prefab& prefab, Ref<Object> parent, std::string_view name, int count);
    void hideUnusedCells();
    void setGridLayoutGroup();
};

} // namespace vell
