/*
 * Tries the rules for dragging cards between hand, grid, backpack and the throw-away zone, with
 * real mouse movement. Grid cells, backpack and hand share one numbering, so cardAt and drag take
 * any of them, with hand places counted from kHand. A placement from the hand stays open to undo
 * until the attack starts the sweep, and several tests rest on that difference.
 */
#include "tiles/deck.h"
#include "tiles/table_test.h"
#include "tiles/throw_items.h"

namespace vell::test {
namespace {

using DropRules = TableTest;

TEST_F(DropRules, RefuseWithoutChangingAnything) {
    begin({.deck = {attack(1), attack(1)}});
    lay({attack(1), attack(1)});
    cardAt(1)->lockedTimer = 1;

    // In turn: onto an occupied cell, to another place in the hand, from the grid back into the
    // hand, onto a locked card, moving a locked card, and onto its own place.
    const std::vector<std::pair<int, int>> drags{{kHand, 0}, {kHand, kHand + 2}, {0, kHand + 2}, {0, 1},
                                                 {1, 2},     {kHand, kHand}};
    for (const auto& [from, to] : drags) {
        SCOPED_TRACE(fmt::format("from {} to {}", from, to));
        const Ref<Item> card = cardAt(from);
        const Ref<Item> occupant = cardAt(to);
        fight().drag(card, to);
        EXPECT_EQ(cardAt(from), card);
        EXPECT_EQ(cardAt(to), occupant);
        EXPECT_EQ(card->object()->parent(), Fight::slot(from)->object());
        EXPECT_EQ(RunData::deck->choicesMade, 0);
    }
}

// Once placed, a card may still be moved, and here it swaps with the one in the backpack. Undo
// returns it to its place in the hand, but the swapped card stays on cell 4.
TEST_F(DropRules, AllowOnePlacementWhichUndoTakesBackFromWhereverItWent) {
    begin({.deck = {attack(1), attack(1)}});
    const Ref<Item> old = Fight::put(attack(1), kBackpack);
    const Ref<Item> card = cardAt(kHand + 1);

    fight().drag(card, 4);
    EXPECT_FALSE(Game::canReach(cardAt(kHand)));
    fight().drag(card, kBackpack);
    EXPECT_EQ(cardAt(4), old);

    game().click("Undo");
    EXPECT_EQ(cardAt(kHand + 1), card);
    EXPECT_EQ(cardAt(4), old);
    EXPECT_FALSE(cardAt(kBackpack));
    EXPECT_TRUE(Game::canReach(card));
    EXPECT_FALSE(Game::isShown("Undo"));
}

// Two placements but one commitment: copies made at placement would leave four in the discard pile
// instead of two.
TEST_F(DropRules, MakeCopiesOnlyOfACardThatIsCommitted) {
    SkillTile* breeder = attack(1, {.whenChosen = true, .addCopyToDiscard = true, .amtCopies = 2});
    begin({.deck = {breeder, breeder}});
    fight().drag(cardAt(kHand), 0);
    game().click("Undo");
    fight().drag(cardAt(kHand + 1), 0);
    fight().attack();
    EXPECT_EQ(party().cardDiscardPile->childCount(), 2);
}

TEST_F(DropRules, LetOnlyCardsOfEarlierTurnsBeThrownAway) {
    begin({.deck = {attack(1)}});
    const Ref<Item> old = Fight::put(attack(1), 0);
    fight().drag(cardAt(kHand), 1);
    const Vec2 zone = Game::centerOf(RunData::throwItems);
    // The card placed this turn goes first, while the zone is still offered. After a card has been
    // thrown the zone is hidden, so the opposite order would prove nothing.
    for (const int cell : {1, 0}) game().dragBetween(Game::centerOf(cardAt(cell)), zone);

    EXPECT_TRUE(cardAt(1));
    EXPECT_FALSE(cardAt(0));
    EXPECT_EQ(old->object()->parent(), party().cardExhaustPile);
    EXPECT_FALSE(Game::isShown("ThrowAway"));
}

TEST_F(DropRules, HoldCardsStillDuringTheSweepAndReturnOneLockedInMidDrag) {
    begin();
    const Ref<Item> card = Fight::put(attack(1), 8);
    fight().attack();
    fight().drag(card, 0);
    EXPECT_EQ(cardAt(8), card);

    fight().waitForTurn();
    // The drag is split into its steps so that the lock can fall between press and release.
    game().hover(card);
    game().press();
    game().moveTo(Game::centerOf(Fight::slot(0)));
    card->lockedTimer = 3;
    game().release();
    EXPECT_EQ(card->object()->parent(), Fight::slot(8)->object());
    EXPECT_TRUE(Game::canReach(card));
}

// The shapes are 16:9, 4:3 and 21:9, as a layout that fits one may push slots off another or cover
// them. The count of 24 is asserted first, so that the loop cannot pass on a table that failed to
// grow.
TEST_F(DropRules, ReachEverySlotOfTheFullestTable) {
    for (const Vec2i screen : {Vec2i{1280, 720}, Vec2i{1024, 768}, Vec2i{2520, 1080}}) {
        begin({.hero = playerClass::wizard}, {.screen = screen});
        for (int growth = 0; growth < 3; ++growth) {
            RunData::fill->addCol();
            RunData::fill->addChoice();
        }
        game().step();
        ASSERT_EQ(RunData::fill->slots.size(), 15u + 4 + 5);
        for (const Ref<SlotData> slot : RunData::fill->slots) EXPECT_TRUE(Game::canReach(slot)) << slot->id;
    }
}

} // namespace
} // namespace vell::test
