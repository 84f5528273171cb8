/*
 * Plays the answers to random events and checks what the player has afterwards: cards, artifacts,
 * points, health, allies and gear. An answer opens the reward window, which lists its prizes as
 * rows; the tests claim these by clicking, or look at the list without claiming. Random prizes are
 * made certain by unlocking a single candidate or by rigging the roll.
 */
#include "run/findable_cards.h"
#include "run/reward_test.h"
#include "tiles/card_view.h"
#include "tiles/item.h"
#include "tiles/skill_tile.h"
#include "worldmap/random_event.h"

namespace vell::test {
namespace {

using ::testing::ElementsAre;
using enum eventType;

class EventOutcomeTest : public RewardTest {
protected:
    // The event's scene is loaded first, so that a test can see it go once the rewards are
    // claimed.
    void answer(eventType event, int number) {
        game().load("RandomEvent");
        inventory().activateRewardWindow(true, event, true, number);
    }

    void claimAll() {
        // The names are copied before any click, because claiming changes the list. An answer
        // without rewards has no row to close, so its window is left through CollectAll instead.
        const Names rewards = waitingRewards();
        for (const std::string& row : rewards) {
            click(row);
            click("CloseReward");
        }
        if (rewards.empty()) click("CollectAll");
        game().step(3);
    }

    // The sum is enough here, since the cases do not say which attribute gets the point.
    static int attributePoints() {
        return hero()._strLvUpStat + hero()._agiLvUpStat + hero()._intLvUpStat + hero()._wisLvUpStat;
    }

    static std::vector<int> deck() {
        std::vector<int> ids;
        for (const Ref<Item> card : inventory().playerCards) ids.push_back(card->skill->ID);
        return ids;
    }
};

TEST_F(EventOutcomeTest, EachAnswerGrantsItsRewardsAndLeadsBackToTheMap) {
    constexpr int kFound = 3;
    constexpr int kCurse = kCurseCard;
    const artifactType found = Artifact::loadFolder(Artifact::kFindableFolder).at(kFound)->_artifactType;
    const struct {
        eventType event;
        int answer;
        std::vector<int> cards;
        std::vector<artifactType> artifacts;
        int points;
    } cases[] = {
        {alienStatue, 1, {kCurse}, {}, 1},
        {floatOrb, 2, {}, {}, 0},
        {dreamMerchant, 1, {}, {artifactType::dblAtksFor45PctDmg}, 0},
        {dreamMerchant, 3, {kCurse}, {}, 0},
        {lonelyWoman, 1, {}, {artifactType::plus5Attribs}, 0},
        {fallenGladiator, 1, {}, {artifactType::beserkersRing}, 0},
        {magicalWoman, 1, {kCurse, kCurse, kCurse}, {found}, 0},
        {magicalWoman, 2, {kFound, kCurse}, {}, 0},
        {sneakyAlleyGuy, 1, {}, {artifactType::hauntedSkull}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", enumName(c.event), c.answer));
        beginRewardRun();
        // The curse is unlocked as well, yet a drawn card must be the other one; curses come only
        // where the answer itself gives them. With one artifact unlocked, that draw is certain
        // too.
        RunData::UnlockedFindableSkills = {kCurse, kFound};
        RunData::UnlockedFindableArtifacts = {kFound};
        const Ref<GridClickDetector> map = countMapWindows();
        // One window is already counted when the event starts, so a count of zero at the end shows
        // that the event released it.
        map->setWindowOpen(true);
        answer(c.event, c.answer);
        claimAll();

        std::vector<artifactType> artifacts;
        for (const Artifact* owned : inventory().getArtifactList()) artifacts.push_back(owned->_artifactType);
        EXPECT_EQ(artifacts, c.artifacts);
        EXPECT_EQ(deck(), c.cards);
        EXPECT_EQ(attributePoints(), c.points);
        EXPECT_FALSE(scenes().isLoaded("RandomEvent"));
        EXPECT_EQ(map->windowsOpen, 0);
        // The map stays loaded beneath the event, so the way back is to unload the event and not
        // to load the map again.
        EXPECT_EQ(loads["WorldMap"], 0);
    }
}

TEST_F(EventOutcomeTest, TheCarnivalsRollChoosesThePrize) {
    // Each prize has a quarter of the rolls, and the pairs stand on both sides of each limit.
    const std::pair<int, const char*> cases[] = {{25, "statReward"}, {26, "gearReward"},
                                                 {50, "gearReward"}, {51, "cardReward"},
                                                 {75, "cardReward"}, {76, "artifactReward"}};
    for (const auto& [roll, prize] : cases) {
        rigRolls({roll});
        inventory().activateRewardWindow(true, goblinCarnival, true, 1);
        // Nothing is claimed between the rolls, so the rows pile up and the newest is the last.
        EXPECT_EQ(waitingRewards().back(), prize) << roll;
    }

    // A save file that unlocks no known artifact leaves none to win.
    RunData::UnlockedFindableArtifacts.clear();
    const Names before = waitingRewards();
    rigRolls({76});
    inventory().activateRewardWindow(true, goblinCarnival, true, 1);
    EXPECT_EQ(waitingRewards(), before);
}

TEST_F(EventOutcomeTest, TheStatueTakesHealthAndTheAltarRestoresIt) {
    const struct {
        eventType event;
        int before;
        int after;
    } cases[] = {{alienStatue, 19, 19}, {alienStatue, 100, 95}, {sacrifice, 100, 130}};
    ASSERT_EQ(hero().playerHpMax, 300);
    for (const auto& [event, before, after] : cases) {
        hero().playersHp = before;
        inventory().activateRewardWindow(true, event, true, 2);
        EXPECT_EQ(hero().playersHp, after);
    }
    EXPECT_THAT(waitingRewards(), ElementsAre("gearReward", "gearReward"));
}

TEST_F(EventOutcomeTest, AlliesWhoLeaveForTheLocketCannotBeResurrected) {
    // The three allies go as soon as the answer is given, before any claim. They must not be
    // listed among the dead, and the one unit left is the hero.
    for (int ally = 0; ally < 3; ++ally) joinAlly();
    answer(lonelyWoman, 1);
    EXPECT_EQ(inventory().playerUnits.size(), 1u);
    EXPECT_TRUE(hero().isHero());
    EXPECT_TRUE(inventory().deadPlayerUnits.empty());
}

TEST_F(EventOutcomeTest, TheOrbCannotBeLeftBeforeGearIsTradedForItsLike) {
    const Ref<Gear> old = giveGear(gearType::Weapon);
    const Ref<Gear> other = giveGear(gearType::Helmet);
    // The slot is remembered now because the old gear is destroyed in the trade, while the slot
    // stays and receives the new piece.
    const Ref<GearData> slot = old->originalParent->get<GearData>();
    answer(floatOrb, 1);
    game().step(2);
    // Until a piece is given up there is no reward to claim, and every way out is shut:
    // collecting, closing the inventory and opening it from the top bar.
    EXPECT_TRUE(waitingRewards().empty());
    EXPECT_FALSE(Game::canReach("CollectAll"));
    EXPECT_FALSE(inventory().closeInvWindowBtn->isShown() || topBar().openInvViewBtn->isShown());

    game().click(slot->priceBtn);
    game().click(inventory().closeInvWindowBtn);
    claimAll();
    EXPECT_FALSE(old);
    // The trade also has to give back what it had locked, both the other gear and the button.
    EXPECT_TRUE(other->isMovable && topBar().openInvViewBtn->isShown());
    ASSERT_TRUE(slot->GearInSlot);
    EXPECT_EQ(slot->GearInSlot->_gearType, gearType::Weapon);
}

TEST_F(EventOutcomeTest, TheSacrificeBurnsACardForFreeBeforeItGivesOne) {
    RunData::UnlockedFindableSkills = {3};
    // The player needs a card to burn. It is number 0 and the only unlocked one is 3, so the deck
    // shows at the end which was burnt and which was given.
    inventory().createCardGiveToPlayer(0, false, false, false);
    answer(sacrifice, 1);
    game().wait(0.5f);
    // The new card is out of reach until the old one is burnt, which goes through the price button
    // but costs no gold.
    EXPECT_FALSE(Game::canReach("cardReward"));

    click("Price");
    game().click(RunData::cardView->closeWindowBtn);
    claimAll();
    EXPECT_THAT(deck(), ElementsAre(3));
    EXPECT_EQ(topBar().playerGold, TopBar::kStartingGold);
}

} // namespace
} // namespace vell::test
