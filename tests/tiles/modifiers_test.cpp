/*
 * Lays modifier cards and attacks into a 3 x 3 grid, sweeps it, and compares what the enemy loses,
 * hit by hit, with an expected list. A test first calls begin, which launches a new fight, then
 * places its cards by cell number in reading order, and only then sweeps. Effects that a hit does
 * not show are read from the cards' status lists, the hero's mana and the pile in which a card
 * ends.
 */
#include "combat/ability_on_cast.h"
#include "tiles/table_test.h"

namespace vell::test {
namespace {

using ::testing::ElementsAre;
using Modifiers = TableTest;

TEST_F(Modifiers, ReachTheirCards) {
    struct Case {
        const char* name;
        std::vector<SkillTile*> grid;
        std::vector<int> hits;
    };
    SkillTile* echo = modifier({.next = true, .repeatTile = true});
    SkillTile* row = modifier({.repeatRow = true});
    // The percentage is a share that is added to the damage, so 1 doubles a hit: 1 becomes 2 and
    // 10 becomes 20.
    SkillTile* pierce = modifier({.pure = true, .addDmgModPct = 1, .next = true});
    SkillTile* upgradable = attack(10);
    upgradable->skillUpgrade = attack(15);
    constexpr std::nullptr_t _ = nullptr;

    // Cells 0 to 2 are the top row and 3 to 5 the next. In the first case the top row plays 1 and
    // 2, is repeated as 2 and 1, and then the sweep goes on to the 3 below. Two echoes multiply,
    // giving 2 x 2 = 4 plays, while two row repeaters add one play each, giving 3.
    const std::vector<Case> cases{
        {"a row is swept again", {attack(1), row, attack(2), attack(3)}, {1, 2, 2, 1, 3}},
        {"two repeaters spare each other", {row, row, attack(1)}, {1, 1, 1}},
        {"next doubles", {echo, echo, attack(1)}, {1, 1, 1, 1}},
        {"random adds one", {echo, attack(1), modifier({.random = true, .repeatTile = true})}, {1, 1, 1}},
        {"only cards of its kind", {echo, attack(1, {.physical = true}), attack(2)}, {1, 2, 2}},
        {"past a card that cannot be duped",
         {echo, attack(1, {.cannotBeDuped = true}), attack(2)},
         {1, 2, 2}},
        {"past other modifiers",
         {modifier({.next = true, .exceptNext = true, .repeatTile = true}), attack(1, {.next = true}),
          attack(2)},
         {1, 2, 2}},
        {"no kind, no card", {makeSkill({.tile = true, .next = true, .repeatTile = true}), attack(1)}, {1}},
        {"below",
         {modifier({.anyBelow = true, .repeatTile = true}), attack(1), _, _, _, _, attack(2)},
         {1, 2, 2}},
        {"below, then on in reading order",
         {modifier({.anyBelow = true, .repeatTile = true}), _, attack(1), attack(2, {.cannotBeDuped = true})},
         {1, 1, 2}},
        {"everything",
         {attack(1), modifier({.everything = true, .cannotBeDuped = true}), _, attack(2)},
         {1, 1, 2, 2}},
        {"a row's damage",
         {modifier({.addDmgModPct = 0.5f, .entireRow = true}), attack(10), _, attack(10)},
         {15, 10}},
        {"a column's damage",
         {attack(10), _, _, modifier({.addDmgModPct = 0.5f, .allBelow = true}), attack(10), _, attack(10)},
         {10, 10, 15}},
        {"a gift is given once", {pierce, pierce, attack(1), attack(10), attack(100)}, {2, 20, 100}},
        {"an upgrade wipes earlier gifts",
         {pierce, modifier({.next = true, .upgradesTile = true}), upgradable},
         {15}},
        {"once for each attack",
         {modifier({.numAttackTimes = 2, .addDmgModPct = 1, .next = true}), attack(10)},
         {30}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The tiles are shared between cases, but each case gets a fight of its own, so no card
        // laid for one is still in the grid for the next.
        begin({}, {.framesPerSecond = 20});
        lay(each.grid);
        EXPECT_EQ(sweep(), each.hits);
    }
}

// The card in cell 3 already has the ability, so the ability goes to cell 5. The status is still
// left on the card that was passed over, three times within this one sweep.
TEST_F(Modifiers, LeaveGiftsOnAConflictingCardAtEachVisit) {
    AbilityOnCastDefinition ability{.castChance = -1};
    StatusEffect status;
    begin();
    Fight::put(modifier({.abilities = {&ability}, .next = true, .statusEffectGiven = {&status}}), 0);
    const Ref<Item> conflicting = Fight::put(makeSkill({.magical = true, .abilities = {&ability}}), 3);
    const Ref<Item> fitting = Fight::put(makeSkill({.magical = true}), 5);
    fight().sweep();

    EXPECT_EQ(conflicting->execSkill->statusEffectsList.size(), 3u);
    EXPECT_THAT(fitting->execSkill->statusEffectsList, ElementsAre(&status));
    EXPECT_THAT(fitting->execSkill->abilities, ElementsAre(&ability));
}

TEST_F(Modifiers, LastForOneSweepButAnUpgradeForTheFight) {
    SkillTile* upgradable = attack(10);
    upgradable->skillUpgrade = attack(15);
    begin();
    lay({modifier({.next = true, .upgradesTile = true, .exhaustable = true}),
         modifier({.addDmgModPct = 1, .next = true, .exhaustable = true}), upgradable});
    // The upgrade turns 10 into 15 and the second modifier doubles that to 30. In the next sweep
    // the doubling is gone and the upgraded 15 remains.
    EXPECT_THAT(sweep(), ElementsAre(30));
    fight().waitForTurn();
    EXPECT_THAT(sweep(), ElementsAre(15));
}

TEST_F(Modifiers, CheapenAndConsumeTheCardBelow) {
    begin();
    Fight::put(modifier({.manaCostReducPct = 0.5f, .anyBelow = true, .consume = true}), 0);
    const Ref<Item> card = Fight::put(attack(1, {.manaCost = 15}), 3);
    const int mana = Fight::hero()->playersMana;
    fight().sweep();

    // Half of 15 is 7.5, of which the hero pays 7.
    EXPECT_EQ(Fight::hero()->playersMana, mana - 7);
    EXPECT_EQ(card->object()->parent(), party().cardExhaustPile);
}

} // namespace
} // namespace vell::test
