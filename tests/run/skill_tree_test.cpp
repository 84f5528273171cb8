/*
 * Checks the skill tree as opened from the top bar over the hero select. Clicking a node selects
 * it, and investing moves a point from the stored balance into that node and its branch's saved
 * list. A node that is full opens the ones after it. Balance and lists are written before the tree
 * is opened, so each test decides what the tree loads.
 */
#include "run/menu_test.h"
#include "run/skill_link.h"
#include "run/skill_node_holder.h"
#include "run/skill_tree_controller.h"

namespace vell::test {
namespace {

class SkillTree : public MenuTest {
protected:
    // The balance is stored before the scenes load, so the tree finds it there when it sets itself
    // up.
    void openTree(int points) {
        preferences().setInt(pref::kSkillTreePoints, points);
        openHeroSelect();
        RunData::topBar->viewSkillTree();
        game().step();
    }

    static MasterSkillTree& tree() { return *RunData::skillTreeReference->masterNode; }
    static SkillNodeHolder& node(std::string_view name) { return *shown<SkillNodeHolder>(name); }
};

TEST_F(SkillTree, AFullNodeOpensItsNextNodes) {
    openTree(1);
    // The node before it is still empty, so no invest button is offered and nothing is saved.
    game().click("intelligence2");
    EXPECT_FALSE(Game::isShown("InvestPoint"));
    EXPECT_TRUE(Game::shows("You have not completed the previous talent."));
    EXPECT_TRUE(saveData().load(save::kPtsInIntSkillNodes).empty());

    game().click("intelligence0");
    game().click("InvestPoint");
    game().step();
    EXPECT_FALSE(Game::isShown("InvestPoint"));
    EXPECT_EQ(node("intelligence0").upgradeAmt->text, "1/ 1");
    EXPECT_EQ(node("intelligence0").lineRenderer2->startColor, node("intelligence0").c3);
    EXPECT_EQ(saveData().load(save::kPtsInIntSkillNodes).at(0), 1);
    EXPECT_FALSE(RunData::topBar->skillTreePointsAvailableFx->activeSelf());
    // Filling node 0 opens nodes 1 and 2, as the later click on 2 shows, but not node 3, which
    // lies further on.
    EXPECT_TRUE(node("intelligence1").allowUpgrade);
    EXPECT_FALSE(node("intelligence3").allowUpgrade);

    game().click("intelligence0");
    EXPECT_TRUE(Game::shows("This talent cannot be upgraded further."));
    game().click("intelligence2");
    // The button is offered because the node is open, but no point is left: the press brings a
    // message and the node stays at 0.
    game().click("InvestPoint");
    EXPECT_TRUE(toastSays(ErrorRow::NoSkillPoints));
    EXPECT_EQ(node("intelligence2").pointsInNode, 0);
}

// The 50 is cut to what the node can hold, the -4 counts as 0, and the balance of -7 becomes 0.
// The lists are shorter than their branches, and nodes without an entry start empty.
TEST_F(SkillTree, DamagedSavesArePaddedAndClamped) {
    saveData().save(save::kPtsInAtkSkillNodes, {50, -4});
    saveData().save(save::kPtsInIntSkillNodes, {1, 1});
    openTree(-7);
    EXPECT_EQ(tree().ptsToSpend, 0);
    EXPECT_EQ(node("attack0").pointsInNode, node("attack0").amtUpgradeTimes);
    EXPECT_TRUE(node("attack1").allowUpgrade);
    // The count adds up points, not nodes. The one beyond attack0's comes from the intelligence
    // list.
    EXPECT_EQ(tree().countNodesOfType(skillNodeType::pMaxHp), node("attack0").amtUpgradeTimes + 1);
}

TEST_F(SkillTree, APointEarnedWhileItIsLoadedIsNotLost) {
    openTree(1);
    game().click("attack0");
    // The stored balance rises from 1 to 2 behind the open tree. Investing must take one from
    // that, leaving 1; writing back the tree's own 1 - 1 would lose the new point.
    preferences().setInt(pref::kSkillTreePoints, 2);
    game().click("InvestPoint");
    EXPECT_EQ(preferences().getInt(pref::kSkillTreePoints), 1);
}

TEST_F(SkillTree, TooltipsComeBackHoweverTheViewGoes) {
    openTree(0);
    EXPECT_TRUE(RunData::skillTreeInventoryOpen);
    RunData::topBar->viewSkillTree();
    EXPECT_FALSE(Game::isShown("SkillTreeView"));
    EXPECT_FALSE(RunData::skillTreeInventoryOpen);

    RunData::topBar->viewSkillTree();
    // Leaves by a scene change instead of the button. The flag must be cleared on this way out
    // too.
    scenes().load("TitleScreen");
    game().step();
    EXPECT_FALSE(RunData::skillTreeInventoryOpen);
}

TEST_F(SkillTree, EveryNodeCanBeReachedAndGivesWhatItSays) {
    openTree(999);
    for (const auto category :
         {skillNodeCategory::attack, skillNodeCategory::intelligence, skillNodeCategory::leadership}) {
        for (const Ref<SkillNodeHolder> holder : tree().branch(category).holders) {
            SCOPED_TRACE(holder->node->skillNodeDesc);
            game().click(holder);
            while (tree().acceptUpgPtsBtn->activeSelf() && tree().ptsToSpend > 0) tree().investNode();
            EXPECT_TRUE(holder->isFull());
            const skillNodeType type = holder->node->nodeType;
            // Node types other than the first two are all expected to promise Wisdom.
            const char* promise = type == skillNodeType::pMaxHp      ? "+10 maximum health"
                                  : type == skillNodeType::manaRegen ? "+1 mana"
                                                                     : "+1 Wisdom";
            EXPECT_NE(tree().nodeWindowDesc->text.find(promise), std::string::npos);
        }
    }
}

} // namespace
} // namespace vell::test
