/*
 * Checks the panels that close a fight: a card reward enters the deck and counts as an open window
 * on the map until it is closed, and the level panel counts fights by being shown. The panels are
 * built by hand, hidden, so that only what the code under test opens becomes visible.
 */
#include "run/end_game_reward_creator.h"
#include "run/end_of_level_controller.h"
#include "scenes/theme/card_face.h"
#include "scenes/theme/widgets.h"
#include "support/run_test.h"
#include "tiles/skill_tile.h"

namespace vell::test {
namespace {

using EndPanels = RunTest;

Ref<Object> hiddenPane(Ref<Object> parent) {
    const Ref<Object> pane = Object::create("Pane", parent);
    pane->setActive(false);
    return pane;
}

TEST_F(EndPanels, ACardRewardJoinsTheDeckAndHoldsTheMapUntilClosed) {
    const Ref<GridClickDetector> map = countMapWindows();
    const Ref<Object> root = theme::canvas("Rewards", theme::order::kRewards);
    EndGameRewardCreator& window = *root->add<EndGameRewardCreator>();
    // The window's panes are filled through pointers to its fields, which must happen before the
    // window is used.
    for (Ref<Object>* pane : {&window.rewardWindow, &window.giveCardRwrd, &window.artifactRewardWindow,
                              &window.giveGenericWindow, &window.closeBtnCollectSingle})
        *pane = hiddenPane(root);
    const Ref<ShopSpellTile> face = addCardFace(window.giveCardRwrd, "Card");

    window.giveCard(Object::create("Row", root), 15);
    EXPECT_EQ(face->skillTile->ID, 15);
    EXPECT_FALSE(face->priceBtn->isShown());
    EXPECT_EQ(RunData::currentHeroSkillList, std::vector{15});
    EXPECT_EQ(map->windowsOpen, 1);
    window.closeRewardWindow();
    EXPECT_FALSE(face->object()->isShown());
    EXPECT_EQ(map->windowsOpen, 0);
}

TEST_F(EndPanels, TheLevelPanelCountsAFightEachTimeItIsShown) {
    const Ref<Object> panel = hiddenPane(nullptr);
    // The panel is still hidden when the controller is added, so the count starts with the first
    // showing. Shown, hidden and shown again makes two fights.
    panel->add<EndOfLevelController>()->endOfLvClips = {nullptr, nullptr};
    for (const bool shown : {true, false, true}) panel->setActive(shown);
    EXPECT_EQ(RunData::enemiesFought, 2);
}

} // namespace
} // namespace vell::test
