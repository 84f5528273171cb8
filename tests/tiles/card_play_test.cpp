/*
 * Plays cards in real fights and compares the damage of the hits, in the order they land, with
 * worked-out values. A test begins a fight, lays cards on the numbered cells and sweeps over them,
 * and some then wait for the next turn to see what lasts. Tables of cases begin a new fight for
 * each row, so that no status, artifact or count of played cards carries over.
 */
#include "engine/ui/image.h"
#include "run/artifact.h"
#include "tiles/dash.h"
#include "tiles/table_test.h"

#include <optional>

namespace vell::test {
namespace {

using ::testing::ElementsAre;
using CardPlay = TableTest;

// The grid starts three cells wide, so cells 0, 1 and 2 are the columns of the first row, and 2, 3
// and 7 lie in rows one to three. With 0.5 a step, a hit of 10 becomes 15 one step on and 20 two
// steps on. The count of cards played includes the card itself, so the first card already deals
// 15. A multiplier by rounds is zero in the first turn, which leaves no hit.
TEST_F(CardPlay, ScalesWithItsPlaceAndTheCardsBeforeIt) {
    struct Case {
        const char* name;
        SkillTraits traits;
        std::vector<int> cells;
        std::vector<int> hits;
    };
    const std::vector<Case> cases{
        {"later", {.strongerWithLaterPosition = true, .dmgModWithPosition = 0.5f}, {0, 1, 2}, {10, 15, 20}},
        {"earlier", {.strongerWithEarlyPosition = true, .dmgModWithPosition = 0.5f}, {0, 1, 2}, {20, 15, 10}},
        {"lower", {.strongerWithLowerPosition = true, .dmgModWithPosition = 0.5f}, {2, 3, 7}, {10, 15, 20}},
        {"cards played", {.dmgModWithTilesPlayed = 0.5f}, {0, 8}, {15, 20}},
        {"attacks, later",
         {.strongerWithLaterPosition = true, .instancesWithPosition = true},
         {0, 2},
         {10, 10, 10}},
        {"attacks, earlier",
         {.strongerWithEarlyPosition = true, .instancesWithPosition = true},
         {1},
         {10, 10}},
        {"attacks, cards played", {.instancesWithTilesPlayed = true}, {0, 1}, {10, 10, 10}},
        {"the first turn counts as none", {.dmgMultiplerPerRnd = true}, {0}, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        begin({}, {.framesPerSecond = 20});
        for (const int cell : each.cells) Fight::put(attack(10, each.traits), cell);
        EXPECT_EQ(sweep(), each.hits);
    }
}

// The plain hit is 20 and one artifact is worn at a time, so any difference is its own doing: {8,
// 8} means two weaker hits in place of one. The artifact for allies leaves the hero's 20 alone.
TEST_F(CardPlay, GainsFromArtifacts) {
    const std::vector<std::pair<artifactType, std::vector<int>>> cases{
        {artifactType::dblAtksFor45PctDmg, {8, 8}}, {artifactType::useManaForAtkDmg, {22}},
        {artifactType::beserkersRing, {24}},        {artifactType::hauntedSkull, {30}},
        {artifactType::extraDmgAllies, {20}},       {artifactType::extraDmgAfterCardAmt, {23}},
    };
    SkillTile* blank = makeSkill({});
    for (const auto& [artifact, hits] : cases) {
        SCOPED_TRACE(enumName(artifact));
        begin({.artifacts = {artifact}}, {.framesPerSecond = 20});
        lay({attack(20), blank, blank, blank, blank});
        EXPECT_EQ(sweep(), hits);
    }
}

TEST_F(CardPlay, GrowsWithEachMagicHitAndDoublesOnlyTheHerosAttacks) {
    begin({.artifacts = {artifactType::dblAtksFor45PctDmg}}, {.framesPerSecond = 20});
    Fight::hero()->unit->listOfArtifacts.push_back(
        keep(Artifact{._startingArtifactType = startingArtifactType::extraMagicDmg}));
    // Hits of 10.5, 11 and 11.5 after the doubling has left the healing and the buff alone.
    lay({makeSkill({.baseHealingAmt = 1, .numAttackTimes = 1, .castOnSelf = true}),
         attack(10, {.buff = true, .numAttackTimes = 3})});
    // Halves round up, so 10.5 lands as 11 and 11.5 as 12. Three hits rather than six show that
    // the buff was not doubled.
    EXPECT_THAT(sweep(), ElementsAre(11, 11, 12));
    EXPECT_EQ(cardAt(0)->execSkill->numAttackTimes, 1);
}

// Might adds half, and the two stacks of burn add 3 each: 10 * 1.5 + 2 * 3 = 21. The second card
// asks for three statuses and does not hit, while the third asks for two and deals 30 * 1.5 = 45.
TEST_F(CardPlay, CountsTheStatusesOfCasterAndTarget) {
    StatusEffect burn{.isDebuff = true, .statusName = "Burn", .status = statusType::burn};
    StatusEffect might{.statusName = "Might", .status = statusType::PhyMagAtkUp, .pctStatus = 50};
    begin();
    Fight::hero()->addStatusEffect(&might, 5, 0, 0);
    for (int stack = 0; stack < 2; ++stack) Fight::enemy()->addStatusEffect(&burn, 5, 0, 0);
    lay({attack(10,
                {.dmgFromAmountOfStatus = true, .dmgPerStatus = 3, .statusTakeDmgFrom = {statusType::burn}}),
         attack(20, {.dmgFromTotalOfStatus = true, .amtOfStatus = 3}),
         attack(30, {.dmgFromTotalOfStatus = true, .amtOfStatus = 2})});
    EXPECT_THAT(sweep(), ElementsAre(21, 45));
}

// With three enemies alive, an attack of 1 costs every one of them 3, so each falls from 100 to
// 97.
TEST_F(CardPlay, SplitsEachHitOverAllEnemies) {
    begin({.enemies = {makeEnemy(100), makeEnemy(100), makeEnemy(100)}});
    lay({attack(1, {.castOnEnemies = true, .splits = true})});
    fight().sweep();
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Fight::enemy(slot)->playersHp, 97);
}

// The first card spends all the mana, so the second cannot be paid and is passed over without
// ending the sweep. The third restores 5, exactly the price of the last, which shows that a cost
// equal to the mana left is allowed.
TEST_F(CardPlay, NeedsMana) {
    begin();
    const int mana = Fight::hero()->playersMana;
    lay({attack(1, {.manaCost = mana}), attack(2, {.manaCost = 1}),
         makeSkill({.baseHealingAmt = 5, .castOnSelf = true, .restoresMana = true}),
         attack(3, {.manaCost = 5})});
    EXPECT_THAT(sweep(), ElementsAre(1, 3));
}

TEST_F(CardPlay, WaitsOutALockOfThreeAndAConfusionOfTwo) {
    begin();
    const Ref<Item> card = Fight::put(attack(1), 0);
    fight().sweep();
    // Both are set after a sweep, so the first wait already counts one turn down. The confused
    // picture is gone by turn 2, and the lock alone keeps the card from playing then; it plays in
    // turn 3.
    card->lockedTimer = 3;
    card->beginCardConfuse();
    for (const int turn : {1, 2, 3}) {
        fight().waitForTurn();
        EXPECT_EQ(card->imageHolder->sprite == card->confusedImg, turn == 1);
        EXPECT_EQ(sweep().empty(), turn < 3);
    }
}

// A fourth column renumbers the cells as row * 4 + column, so the cards on 1, 3, 5 and 8 end up on
// 1, 4, 6 and 10. The sweep must go on behind the widener's new place, playing no card twice and
// missing none. The widener itself leaves for the exhaust pile.
TEST_F(CardPlay, FollowsItsCardWhenItWidensTheGrid) {
    begin();
    const Ref<Item> widener = Fight::put(attack(2, {.exhaustable = true, .expandRow = true}), 4);
    lay({nullptr, attack(1), nullptr, attack(5), nullptr, attack(3), nullptr, nullptr, attack(4)});
    EXPECT_THAT(sweep(), ElementsAre(1, 5, 2, 3, 4));

    EXPECT_EQ(RunData::fill->numColumns, 4);
    EXPECT_EQ(widener->object()->parent(), party().cardExhaustPile);
    for (int cell = 0; cell < 12; ++cell)
        EXPECT_EQ(bool(cardAt(cell)), contains(std::array{1, 4, 6, 10}, cell));
}

// At a chance of 100 the card would repeat without end, so the number of hits is exactly the cap
// on plays in a sweep.
TEST_F(CardPlay, IsRepeatedByChanceButNotForEver) {
    StatusEffect certain{.statusName = "Echo", .status = statusType::chanceTwicePlayCard, .pctStatus = 100};
    begin({}, {.framesPerSecond = 10});
    Fight::hero()->addStatusEffect(&certain, 5, 0, 0);
    lay({attack(1)});
    EXPECT_EQ(countOf(sweep()), ExecutableSkillTile::kMostPlaysInSweep);
}

// Nine bolts at 2 mana cost 18, and each extra hit of 10 costs 1 more. The extra hit comes by
// chance, so up to 40 turns are played, and the sums are checked in turns without one too. Mana is
// refilled every turn so that a shortage cannot spoil the count.
TEST_F(CardPlay, NowAndThenAddsAHalfHitAtHalfTheCostWithTheArtifact) {
    begin({.artifacts = {artifactType::pctToMgcAtkTwice}}, {.framesPerSecond = 10});
    SkillTile* bolt = attack(20, {.manaCost = 2});
    lay(std::vector(9, bolt));
    constexpr int kMana = 1000;
    for (int turn = 0; turn < 40; ++turn) {
        Fight::hero()->playersMana = kMana;
        const std::vector<int> hits = sweep();
        const auto halves = std::ranges::count(hits, 10);
        ASSERT_EQ(std::ranges::count(hits, 20), 9);
        ASSERT_EQ(kMana - Fight::hero()->playersMana, 18 + halves);
        if (halves > 0) return;
        fight().waitForTurn();
    }
    FAIL() << "the artifact never fired";
}

// Hero and enemy hold the same summoning skill. After the sweep the hero's side counts two, and
// after the enemy's turn so does the other side. The single hit of 7 shows that the new ally adds
// none to this sweep.
TEST_F(CardPlay, SummonsToTheSideOfItsCaster) {
    SkillTile* call = makeSkill({.summonsCreature = true});
    begin({.enemies = {makeEnemy(kEndlessHealth, {call})},
           .beforeFight = [call] { call->summons = {resources().prefab("Units/spirit_wolf")}; }});
    lay({call, attack(7)});
    EXPECT_THAT(sweep(), ElementsAre(7));
    EXPECT_EQ(countOf(Fight::hero()->livingSide()), 2);
    fight().waitForTurn();
    EXPECT_EQ(countOf(Fight::hero()->livingOpponents()), 2);
}

// The enemy's evasion of 100 does not save it from the hero's card. The hero keeps full health
// with attributes of 100 and is hurt with 0.
TEST_F(CardPlay, OfAUnitCanMissWhereTheHeroCannot) {
    Unit* elusive = makeEnemy(kEndlessHealth, {attack(30)});
    elusive->body.traits.evasionChance = 100;
    for (const int agility : {0, 100}) {
        begin({.attributes = agility, .enemies = {elusive}});
        lay({attack(1)});
        fight().playTurn();
        EXPECT_LT(Fight::enemy()->playersHp, kEndlessHealth);
        EXPECT_EQ(Fight::hero()->playersHp == Fight::hero()->playerHpMax, agility == 100);
    }
}

// The hero's 5 health is the lowest in the fight, so a search over both sides would heal him
// instead of the enemy at 50.
TEST_F(CardPlay, OfAUnitHealsTheWeakestOfItsOwnSide) {
    SkillTile* mend = makeSkill({.baseHealingAmt = 10, .findLowestHp = true});
    begin({.enemies = {makeEnemy(100, {mend}), makeEnemy(100)}});
    Fight::enemy(1)->playersHp = 50;
    Fight::hero()->playersHp = 5;
    Fight::put(makeSkill({}), 0);
    fight().playTurn();
    EXPECT_EQ(Fight::enemy(1)->playersHp, 60);
    EXPECT_EQ(Fight::hero()->playersHp, 5);
}

TEST_F(CardPlay, BringsItsCasterHomeFromOverlappingDashes) {
    begin();
    const Vec3 home = Fight::hero()->position();
    // A dash lasts as long as its object. Optionals let the first end before the second, where
    // plain locals would end in reverse order. The caster stays beside the target until the last
    // dash ends, and then returns to where he stood before the first.
    std::optional<Dash> first(std::in_place, Fight::hero(), Fight::enemy());
    std::optional<Dash> second(std::in_place, Fight::hero(), Fight::enemy());
    first.reset();
    EXPECT_NEAR(Fight::hero()->position().x, Fight::enemy()->position().x - 1, 0.001);
    second.reset();
    EXPECT_NEAR(glm::distance(Fight::hero()->position(), home), 0, 0.001);
}

} // namespace
} // namespace vell::test
