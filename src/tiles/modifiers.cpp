/*
 * Applies the combo rules of one playing card to the cards of the grid. Each call makes a
 * short-lived ModifierStep, which runs the rules in a fixed order: first those that look for a
 * single card, then those that cover a row, a column or the whole grid, and last the extra choice.
 * The wide rules gather their cards before they change any. Extra plays all pass through
 * setInstances, and the queue's sweep picks them up from there.
 */
#include "tiles/modifiers.h"

#include "combat/effects.h"
#include "combat/player.h"
#include "services/run_data.h"
#include "tiles/bezier_path.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/fill.h"
#include "tiles/item.h"
#include "tiles/queue.h"
#include "tiles/skill_tile.h"
#include "tiles/tile_generator.h"

namespace vell {
namespace {

using Card = ExecutableSkillTile;
using Cards = std::vector<Ref<Card>>;

template <class T>
void append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

class ModifierStep {
public:
    ModifierStep(Card& modifier, int slotID) : modifier_(modifier), slotID_(slotID) {}

    void run();

private:
    /// How a search for one card runs.
    enum class Search { ReadingOrder, Downwards };

    void modifyFirstThatFits(Search search);
    Ref<Card> findTarget(int start, Search search) const;
    bool transfer(Card& target, Search search);
    bool transferHitEffects(Card& target);
    void transferBonuses(Card& target, Search search);
    void modifyRandom();

    /// `sparing` names the flag of the cards that are left out, so that two such cards cannot feed each
    /// other.
    void repeat(const Cards& cards, bool SkillTraits::* sparing);
    void strengthen(const Cards& cards);

    Cards cardsIn(int first, int end, int step) const;
    Cards ownRow() const;
    Cards columnFrom(int first) const { return cardsIn(first, fill_.getNumCells(), fill_.numColumns); }

    void setInstances(Card& target, int instances);
    void flash(Vec3 offset = {}) const;
    void flyTo(const Card& target, float speed) const;

    Card& modifier_;
    int slotID_;
    Fill& fill_ = *RunData::fill;
};

void ModifierStep::run() {
    if (modifier_.tile) {
        if (modifier_.next) modifyFirstThatFits(Search::ReadingOrder);
        if (modifier_.anyBelow) modifyFirstThatFits(Search::Downwards);
        if (modifier_.random) modifyRandom();
    }
    if (modifier_.repeatRow) repeat(ownRow(), &SkillTraits::repeatRow);
    // getColOfIndex counts from 1, so one less is the column's top cell: with 4 columns, slot 6
    // lies in column 3 and the list runs 2, 6, 10.
    if (modifier_.repeatCol) repeat(columnFrom(fill_.getColOfIndex(slotID_) - 1), &SkillTraits::repeatCol);
    if (modifier_.everything) repeat(cardsIn(0, fill_.getNumCells(), 1), nullptr);
    // The column starts at the modifier's own cell, so a physical or magical modifier there is
    // strengthened too.
    if (modifier_.allBelow) strengthen(columnFrom(slotID_));
    if (modifier_.entireRow) strengthen(ownRow());
    if (modifier_.giveExtraChoice) fill_.addChoice();
}

/// After a conflict the search starts one cell later and always runs in reading order. So a conflicting card
/// further on is met several times, and each time keeps what it was given before the conflict.
void ModifierStep::modifyFirstThatFits(Search search) {
    for (int start = slotID_; const Ref<Card> target = findTarget(start, search); ++start) {
        if (transfer(*target, search)) {
            flash(Card::kChestOffset);
            flyTo(*target, BezierPath::kSlow);
            return;
        }
        // This also changes what transfer gives: after a failed downward search, the retry can
        // give an upgrade but no mana reduction.
        search = Search::ReadingOrder;
    }
}

Ref<Card> ModifierStep::findTarget(int start, Search search) const {
    const bool physical = modifier_.findPhysical;
    const bool magical = modifier_.findMagical;
    // A search for buffs alone ignores the direction. With buff and physical set but not magical,
    // anyType stays false and only the physical flag is passed on.
    if (modifier_.findBuff && !physical && !magical) return fill_.getNextBuffSpace(start);

    const bool anyType = modifier_.findBuff && physical && magical;
    return search == Search::Downwards ? fill_.getNextOccupiedSpaceBelow(start, physical, magical, anyType)
                                       : fill_.getNextOccupiedSpace(start, physical, magical, anyType);
}

/// False at the first conflict: a gift that the target has already, or cannot take.
bool ModifierStep::transfer(Card& target, Search search) {
    if (modifier_.exceptNext && (target.next || target.random)) return false;
    if (!transferHitEffects(target)) return false;

    if (modifier_.repeatTile) {
        if (target.cannotBeDuped) return false;
        // Doubles the plays, say from 3 to 6; a card with 0 gets one, since doubling would leave
        // it at 0.
        setInstances(target, std::max(target.instances * 2, 1));
    }
    if (modifier_.upgradesTile && search == Search::ReadingOrder) {
        if (target.isUpgraded || target.isTempUpgraded || !target.item()->skill->skillUpgrade) return false;
        target.isTempUpgraded = true;
        target.item()->enableUpgradeBorder();
        target.init();
    }
    if (modifier_.consume) {
        if (target.markedForConsumption) return false;
        target.exhaustable = target.markedForConsumption = true;
    }
    if (modifier_.pure) {
        if (target.pure) return false;
        target.pure = true;
    }
    transferBonuses(target, search);
    return true;
}

bool ModifierStep::transferHitEffects(Card& target) {
    if (modifier_.splashes) {
        if (target.splashes) return false;
        target.splashes = true;
        target.splashPct += modifier_.splashPct;
    }
    if (modifier_.splits) {
        if (target.splits) return false;
        target.splits = true;
        target.atkDmgModPct *= modifier_.atkDmgModPct;
    }
    // Added without a check for duplicates and before the abilities are compared, so a card
    // refused for its abilities keeps these effects.
    append(target.statusEffectsList, modifier_.statusEffectGiven);

    // One shared ability refuses the whole list: A and B offered to a card with B and C add
    // nothing, not even A. An empty list passes.
    if (std::ranges::find_first_of(target.abilities, modifier_.abilities) != target.abilities.end())
        return false;
    append(target.abilities, modifier_.abilities);
    return true;
}

void ModifierStep::transferBonuses(Card& target, Search search) {
    if (modifier_.addStatusTime > 0) target.addStatusTime = modifier_.addStatusTime;
    target.addDmgModPct += modifier_.addDmgModPct;

    // Reductions multiply: 0.5 on top of 0.5 gives 0.25. A target at 0 has none yet and takes the
    // factor as it is, because a product would stay 0.
    const float reduction = modifier_.manaCostReducPct;
    if (search == Search::Downwards && reduction > 0) {
        target.manaCostReducPct =
            target.manaCostReducPct > 0 ? target.manaCostReducPct * reduction : reduction;
    }
}

void ModifierStep::modifyRandom() {
    const Ref<Card> target = fill_.getRandomSpace(modifier_.skillReference);
    if (!target) return RunData::queue->pauseQueue(false);

    // Adds a single play, where transfer doubles them. A card that cannot be duped still gets the
    // flash and the flight.
    if (modifier_.repeatTile && !target->cannotBeDuped) setInstances(*target, target->instances + 1);
    flash(Card::kChestOffset);
    flyTo(*target, BezierPath::kFast);
}

void ModifierStep::repeat(const Cards& cards, bool SkillTraits::* sparing) {
    for (const Ref<Card> card : cards) {
        // The modifier carries the flag in sparing itself, so it is left out as well. With null,
        // only cannotBeDuped holds a card back.
        if (card->cannotBeDuped || (sparing && (*card).*sparing)) continue;
        logInfo("next tile is {}", card->skillName);
        setInstances(*card, card->instances + 1);
        flyTo(*card, BezierPath::kFast);
    }
    flash();
}

void ModifierStep::strengthen(const Cards& cards) {
    for (const Ref<Card> card : cards) {
        if (!card->physical && !card->magical) continue;
        card->addDmgModPct += modifier_.addDmgModPct;
        flyTo(*card, BezierPath::kFast);
    }
    flash();
}

Cards ModifierStep::cardsIn(int first, int end, int step) const {
    Cards cards;
    for (int cell = first; cell < end; cell += step) {
        if (const Ref<Card> card = fill_.cardInCell(cell)) cards.push_back(card);
    }
    return cards;
}

Cards ModifierStep::ownRow() const {
    // The queue counts rows from 0 and Fill from 1. With 4 columns, slot 6 gives row 2 and cells 4
    // to 7; the end cell is inclusive, so cardsIn needs one more.
    const int row = RunData::queue->getRowGivenIndex(modifier_.item()->slot) + 1;
    return cardsIn(fill_.getStartCellofRow(row), fill_.getEndCellofRow(row) + 1, 1);
}

void ModifierStep::setInstances(Card& target, int instances) {
    // The cap bounds what repeated doubling can reach. The sweep may have passed this card already
    // and will return for the new plays, so the card and its gem must look ready again.
    target.instances = std::min(instances, Card::kMostPlaysInSweep);
    target.setColorDim(false);
    fill_.activateGemAtSlot(target.item()->slot, true);
}

void ModifierStep::flash(Vec3 offset) const {
    if (modifier_.player) createVFX(modifier_.skillReference->hitFX, modifier_.player->position() + offset);
}

void ModifierStep::flyTo(const Card& target, float speed) const {
    RunData::tileGen->bezPath->tileToTileFx(modifier_.object(), target.object(), speed);
}

} // namespace

void applyModifiers(ExecutableSkillTile& modifier, int slotID) {
    ModifierStep(modifier, slotID).run();
}

} // namespace vell
