/*
 * Drives the card viewer through its modes: plain viewing, burning, upgrading and editing the
 * starting deck. The fixture deals a deck, opens the viewer from the top bar and waits for its
 * scene, after which a test activates a mode and clicks the price or deck buttons. Gold and owned
 * cards are read from the run's shared state, so the tests see what was really charged and
 * changed, not just what the window shows.
 */
#include "tiles/card_view.h"

#include "engine/storage/stores.h"
#include "run/choose_hero.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "services/scene_names.h"
#include "support/run_test.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/item.h"
#include "tiles/shop_spell_tile.h"
#include "tiles/skill_tile.h"
#include "worldmap/grid_click_detector.h"

namespace vell::test {
namespace {

class CardViewer : public RunTest {
protected:
    static std::vector<Ref<Item>>& owned() { return RunData::playerInv->playerCards; }
    static int& gold() { return RunData::topBar->playerGold; }

    // Cards are dealt before the viewer opens, because it builds its list from those owned at that
    // time. The view is valid only once the scene has loaded.
    void open(const std::vector<int>& deck) {
        for (const int id : deck) RunData::playerInv->createCardGiveToPlayer(id, false, false, false);
        RunData::topBar->openCardView();
        game().waitForScene(scene::kCardViewer);
        view = RunData::cardView;
    }

    Ref<Object> priceButton(int card) const { return view->listOfCards.at(card)->priceBtn; }
    bool canLeave() const {
        return view->closeWindowBtn->activeSelf() && RunData::topBar->openCardViewBtn->activeSelf();
    }

    Ref<CardView> view;
};

// The map's count of open windows has to return to 0 by either way of closing, the toggle or the
// button, or the map would go on refusing clicks.
TEST_F(CardViewer, TogglesAndCountsAsAWindowOverTheMap) {
    const Ref<GridClickDetector> map = countMapWindows();
    open({0});
    EXPECT_EQ(map->windowsOpen, 1);

    view->enableCardViewer();
    EXPECT_FALSE(view->cardGridMasterObj->activeSelf());
    EXPECT_EQ(map->windowsOpen, 0);

    view->enableCardViewer();
    game().step();
    game().click("CloseCards");
    EXPECT_FALSE(view->cardGridMasterObj->activeSelf());
    EXPECT_EQ(map->windowsOpen, 0);
}

// At 100 a card, 250 gold pays for two burns. The third click finds 50 left and brings up the
// error. All 40 cards have the same ID, so comparing the references proves that exactly the first
// and last copies went, and not others like them.
TEST_F(CardViewer, PaidBurnsTakeOneCopyEachWhileTheGoldLasts) {
    open(std::vector(40, 3));
    const std::vector<Ref<Item>> cards = owned();
    gold() = 250;
    view->activateBurnOption(99, 100);
    game().step();
    for (const int card : {39, 0, 1}) game().click(priceButton(card));

    EXPECT_EQ(gold(), 50);
    EXPECT_EQ(owned(), std::vector(cards.begin() + 1, cards.end() - 1));
    EXPECT_FALSE(cards.front() || cards.back());
    EXPECT_TRUE(Game::shows(translated(0, langugeType::ERROR)));
    EXPECT_TRUE(canLeave());
}

// A burn at price 0 must be used before the player can leave. Its one use then hides the price
// buttons of the remaining cards.
TEST_F(CardViewer, AFreeBurnBarsTheWayOutUntilItIsMade) {
    open({0, 1});
    view->activateBurnOption(1, 0);
    game().step();
    EXPECT_FALSE(view->closeWindowBtn->activeSelf() || RunData::topBar->openCardViewBtn->activeSelf());

    game().click(priceButton(0));
    EXPECT_TRUE(canLeave());
    EXPECT_FALSE(priceButton(1)->activeSelf());
}

// With nothing to burn, barring the way out would trap the player in the window.
TEST_F(CardViewer, AFreeBurnWithoutCardsCanBeLeft) {
    open({});
    view->activateBurnOption(1, 0);
    EXPECT_TRUE(canLeave());
}

TEST_F(CardViewer, AnUpgradeIsShownFirstAndPaidOnAcceptance) {
    SkillTile withoutUpgrade;
    open({0, 1, 2});
    // The list was built when the viewer opened, so it has to be generated again to take in the
    // changed skill. A card without an upgrade offers no price button.
    owned()[2]->skill = &withoutUpgrade;
    view->generateViewCards();
    gold() = 300;
    view->activateUpgradeOption(99, 200);
    game().step();
    EXPECT_FALSE(priceButton(2)->activeSelf());

    // Choosing a card opens a preview and costs nothing, so cancelling leaves 300. Accepting takes
    // 200 and leaves 100.
    game().click(priceButton(0));
    EXPECT_EQ(view->afterUpgradeCardHolder->getInChildren<ShopSpellTile>()->skillTile,
              owned()[0]->skill->skillUpgrade);
    game().click("CancelUpgrade");
    EXPECT_EQ(gold(), 300);

    game().click(priceButton(0));
    game().click("AcceptUpgrade");
    EXPECT_TRUE(owned()[0]->execSkill->isUpgraded);
    EXPECT_TRUE(view->listOfCards[0]->upgradedCardBorder->activeSelf());
    EXPECT_FALSE(priceButton(0)->activeSelf());

    // With 100 left, the second upgrade at 200 is refused: the gold stays, the card stays as it
    // was and the window remains open.
    game().click(priceButton(1));
    game().click("AcceptUpgrade");
    EXPECT_FALSE(owned()[1]->execSkill->isUpgraded);
    EXPECT_TRUE(view->upgradeWindow->activeSelf());
    EXPECT_EQ(gold(), 100);
}

TEST_F(CardViewer, AcceptingTheUpgradeOfACardNoLongerOwnedChargesNothing) {
    open({0, 1});
    gold() = 300;
    view->activateUpgradeOption(99, 200);
    game().step();
    // The viewer still lists the destroyed card first, while the other card has moved up to index
    // 0 among those owned. Going by index would upgrade and charge for the wrong one.
    owned().front()->object()->destroy();
    owned().erase(owned().begin());
    game().step();

    game().click(priceButton(0));
    EXPECT_TRUE(view->upgradeWindow->activeSelf());
    EXPECT_EQ(view->beforeUpgradeCardHolder->childCount(), 0);
    game().click("AcceptUpgrade");
    EXPECT_EQ(gold(), 300);
    EXPECT_FALSE(view->upgradeWindow->activeSelf() || owned().front()->execSkill->isUpgraded);
}

// The gain belongs to the owned copy's execSkill, not to the shared skill, so the face has to be
// given that copy's value of 6.
TEST_F(CardViewer, AnOwnedCardShowsWhatItsKillsHaveGained) {
    SkillTile reaper;
    reaper.givesAmtDmgPerKill = 2;
    open({0});
    owned()[0]->skill = &reaper;
    owned()[0]->execSkill->damageGainedFromKills = 6;
    view->generateViewCards();
    EXPECT_EQ(view->listOfCards[0]->otherInfo->text, "<color=#FF0000><b>Dmg Gain: +6</b></color>");
}

// The library is indexed by card ID. Card 0 is discovered but cannot be added while the deck holds
// five, and card 5 is neither discovered nor in the deck, so it is hidden. Removing card 1 takes
// one of its two copies, and card 0 goes to the end: {1, 1, 2, 3, 4} becomes {1, 2, 3, 4, 0},
// stored under the class's own key.
TEST_F(CardViewer, TheStartingDeckIsEditedAmongDiscoveredCardsAndSaved) {
    RunData::playersClass = playerClass::wizard;
    RunData::currentHeroSkillList = {1, 1, 2, 3, 4};
    RunData::UnlockedDeckEditSkills = {0, 2};
    RunData::topBar->openCardChooser();
    game().waitForScene(scene::kCardViewer);
    game().step(2);
    const std::vector<Ref<ShopSpellTile>> library = RunData::cardView->libraryOfCards;
    EXPECT_FALSE(library[0]->addToDeckBtn->activeSelf());
    EXPECT_FALSE(library[5]->object()->activeSelf());

    game().click(library[1]->removeFromDeckBtn);
    game().click(library[0]->addToDeckBtn);
    EXPECT_EQ(saveData().load("StartingDeckEditwizard"), (std::vector{1, 2, 3, 4, 0}));

    // A card that was locked is whole again once it has been discovered.
    RunData::UnlockedDeckEditSkills.push_back(5);
    RunData::cardView->activateCardChooser();
    EXPECT_TRUE(Game::shows(translated(5, langugeType::CARDTITLE)));
}

// An emptied deck is replaced by warriorStartDeck at once. Card 1 can then be removed because it
// is in that deck, and card 0 cannot be added because five cards fill it.
TEST_F(CardViewer, RemovingTheLastCardShowsTheDesignersDeckThatTakesItsPlace) {
    const Ref<Object> page = Object::create("HeroPage");
    page->setActive(false);
    RunData::heroChooser = page->add<ChooseHero>();
    RunData::heroChooser->listOfSkills = loadPlayerSkills();
    RunData::heroChooser->warriorStartDeck = {1, 2, 3, 4, 5};
    RunData::heroChooser->selHeroDeckPreview = page;
    RunData::currentHeroSkillList = RunData::UnlockedDeckEditSkills = {0};
    open({});
    view->activateCardChooser();

    view->libraryOfCards[0]->removeFromDeck();
    EXPECT_TRUE(view->libraryOfCards[1]->removeFromDeckBtn->isShown());
    EXPECT_FALSE(view->libraryOfCards[0]->addToDeckBtn->isShown());
}

} // namespace
} // namespace vell::test
