#pragma once

#include "services/prelude.h"

#include <memory>

namespace vell {

/// Sweeps the combo grid row by row and plays each card it passes; then it hands the fight to the party.
///
/// The sweep is a position in a row, not a collision: a frame moves it no further than the next card that has
/// a play left, and it leaves no row behind in which one has. So neither the frame rate nor the game speed
/// changes which cards play. Plays, hits and abilities pause it, and a pause ends by itself once none of them
/// is under way. A sweep whose plays have made `kMostAttacksInSweep` attacks, or that has lasted
/// `kLongestSweep`, ends as if no enemy were left.
class Queue : public Component {
public:
    /// Kept by a play, a hit or an ability for as long as it is under way: as a local of its routine, or as a
    /// member that is reset when the work is done. However its keeper ends, the queue then knows.
    using Activity = std::shared_ptr<const void>;

    static constexpr int kNoRow = -1;
    /// Ends a sweep whose plays multiply into ever more attacks: some cards attack once for each card played,
    /// and a weapon's spell, itself a card played, may follow each hit. The busiest sweeps of ordinary play
    /// make some 300; this many take a minute at 1x one after another.
    static constexpr int kMostAttacksInSweep = 400;
    /// Game seconds after which a sweep ends in the same way. A play that attacks once takes about a second,
    /// so cards that keep playing again could spend the attacks over several minutes. The longest sweeps of
    /// ordinary play last about a minute.
    static constexpr double kLongestSweep = 120;

    /// Empty when there is no queue.
    [[nodiscard]] static Activity beginActivity();

    // Set by the scene.
    /// Gets one slider for each row, from 0 at the row's left edge to 1 at the right edge of its last card.
    Ref<Object> sliderHolder;
    const Prefab* sliderPrefab = nullptr;
    /// Cards a second.
    float speedMod = 1;
    /// The sound of the undo button.
    const Sound* playQueue = nullptr;

    std::vector<Ref<Slider>> sliderList;
    /// The sweep is running.
    bool canRun = false;
    bool queuePaused = false;
    /// Cards played in this sweep.
    int totTilesThisQueue = 0;
    /// Of the hero's plays in this sweep, weapon spells' included.
    int attacksThisQueue = 0;

    void onRegister() override;
    void onStart() override;
    void onUpdate() override;

    /// The run button. It refuses an empty first turn while there is a card to place, and warns once of an
    /// unused placement.
    void runQueue();
    /// The undo button: this turn's placements go back to the hand.
    void undoTilChoices();

    /// Only while the sweep runs. The last caller wins.
    void pauseQueue(bool pause);
    void addToTilesPlayedAmt() { ++totTilesThisQueue; }
    /// Always outside a sweep; within one, until its attacks or its time are spent.
    bool hasAttacksLeft() const;
    /// Counts one attack of a hero's play; false, and nothing counted, once the sweep has none left.
    bool spendAttack();
    /// Sends the sweep back over the card in that cell.
    void pullBack(int index);

    /// From 0; also 0 for an index outside the grid.
    int getRowGivenIndex(int index) const;
    /// The cell of the last card in a row counted from 1; `Item::kNoSlot` when the row is empty.
    int getRowLastOccupiedIndex(int row) const;
    /// `rowNum` counts from 0, here and in `checkRemainingInstances`.
    int getOccupiedTilesInRow(int rowNum) const;
    bool checkRemainingInstances(int rowNum) const;
    float countRowsOccupied() const;
    bool checkOccupiedInventory() const;
    /// Whether the sweep has a row left to cross, an enemy to cross it for and attacks to cross it with.
    bool checkSlidersRdy() const;
    /// The row being swept, from 0; `kNoRow` when none is.
    int sweptRow() const;
    /// Shows the slider of the row being swept, fitted to that row's cards, and hides the others.
    void updateLastOccupiedInex();

private:
    bool isAnythingUnderWay() const { return activity_.use_count() > 1; }

    bool mayStart();
    void resetInstances();
    void commitCards();
    Routine endQueue();
    void resetSliders();
    void restoreColors();
    void friendliesTurn();

    // queue_sweep.cpp
    /// In cells, up to and including the row's last card.
    float lengthOfRow(int row) const;
    void createSliders();
    void checkSliderUpdate();
    void updateSlider(int row);
    void showSweep(int row);

    struct RowSweep {
        /// In cells from the row's left edge.
        float position = 0;
        bool done = false;
    };

    std::vector<RowSweep> rows_;
    Activity activity_ = std::make_shared<int>();
    /// Game time at which the sweep began.
    double sweepStart_ = 0;
    bool moreCardsWarning_ = false;
};

} // namespace vell
