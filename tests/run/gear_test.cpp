/*
 * Rolls large batches of gear to check its type, rarity and numbers, then follows single pieces
 * through slots, drags, locks and a shop discount. Two fixture helpers do the rolling: one takes
 * finished shop gear from the generator, the other calls the generator's steps itself so that the
 * test picks the rarity. Rolls depend on shared state such as RunData::playerLv, which a test sets
 * before it rolls. The slot tests first fill the inventory with giveGear, whose placing decides
 * the slot numbers that the later checks rely on.
 */
#include "support/run_test.h"

#include <gmock/gmock.h>

#include <array>
#include <set>

namespace vell::test {
namespace {

using testing::ElementsAre;

class GearTest : public RunTest {
protected:
    static GearGenerator& generator() { return *RunData::gearGen; }

    /// Rolls `count` pieces, and shows each to `inspect` before destroying it.
    static void forEachRoll(gearType type, int count, const std::function<void(const Gear&)>& inspect) {
        for (int roll = 0; roll < count; ++roll) {
            const Ref<Object> gear = generator().generateShopGear(type);
            inspect(*gear->get<Gear>());
            gear->destroyNow();
        }
    }

    /// The same for the steps after the rarity's, at a rarity of the test's choosing.
    static void forEachRoll(gearType type, gearRarity rarity,
                            const std::function<void(const Gear&)>& inspect) {
        // The steps below are called one by one, so the level is copied here at each call; a test
        // may change RunData::playerLv between two calls.
        generator().playerLevel = RunData::playerLv;
        // Callers compare exact sets, so every possible value has to turn up. A value with a 5%
        // chance is missed by all 300 rolls about 2 times in 10 million.
        for (int roll = 0; roll < 300; ++roll) {
            generator().generatedGearObj = generator().gearTemplate->instantiate();
            generator().rollGearType(type, false);
            // Must come before the four rolls below, which are the ones meant to see the chosen
            // rarity.
            generator().rarity = rarity;
            generator().rollGearStats();
            generator().rollGearHpBonus();
            generator().rollGearBuffProc();
            generator().rollGearTileProc();
            inspect(*generator().generatedGearObj->get<Gear>());
            generator().generatedGearObj->destroyNow();
        }
    }

    /// Every value that `read` gave.
    template <class Read>
    static std::set<int> valuesOf(gearType type, gearRarity rarity, Read read) {
        std::set<int> values;
        // std::invoke accepts a pointer to a member such as &Gear::damage as well as a function.
        // The cast drops fractions, so 2.7 would count as 2, and the set sorts the values, which
        // ElementsAre needs.
        forEachRoll(type, rarity,
                    [&](const Gear& gear) { values.insert(static_cast<int>(std::invoke(read, gear))); });
        return values;
    }
};

// Each comparison adds 0 or 1: a strength bonus of 3 and a wisdom bonus of 1 give 2, whatever
// their size.
int attributeCount(const Gear& gear) {
    return (gear.strBonus > 0) + (gear.agilBonus > 0) + (gear.intBonus > 0) + (gear.wisBonus > 0);
}

// Repeated entries count once, so a list of 4, 4 and 7 gives 2.
template <class T>
int distinct(const std::vector<T>& list) {
    return countOf(std::set(list.begin(), list.end()));
}

TEST_F(GearTest, AnyGivesARealTypeAndEachRarityItsShare) {
    constexpr int kRolls = 2000;
    RunData::currentWorld = 1;
    std::array<float, 3> types{};
    std::array<float, 6> rarities{};
    forEachRoll(gearType::Any, kRolls, [&](const Gear& gear) {
        const int type = static_cast<int>(gear._gearType);
        const int rarity = static_cast<int>(gear._gearRarity);
        // Each roll adds 100 / 2000 = 0.05, so the totals are percentages. at() throws for a type
        // or rarity outside the arrays, which fails the test.
        types.at(type) += 100.0f / kRolls;
        rarities.at(rarity) += 100.0f / kRolls;
        // A failed ASSERT leaves only this lambda, so the remaining rolls still run.
        ASSERT_THAT(gear.gearSprite->name, testing::HasSubstr(std::array{"Helm", "Chest", "Wpn"}[type]));
        // Type and rarity raise the price equally: rarity 2 with type 1 costs 150 + 50 * 3 = 300.
        ASSERT_EQ(gear.gearPrice, 150 + 50 * (rarity + type));
    });
    // Over 2000 rolls a share near 30% has a standard deviation of about 1 point, so a tolerance
    // of 3 absorbs ordinary chance.
    EXPECT_THAT(types, testing::Pointwise(testing::FloatNear(3), {31, 30, 39}));
    EXPECT_THAT(rarities,
                testing::Pointwise(testing::FloatNear(2.5f), {45.0f, 30.0f, 15.0f, 7.0f, 2.5f, 0.5f}));
    // The last share, 0.5, is within 2.5 of zero, so the check above would accept none at all.
    // About 10 pieces are expected here.
    EXPECT_GT(rarities.back(), 0);
}

TEST_F(GearTest, RarityDecidesHowManyBonusesThereAre) {
    struct Case {
        gearRarity rarity;
        std::set<int> attributes, hitPoints, buffs, skills;
    };
    RunData::playerLv = 2;
    using enum gearRarity;
    for (const Case& expected : std::vector<Case>{
             {common, {1}, {0, 40}, {0, 1}, {0, 1}},
             {uncommon, {1}, {0, 60}, {1}, {0, 1}},
             {rare, {1, 2}, {0, 80}, {1, 2}, {0, 1}},
             {epic, {1, 2, 3}, {0, 100}, {2}, {1, 2}},
             {legendary, {1, 2, 3, 4}, {110}, {3}, {2}},
             {artifact, {1, 2, 3, 4}, {120}, {4}, {3}},
         }) {
        SCOPED_TRACE(enumName(expected.rarity));
        // Each call rolls 300 new pieces, so the four checks below look at separate batches. The
        // sets must match exactly: a missing value fails as much as an extra one.
        const auto seen = [&](auto read) { return valuesOf(gearType::Chest, expected.rarity, read); };
        EXPECT_EQ(seen(attributeCount), expected.attributes);
        EXPECT_EQ(seen(&Gear::hpBonus), expected.hitPoints);
        EXPECT_EQ(seen([](const Gear& gear) { return distinct(gear.equipmentBuffs); }), expected.buffs);
        EXPECT_EQ(seen([](const Gear& gear) { return distinct(gear.equipmentTiles); }), expected.skills);
    }
}

TEST_F(GearTest, LevelAndRarityBoundTheNumbers) {
    using enum gearRarity;
    using enum gearType;
    EXPECT_THAT(valuesOf(Weapon, common, &Gear::damage), ElementsAre(1));
    EXPECT_THAT(valuesOf(Helmet, common, &Gear::dmgResistance), ElementsAre(0));

    // The two checks above use the level that the fixture starts with; level 1 lifts a common
    // weapon's damage from 1 to 2.
    RunData::playerLv = 1;
    EXPECT_THAT(valuesOf(Weapon, common, &Gear::damage), ElementsAre(2));
    EXPECT_THAT(valuesOf(Weapon, rare, &Gear::damage), ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(valuesOf(Weapon, rare, &Gear::randomRange), ElementsAre(3, 4, 5, 6));
    EXPECT_THAT(valuesOf(Weapon, rare, &Gear::critChance), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(valuesOf(Weapon, epic, &Gear::critChance), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(valuesOf(Weapon, artifact, &Gear::hpBonus), ElementsAre(0));
    EXPECT_THAT(valuesOf(Weapon, artifact, &Gear::dmgResistance), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(valuesOf(Chest, artifact, &Gear::dmgResistance),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_THAT(valuesOf(Chest, uncommon, &Gear::statusResitChance), ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(GearTest, NewGearFillsEveryPlaceOfItsTypeAndThenGrowsTheStash) {
    // Helmet places lie three apart, at 0, 3, 6 and 9. The fifth helmet finds them full and goes
    // to 12, the first stash slot.
    for (const int slot : {0, 3, 6, 9, 12}) {
        const Ref<Gear> helmet = giveGear(gearType::Helmet);
        EXPECT_EQ(gearSlot(slot).GearInSlot, helmet);
    }
    // The emptied slot 12 is not filled again; the next helmet goes to 13.
    gearSlot(12).GearInSlot->object()->destroyNow();
    const Ref<Gear> helmet = giveGear(gearType::Helmet);
    EXPECT_EQ(gearSlot(13).GearInSlot, helmet);
}

TEST_F(GearTest, DropsMoveSwapOrSendTheGearBack) {
    joinAlly("Brann");
    const Ref<Gear> worn = giveGear(gearType::Chest);
    // With the worn chest in slot 1, these three take the remaining chest places, so the spare one
    // lands in stash slot 12.
    for (int place = 1; place < 4; ++place) giveGear(gearType::Chest);
    const Ref<Gear> spare = giveGear(gearType::Chest);
    spare->hpBonus = 500;
    const Ref<Gear> weapon = giveGear(gearType::Weapon);
    // Checks the slot's record, the parent in the scene and whether the piece can be reached,
    // since a drop has to keep all three in step.
    const auto sitsIn = [](Ref<Gear> gear, int slot) {
        return gearSlot(slot).GearInSlot == gear && gear->object()->parent() == gearSlot(slot).object() &&
               Game::canReach(gear);
    };
    game().click("OpenInventory");

    game().drag(worn, "HelmetSlot0");
    EXPECT_TRUE(sitsIn(worn, 1)) << "an empty slot of another type";
    game().drag(weapon, spare);
    EXPECT_TRUE(sitsIn(weapon, 2) && sitsIn(spare, 12)) << "gear of another type";
    game().drag(worn, "Stats");
    EXPECT_TRUE(sitsIn(worn, 1)) << "beside every slot";

    game().drag(worn, spare);
    EXPECT_TRUE(sitsIn(worn, 12) && sitsIn(spare, 1));
    // The 500 set above is far more than the other pieces need to give, so the total shows that
    // the hero now wears the spare chest.
    EXPECT_GE(inventory().hero()->bonusHpFromGear, 500);

    game().drag(weapon, "WeaponSlot1");
    EXPECT_TRUE(sitsIn(weapon, 5));
    EXPECT_FALSE(gearSlot(2).GearInSlot);
    // Dropping the weapon into the second member's slot also turns the stats to that member.
    EXPECT_EQ(inventory().playerStatsTitle->text, "Brann");

    // This piece sits in stash slot 12 by now, so destroying it frees the slot for the weapon.
    worn->object()->destroyNow();
    game().drag(weapon, "StashSlot0");
    EXPECT_TRUE(sitsIn(weapon, 12)) << "an empty stash slot takes anything";
}

TEST_F(GearTest, LockedGearNeitherMovesNorIsSwapped) {
    const Ref<Gear> locked = giveGear(gearType::Weapon);
    const Ref<Gear> loose = giveGear(gearType::Weapon);
    game().click("OpenInventory");
    locked->isMovable = false;
    // Both directions are tried: moving the locked piece away, and dropping a loose one on it.
    // Slots 2 and 5 must keep what they had.
    game().drag(locked, "WeaponSlot2");
    game().drag(loose, locked);
    EXPECT_EQ(gearSlot(2).GearInSlot, locked);
    EXPECT_EQ(gearSlot(5).GearInSlot, loose);
}

TEST_F(GearTest, TheDiscountRoundsUp) {
    gearSlot(0).setPrice(250);
    EXPECT_EQ(gearSlot(0).price, 250);
    giveArtifact(artifactType::dcrShopPrice10);
    // A tenth off 101 is 90.9, which becomes 91, while the exact results 225 and 135 must not be
    // pushed up by one.
    for (const auto& [full, discounted] : {std::pair{250, 225}, {150, 135}, {101, 91}}) {
        gearSlot(0).setPrice(full);
        EXPECT_EQ(gearSlot(0).price, discounted);
        EXPECT_EQ(gearSlot(0).priceTxt->text, std::to_string(discounted));
    }
}

} // namespace
} // namespace vell::test
