/*
 * Follows cards between the hand, the grid, the draw pile, the discard pile and the exhaust pile
 * over several turns. Fights start from small decks, so the expected size of a pile can be worked
 * out by hand from the number of cards dealt, placed and discarded. Some tests keep a reference to
 * one card and check which pile is its parent after a sweep, and the last ones check that a
 * finished fight gives the whole deck back.
 */
#include "engine/ui/canvas.h"
#include "tiles/collections.h"
#include "tiles/table_test.h"
#include "tiles/throw_items.h"
#include "tiles/tile_generator.h"

namespace vell::test {
namespace {

class Piles : public TableTest {
protected:
    // The cards share one tile, so a test that must tell them apart compares their objects.
    static std::vector<SkillTile*> deckOf(int cards) { return std::vector(cards, attack(1)); }

    // The draw pile's number comes first, then the discard pile's, as in "4/0".
    static std::string counters() {
        const TileGenerator& piles = *RunData::tileGen;
        return piles.drawPile->getInChildren<Text>()->text + "/" +
               piles.discardPile->getInChildren<Text>()->text;
    }
};

TEST(Shuffle, SortsByRandomKeysAndKeepsTiesInOrder) {
    constexpr int kCount = 12;
    // A second generator with the same seed foretells the keys that the shuffle will draw, one for
    // each position in turn.
    Random twin(7);
    std::vector<int> keys;
    for (int i = 0; i < kCount; ++i) keys.push_back(twin.range(0, kCount));
    std::vector<int> expected;
    // Collecting positions key by key amounts to a stable sort: keys 3, 1, 3 would give positions
    // 1, 0, 2. The loop ends at key 11, so the upper bound of range must be exclusive, or a
    // position would be lost here.
    for (int key = 0; key < kCount; ++key) {
        for (int position = 0; position < kCount; ++position) {
            if (keys[position] == key) expected.push_back(position);
        }
    }
    // Reseeding comes directly before the shuffle, so that no other draw can move its keys away
    // from the twin's.
    rng().reseed(7);
    EXPECT_EQ(shuffledPositions(kCount), expected);
}

// Of 7 cards, 3 are in hand and 4 in the pile. A turn places one and discards two, and the next
// hand takes 3 of the 4, hence "1/2". After another turn, the 1 left and the 4 discards make 5,
// and a hand of 3 leaves "2/0". The leftover card must be in that hand, which shows that the
// discards went beneath it.
TEST_F(Piles, CountTheirCardsAndTurnTheDiscardsUnderWhatIsLeft) {
    begin({.deck = deckOf(7)});
    EXPECT_EQ(counters(), "4/0");
    const Ref<Object> third = party().cardDrawPile->child(2);
    const Ref<Object> last = party().cardDrawPile->child(3);

    fight().playTurn();
    EXPECT_EQ(counters(), "1/2");
    EXPECT_EQ(Fight::hand().front()->object(), third);

    fight().playTurn();
    EXPECT_EQ(counters(), "2/0");
    EXPECT_EQ(Fight::hand().back()->object(), last);
}

TEST_F(Piles, DealOneCardMoreTwiceWithTheArtifact) {
    begin({.deck = deckOf(9), .artifacts = {artifactType::viewMoreTwoTurns}});
    // The 9 cards cover both larger hands, 4 + 4, before the discards are needed.
    for (const std::size_t cards : {4, 4, 3}) {
        EXPECT_EQ(Fight::hand().size(), cards);
        fight().playTurn();
    }
}

TEST_F(Piles, ExhaustADiscardingCardAtItsThirdPlay) {
    begin({.deck = {attack(1, {.discardAfterPlay = true})}});
    const Ref<Item> card = Fight::hand().at(0);
    // With a deck of one, the same card is dealt again each turn, so the reference taken at the
    // start stays good for all three plays.
    for (const int left : {3, 2, 1}) {
        EXPECT_EQ(card->discardCountTxt->text, std::to_string(left));
        fight().placeCards();
        fight().sweep();
        EXPECT_EQ(card->object()->parent(), left > 1 ? party().cardDiscardPile : party().cardExhaustPile);
        fight().waitForTurn();
    }
    EXPECT_TRUE(Fight::hand().empty());
}

TEST_F(Piles, LeaveSomeDiscardingCardsInTheGridWithTheArtifactButCountTheirPlay) {
    begin({.artifacts = {artifactType::keepersEye}}, {.framesPerSecond = 10});
    lay(std::vector(9, attack(1, {.discardAfterPlay = true})));
    fight().sweep();

    const int kept = RunData::fill->getAmtOccupiedSpaces();
    // Chance decides which cards stay, so the test only asks that some do and some do not.
    EXPECT_TRUE(kept > 0 && kept < 9) << kept;
    EXPECT_EQ(party().cardDiscardPile->childCount(), 9 - kept);
    for (int cell = 0; cell < 9; ++cell) {
        const Ref<Item> card = cardAt(cell);
        EXPECT_TRUE(!card || card->execSkill->maxNumTimesBeforeDiscard == 2);
    }
}

TEST_F(Piles, RefillTheChargesOfUpgradesToo) {
    SkillTile* upgrade = nullptr;
    begin({.beforeFight = [&] {
        // The tile is set inside the hook, so the pointer is null until begin has run.
        upgrade = loadPlayerSkills().front()->skillUpgrade = attack(1, {.maxCharges = 3});
    }});
    for (const int cell : {0, 1}) Fight::put(loadPlayerSkills().front(), cell)->execSkill->isUpgraded = true;
    fight().sweep();
    // Both cards draw on the one upgrade tile: 3 charges less two plays leave 1. The first card's
    // text was written after its own play, when 2 were left.
    EXPECT_EQ(upgrade->charges, 1);
    EXPECT_EQ(cardAt(0)->execSkill->chargeTxt->text, "2");
}

// The 5 cards of the deck and the 5 placed here make the 10 expected in the draw pile. Each of the
// placed ones leaves play by another way: discarded, exhausted, left in the grid, kept in the
// backpack or thrown away. The artifact's card in cell 0 is temporary and must be destroyed.
TEST_F(Piles, TakeEveryLastingCardBackAfterAVictory) {
    begin({.deck = deckOf(5), .artifacts = {artifactType::swordAtStart}, .enemies = {makeEnemy(500)}});
    const Ref<Item> temporary = cardAt(0);
    ASSERT_TRUE(temporary);
    Fight::put(attack(0, {.discardAfterPlay = true}), 1);
    Fight::put(attack(0, {.exhaustable = true}), 2);
    Fight::put(attack(500), 3)->execSkill->isTempUpgraded = true;
    const Ref<Item> hexed = Fight::put(attack(0), kBackpack);
    hexed->lockedTimer = hexed->confusedTimer = 9;
    const Vec2 zone = Game::centerOf(RunData::throwItems);
    game().dragBetween(Game::centerOf(Fight::put(attack(0), 4)), zone);

    fight().attack();
    game().waitUntil("the fight is won", Fight::isOver);

    EXPECT_FALSE(temporary);
    EXPECT_EQ(party().cardDrawPile->childCount(), 10);
    for (const Ref<Item> card : party().playerCards) {
        EXPECT_TRUE(card->object()->activeSelf() && card->sibling<CanvasGroup>()->catchesPointer);
        EXPECT_FALSE(card->isLocked() || card->confusedTimer > 0 || card->execSkill->isTempUpgraded);
    }
}

TEST_F(Piles, LastThroughAWholeFightOfRealCards) {
    game();
    const std::vector<SkillTile*> everyCard = loadPlayerSkills();
    startFight(game(), {.attributes = 20, .deck = everyCard, .enemies = {makeEnemy(1000), makeEnemy(1000)}});
    fight().playToTheEnd();
    // An equal count means that no card was lost and none was left over as a copy.
    EXPECT_EQ(party().cardDrawPile->childCount(), countOf(everyCard));
}

} // namespace
} // namespace vell::test
