/*
 * Estimates what a board will achieve, in points of damage. A Sweep walks the grid once in reading
 * order, pays mana for each card and lets modifiers change what other cells yield. valueOf joins
 * two sweeps that share one store of mana, and bestPlace, bestSwap and valueWith try out
 * arrangements by calling it again and again. They work on copies of the board, so the caller's
 * stays as it was.
 */
#include "bot/forecast.h"

#include "combat/player.h"
#include "run/player_inventory.h"
#include "services/run_data.h"

namespace vell::bot {
namespace {

/// Less than this is not worth a drag.
constexpr float kSmallestGain = 0.5f;
// Taken off for each point of mana spent, so that of two equal boards the cheaper one wins.
constexpr float kValueOfMana = 0.2f;
// Damage that comes a sweep later counts for less.
constexpr float kWeightOfSecondSweep = 0.7f;
// As multiples of the hero's power.
constexpr float kValueOfDebuff = 0.5f;
// With a power of 20, a buff of two status effects is worth 2 * 0.6 * 20 = 24 points.
constexpr float kValueOfBuff = 0.6f;
constexpr float kValueOfAbility = 0.6f;
constexpr float kValueOfSummon = 2.5f;
/// What is left of the value of a card that leaves the grid after its play.
constexpr float kShareWhenSpent = 0.6f;
/// Damage spread over several enemies kills later than damage aimed at one.
constexpr float kShareOfSideHits = 0.7f;

/// One pass over the grid.
class Sweep {
public:
    // Mana is held by reference, so the caller finds in it what the sweep has left over. Only grid
    // cells get gifts; the backpack is never visited and adds nothing.
    Sweep(const Forecast& forecast, const Board& board, float& mana)
        : forecast_(forecast), board_(board), mana_(mana), gifts_(forecast.cells()) {}

    float run() {
        float value = 0;
        for (int cell = 0; cell < forecast_.cells(); ++cell) {
            if (!board_[cell] || contains(forecast_.locked, cell)) continue;
            // Modifiers in earlier cells have raised `plays` by now, and each play pays its mana
            // anew.
            for (int play = 0; play < gifts_[cell].plays; ++play) value += playCard(cell);
        }
        return value + lateRepeats_;
    }

private:
    /// What modifiers have given to one cell, and what its play was worth.
    struct Gifts {
        int plays = 1;
        // Added to 1 as a factor: 0.5 makes a hit half as strong again.
        float bonus = 0;
        // The share of a hit that also strikes the other enemies.
        float sideHits = 0;
        // Kept for repeat(), which adds it again when a later modifier repeats this cell.
        float lastValue = 0;
    };

    float playCard(int cell) {
        const SkillTile& card = *board_[cell];
        const auto cost = static_cast<float>(card.manaCost);
        // A card that cannot be paid for is passed over without counting as played, and the sweep
        // goes on to cheaper ones.
        if (cost > mana_) return 0;
        mana_ -= cost;
        if (card.isModifier()) modify(card, cell);
        const bool isSpent = card.exhaustable || card.discardAfterPlay;
        const float value = (damageOf(card, cell) + effectsOf(card)) * (isSpent ? kShareWhenSpent : 1);
        // Counted after the damage is worked out, so a card profits only from those played before
        // it.
        ++played_;
        return gifts_[cell].lastValue = value - cost * kValueOfMana;
    }

    // With power 20, base damage 5, a factor of 1 and a bonus of 0.5, a hit is 25 * 1.5 = 37.5.
    // Two steps at 0.1 each raise it to 45.
    float damageOf(const SkillTile& card, int cell) const {
        if (!Forecast::hits(card)) return 0;
        const Gifts& gifts = gifts_[cell];
        const float power = card.physical ? forecast_.physicalPower : forecast_.magicalPower;
        float hit = (power + static_cast<float>(card.baseAtkDmg)) * card.atkDmgModPct * (1 + gifts.bonus);
        hit *= 1 + card.dmgModWithPosition * static_cast<float>(stepsOf(card, cell));
        hit *= 1 + card.dmgModWithTilesPlayed * static_cast<float>(played_);
        if (card.dmgMultiplerPerRnd) hit *= static_cast<float>(forecast_.turn);
        if (card.dmgFromTotalOfStatus) hit /= static_cast<float>(std::max(card.amtOfStatus, 1));
        // Against three enemies, a splash of 0.5 counts as 1 + 0.5 * 0.7 * 2 = 1.7 hits, and a
        // card cast on all as 2.4. Against a single enemy the factor is 1.
        const float sideHits = card.castOnEnemies ? 1 : std::min(1.0f, card.splashPct + gifts.sideHits);
        return hit * static_cast<float>(attacksOf(card, cell)) *
               (1 + sideHits * kShareOfSideHits * (forecast_.enemies - 1));
    }

    /// How many cells the card stands from its worst position.
    int stepsOf(const SkillTile& card, int cell) const {
        // In a grid of three columns, cell 5 is in column 2 of row 1: 2 steps for a card that
        // likes late positions, 0 for early, 1 for lower. The first flag that is set decides.
        const int column = cell % forecast_.columns;
        if (card.strongerWithLaterPosition) return column;
        if (card.strongerWithEarlyPosition) return forecast_.columns - 1 - column;
        return card.strongerWithLowerPosition ? cell / forecast_.columns : 0;
    }

    int attacksOf(const SkillTile& card, int cell) const {
        // Such a card does nothing as the first of the sweep, when no card has been played.
        if (card.instancesWithTilesPlayed) return played_;
        if (!card.instancesWithPosition) return card.numAttackTimes;
        return std::max(1, stepsOf(card, cell) + (card.strongerWithEarlyPosition ? 1 : 0));
    }

    float effectsOf(const SkillTile& card) {
        const auto healing = static_cast<float>(card.baseHealingAmt);
        // baseHealingAmt is mana for these cards and so is not counted as healing below. This
        // comes before the return for modifiers, which can restore mana too.
        if (card.restoresMana) mana_ = std::min(mana_ + healing, forecast_.manaMax);
        if (card.isModifier()) return 0;
        const float worth =
            static_cast<float>(card.statusEffectsList.size()) * (card.buff ? kValueOfBuff : kValueOfDebuff) +
            static_cast<float>(card.abilities.size()) * kValueOfAbility +
            (card.summonsCreature ? kValueOfSummon : 0);
        // Healing counts only as far as health is missing: 12 points with 5 missing are worth 5.
        return worth * std::max(forecast_.physicalPower, forecast_.magicalPower) +
               (card.restoresMana ? 0 : std::min(healing, forecast_.missingHp));
    }

    // Gifts to a row, a column or everything reach each card that matches, while a gift to a
    // single card ends the search at the first that fits. A bonus for a cell already passed has no
    // effect, since its damage has been added up.
    void modify(const SkillTile& modifier, int at) {
        const int columns = forecast_.columns;
        for (int cell = 0; cell < forecast_.cells(); ++cell) {
            const SkillTile* card = board_[cell];
            if (!card || cell == at) continue;
            const bool sameRow = cell / columns == at / columns;
            const bool sameColumn = cell % columns == at % columns;
            const bool isLater = cell > at;
            if ((modifier.repeatRow && sameRow) || (modifier.repeatCol && sameColumn) || modifier.everything)
                repeat(cell, isLater);
            if ((modifier.entireRow && sameRow) || (modifier.allBelow && sameColumn))
                gifts_[cell].bonus += modifier.addDmgModPct;
            // Chance is left out: the first card that is no modifier stands in for the random one,
            // even if it has been passed.
            if (modifier.random && !card->isModifier()) return repeat(cell, isLater);
            const bool fits = (modifier.findPhysical && card->physical) ||
                              (modifier.findMagical && card->magical) || (modifier.findBuff && card->buff);
            // From cell 1 of a three-column grid, `anyBelow` looks at cells 4 and 7, while `next`
            // takes the first fitting card after cell 1.
            if (isLater && fits && (modifier.next || (modifier.anyBelow && sameColumn)))
                return give(modifier, cell);
        }
    }

    // A card still to come gets one more play and pays when its turn arrives. One already passed
    // is paid for now and adds its last value again, provided the mana is there.
    void repeat(int cell, bool isLater) {
        if (board_[cell]->cannotBeDuped) return;
        if (isLater) {
            ++gifts_[cell].plays;
        } else if (const auto cost = static_cast<float>(board_[cell]->manaCost); cost <= mana_) {
            mana_ -= cost;
            lateRepeats_ += gifts_[cell].lastValue;
        }
    }

    void give(const SkillTile& modifier, int cell) {
        constexpr float kBonusOfOtherGifts = 0.35f;
        Gifts& gifts = gifts_[cell];
        // Doubles where repeat() adds one: two such gifts make four plays.
        if (modifier.repeatTile && !board_[cell]->cannotBeDuped) gifts.plays *= 2;
        gifts.bonus += modifier.addDmgModPct * (modifier.consume ? shareWhenConsumed(*board_[cell]) : 1);
        gifts.sideHits += modifier.splits ? 1 : modifier.splashPct;
        // Gifts without a figure of their own share one flat bonus, however many the modifier
        // brings.
        if (modifier.upgradesTile || modifier.pure || !modifier.abilities.empty() ||
            !modifier.statusEffectGiven.empty())
            gifts.bonus += kBonusOfOtherGifts;
    }

    /// A consumed attacker is missing from every later hand of the fight: the last one is not worth a
    /// bigger blow now, for a deck that can no longer hurt anyone cannot win.
    float shareWhenConsumed(const SkillTile& card) const {
        const float share = kShareWhenSpent / 2;
        const int attackers = forecast_.attackers;
        // Zero attackers means that the number is unknown, so nothing is held back; this also
        // keeps the division below valid.
        if (attackers == 0 || !Forecast::hits(card)) return share;
        // With four attackers left the share is 0.3 * 3 / 4 = 0.225; with only one it is 0.
        return share * static_cast<float>(attackers - 1) / static_cast<float>(attackers);
    }

    const Forecast& forecast_;
    const Board& board_;
    float& mana_;
    std::vector<Gifts> gifts_;
    // Includes modifiers and repeated plays, but not late repeats.
    int played_ = 0;
    /// The value of further plays of cards that the sweep had passed already.
    float lateRepeats_ = 0;
};

} // namespace

bool Forecast::hits(const SkillTile& card) {
    return card.castOnEnemy || card.castOnEnemies || card.castOnRandomEnemy;
}

Forecast Forecast::forHero() {
    const Player& hero = *RunData::playerInv->hero();
    const int intelligence = hero.getUnitTotalStat(statType::intelligence);
    // Half the range on top of the base gives the average blow: 10 with a range of 6 counts as 13.
    const int weapon = hero.gearDmg + hero.gearDmgRange / 2;
    Forecast forecast;
    forecast.physicalPower = static_cast<float>(hero.getUnitTotalStat(statType::strength) + weapon);
    forecast.magicalPower = static_cast<float>(intelligence + weapon);
    forecast.mana = forecast.manaMax = static_cast<float>(hero.playerManaMax);
    forecast.manaRegen = static_cast<float>(intelligence + hero.baseManaRegen);
    forecast.missingHp = static_cast<float>(hero.playerHpMax - hero.playersHp);
    return forecast;
}

float Forecast::valueOf(const Board& board) const {
    float left = mana;
    const float first = Sweep(*this, board, left).run();
    // With 4 mana left, 3 regained and a maximum of 6, the second sweep starts with 6.
    left = std::min(left + manaRegen, manaMax);
    return first + kWeightOfSecondSweep * Sweep(*this, board, left).run();
}

std::optional<Forecast::Swap> Forecast::bestSwap(Board board) const {
    std::optional<Swap> best;
    float toBeat = valueOf(board) + kSmallestGain;
    // `a` stays on the grid while `b` also covers the backpack: an exchange within the backpack
    // would change no value.
    for (int a = 0; a < cells(); ++a) {
        for (int b = a + 1; b < countOf(board); ++b) {
            // Equal entries are two empty places or the same card definition, and swapping them
            // changes nothing.
            if (board[a] == board[b] || contains(locked, a) || contains(locked, b)) continue;
            std::swap(board[a], board[b]);
            const float value = valueOf(board);
            std::swap(board[a], board[b]);
            if (value <= toBeat) continue;
            toBeat = value;
            // The two differ, so if `a` is empty the card is at `b`, and the swap is turned round
            // to start from it.
            best = board[a] ? Swap{a, b} : Swap{b, a};
        }
    }
    return best;
}

int Forecast::bestPlace(Board board, const SkillTile* card) const {
    int best = -1;
    // Starts at the lowest float so that a place is found even when every value is negative. On a
    // tie the earlier place stays, which puts the grid before the backpack.
    float toBeat = std::numeric_limits<float>::lowest();
    for (int place = 0; place < countOf(board); ++place) {
        if (board[place]) continue;
        board[place] = card;
        if (const float value = valueOf(board); value > toBeat) {
            toBeat = value;
            best = place;
        }
        board[place] = nullptr;
    }
    return best;
}

float Forecast::valueWith(Board board, const SkillTile* card) const {
    // On a full board the card is left out and only the order is improved. The loop below ends
    // because each swap must gain more than kSmallestGain; it takes the best single swap each
    // time, so it may miss an order that needs two at once.
    if (const int place = bestPlace(board, card); place >= 0) board[place] = card;
    while (const std::optional<Swap> swap = bestSwap(board)) std::swap(board[swap->from], board[swap->to]);
    return valueOf(board);
}

} // namespace vell::bot
