/*
 * Checks the bar that stays on top of every scene: gold, party widgets, artifacts, the buttons
 * that open windows, and the curtain drawn between scenes. Its windows share a count kept by the
 * map's click detector, so each opening has to be matched by one closing. Several tests call the
 * bar's methods directly to repeat a request before the first has finished. Others click by name
 * or ask whether a button can be reached, which also tells what lies on top.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "run/top_bar_unit.h"
#include "run/top_bar_unit_info_holder.h"
#include "services/keys.h"
#include "support/run_test.h"
#include "tiles/card_view.h"

namespace vell::test {
namespace {

class TopBarTest : public RunTest {
protected:
    // Places count from zero with the hero first; at() throws for a place that has no widget.
    static TopBarUnit& widget(int place) { return *topBar().unitsInfoHolder->topBarUnits.at(place); }
    static float curtain() { return topBar().sceneTransition->get<CanvasGroup>()->alpha; }
};

TEST_F(TopBarTest, ARunOpensWithItsGoldWhichHasNoFloor) {
    EXPECT_EQ(topBar().playerLvTxt->text, translated(18, langugeType::MISC) + " 1");
    EXPECT_EQ(topBar().playerGoldTxt->text, "300");
    topBar().gainPlayerGold(30);
    // This call takes gold away: 300 + 30 - 350 = -20. The total may go below zero and is shown
    // with its sign.
    topBar().updatePlayerGold(350);
    EXPECT_EQ(topBar().playerGold, -20);
    EXPECT_EQ(topBar().playerGoldTxt->text, "-20");
}

TEST_F(TopBarTest, WidgetsFollowThePartyAndShowFullPastTheLastLevel) {
    const Ref<Player> hero = inventory().hero();
    // The widget shows 200, the entry at index 2, as the hero's goal. At level 2 the table has no
    // further entry, and the bar is drawn full instead of reading past the end.
    hero->expToNextLv = {0, 0, 200};
    hero->playerExp = 50;
    hero->playersHp = 150;
    joinAlly()->_playerClass = playerClass::wizard;
    topBar().unitsInfoHolder->updateBars();

    EXPECT_EQ(widget(0).icon->sprite, hero->unit->sprite);
    EXPECT_EQ(widget(0).barText->text, "150/300");
    EXPECT_EQ(widget(0).hpBar->value(), 0.5f);
    EXPECT_EQ(widget(0).playerExpSliderTxt->text, "50/200");
    EXPECT_EQ(widget(0).playerExpSlider->value(), 0.25f);
    EXPECT_EQ(widget(1).icon->sprite, topBar().playerIconSprites[TopBar::kWizardAllyIcon]);
    EXPECT_TRUE(Game::isShown("PartyWidget1"));
    EXPECT_FALSE(Game::isShown("PartyWidget2"));

    hero->playerLv = 2;
    topBar().unitsInfoHolder->updateBars();
    EXPECT_EQ(widget(0).playerExpSlider->value(), 1);
}

TEST_F(TopBarTest, EveryArtifactInTheGameCanBeHoveredBesideAFullParty) {
    // Three allies and the hero make the widest row of widgets, which leaves the artifacts the
    // least room.
    for (int ally = 0; ally < 3; ++ally) joinAlly();
    topBar().viewUnitBars(true);
    for (Artifact* artifact : Artifact::loadFolder(Artifact::kFindableFolder)) {
        // The bar is rebuilt after every artifact. The child count below must equal the list, so a
        // rebuild may not leave old entries behind.
        inventory().getArtifactList().push_back(artifact);
        topBar().createArtifactBar();
    }
    game().step();
    ASSERT_EQ(topBar().artifactParent->childCount(), countOf(inventory().getArtifactList()));
    const Ref<Object> firstWidget = widget(0).object();
    // The left edge of the hero's widget in screen coordinates. No artifact's right edge may pass
    // it, or the two would overlap.
    const float partyLeft = localToScreen(firstWidget, firstWidget->rect().min()).x;
    for (const Ref<Object> entry : topBar().artifactParent->children()) {
        EXPECT_TRUE(Game::canReach(entry));
        EXPECT_LE(localToScreen(entry, entry->rect().max()).x, partyLeft);
    }
}

TEST_F(TopBarTest, UnspentPointsMarkTheSkillTreeButton) {
    EXPECT_FALSE(Game::isShown("SkillPointsAvailable"));
    preferences().setInt(pref::kSkillTreePoints, 1);
    topBar().showTopBar(true);
    topBar().disableAllButSkillTree(true);
    EXPECT_TRUE(Game::isShown("SkillPointsAvailable"));
    EXPECT_FALSE(Game::isShown("OpenInventory") || Game::isShown("OpenCards"));
}

TEST_F(TopBarTest, SettingsAndLegendBalanceTheMapsWindowCount) {
    // Opened and closed once before the map's counter is set up, so the settings have to work
    // without it.
    game().click("OpenSettings");
    game().click("CloseSettings");

    const Ref<GridClickDetector> map = countMapWindows();
    map->setWindowOpen(true);
    topBar().openLegend();
    topBar().openSettings();
    topBar().openSettings();
    // The repeated openSettings() does not raise the count a second time. Each close then takes
    // one off, down to 0; a leftover count would leave the map believing a window is open.
    EXPECT_EQ(map->windowsOpen, 2);
    game().click("CloseSettings");
    EXPECT_EQ(map->windowsOpen, 1);
    game().click("CloseLegend");
    EXPECT_EQ(map->windowsOpen, 0);
}

TEST_F(TopBarTest, TheTenthPressOfResetClearsPreferencesButNotSavedLists) {
    preferences().setInt(pref::kMageLocked, 1);
    saveData().save(save::kUnlockedFindableCards, {3});
    game().click("OpenSettings");
    // Nine presses must change nothing; only the tenth clears.
    for (int press = 0; press < 9; ++press) game().click("ResetAllData");
    EXPECT_EQ(preferences().getInt(pref::kMageLocked), 1);

    game().click("ResetAllData");
    EXPECT_EQ(preferences().getInt(pref::kMageLocked), 0);
    // Unlocked lists are stored apart from the preferences and survive the reset.
    EXPECT_EQ(saveData().load(save::kUnlockedFindableCards), std::vector{3});
    EXPECT_TRUE(topBar().clearConfirm->isShown());
}

TEST_F(TopBarTest, TheTransitionCoversInTimeAndStaysUntilTheNextSceneEndsIt) {
    // Ending a transition that never began must not flash the curtain.
    topBar().endSceneTransition();
    game().step();
    EXPECT_EQ(curtain(), 0) << "nothing had covered the screen";

    topBar().startSceneTransition();
    game().wait(TopBar::kTransitionTime);
    EXPECT_EQ(curtain(), 1);
    game().wait(2);
    // Fully drawn, the curtain also keeps clicks from the buttons beneath, and time alone does not
    // lift it.
    EXPECT_FALSE(Game::canReach("OpenSettings"));

    topBar().endSceneTransition();
    game().wait(1);
    EXPECT_EQ(curtain(), 0);
    EXPECT_TRUE(Game::canReach("OpenSettings"));
}

TEST_F(TopBarTest, TwoQuickPressesLoadAMissingSceneOnce) {
    int builds = 0;
    // Replaces the scene with a builder that only counts. The second press comes before any step,
    // so it has to notice that a load is already asked for.
    scenes().define("CardViewer", [&builds] { ++builds; });
    topBar().openCardView();
    topBar().openCardView();
    game().step(2);
    EXPECT_EQ(builds, 1);
}

TEST_F(TopBarTest, TheWindowAskedForLastLiesOnTop) {
    game().load("SkillTree");
    const Ref<GridClickDetector> map = countMapWindows();
    // Pressing the button of a window that is open but covered raises it, as in the fourth and
    // fifth rows. Pressing it when the window is already on top closes it, so the last row
    // uncovers the cards again.
    const struct {
        const char* pressed;
        const char* onTop;
    } presses[] = {
        {"OpenCards", "CloseCards"}, {"OpenInventory", "CloseInventory"}, {"OpenSkillTree", "CloseSkillTree"},
        {"OpenCards", "CloseCards"}, {"OpenInventory", "CloseInventory"}, {"OpenInventory", "CloseCards"},
    };
    for (const auto& [pressed, onTop] : presses) {
        game().click(pressed);
        game().step(3);
        EXPECT_TRUE(Game::canReach(onTop)) << "after " << pressed;
    }
    EXPECT_FALSE(RunData::skillTreeInventoryOpen);
    game().click("CloseCards");
    // Everything opened along the way has been counted out again.
    EXPECT_EQ(map->windowsOpen, 0);
}

TEST_F(TopBarTest, ACardServiceWaitsForTheViewerToLoad) {
    inventory().createCardGiveToPlayer(0, false, false, false);
    // Asked for before the viewer's scene exists. The request must be kept until the scene has
    // loaded and then reach the viewer intact.
    topBar().debugCardUpgrade();
    game().waitForScene("CardViewer");
    game().step();
    EXPECT_EQ(RunData::cardView->numUpgrades, 2);
    EXPECT_TRUE(Game::shows("250"));
}

} // namespace
} // namespace vell::test
