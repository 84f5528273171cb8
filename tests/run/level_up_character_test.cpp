/*
 * Checks that a stat allocator moves only the points of its own opening, and that wisdom reaches
 * the allies' hit points. Each test prepares the party before open(), then presses the raise and
 * lower buttons and compares.
 */
#include "scenes/theme/stat_allocator.h"
#include "support/run_test.h"

namespace vell::test {
namespace {

class StatAllocation : public RunTest {
protected:
    Ref<LevelUpCharacter> open() {
        const Ref<Object> window = theme::canvas("Window", theme::order::kRewards);
        // The window stays inactive until the allocator is inside, so the allocator is switched on
        // with its parts in place.
        window->setActive(false);
        const Ref<LevelUpCharacter> allocator = addStatAllocator(window);
        window->setActive(true);
        game().step();
        return allocator;
    }
};

TEST_F(StatAllocation, OnlyTheThreePointsOfThisOpeningMove) {
    Player& hero = *inventory().hero();
    hero._intLvUpStat = 2;
    const Ref<LevelUpCharacter> allocator = open();
    for (const int refused : {-3, 0, 5, -5}) allocator->incrStat(refused);
    EXPECT_EQ(allocator->statsToSpend, 3);

    // Four presses meet three points, so the fourth must do nothing. On the way down, it would
    // otherwise cut the 2 earned earlier to 1.
    for (int press = 0; press < 4; ++press) game().click("RaiseIntelligence");
    EXPECT_EQ(allocator->intTxt->text, "10");
    EXPECT_TRUE(allocator->ptsRemaining->text.ends_with(": <color=#00FF04>0</color>"));
    for (int press = 0; press < 4; ++press) game().click("LowerIntelligence");
    EXPECT_EQ(hero._intLvUpStat, 2);
    EXPECT_EQ(allocator->statsToSpend, 3);
}

TEST_F(StatAllocation, WisdomMovesTheAlliesHitPointsAndTheirMaximum) {
    const Ref<Player> ally = joinAlly();
    ally->setBonusHPFromPlayer(inventory().hero()->getUnitTotalStat(statType::wisdom));
    open();
    const Vec2i before{ally->playersHp, ally->playerHpMax};
    game().click("RaiseWisdom");
    EXPECT_EQ(Vec2i(ally->playersHp, ally->playerHpMax), before + 15);
    game().click("LowerWisdom");
    EXPECT_EQ(Vec2i(ally->playersHp, ally->playerHpMax), before);
}

} // namespace
} // namespace vell::test
