/*
 * Checks the screen at the end of a run, which counts the run's experience into bars and then
 * shows the rewards earned, one window at a time. The fixture builds a party through the hero
 * select, swaps that scene for the end screen, and closes windows until the continue button
 * appears. Some tests let the screen do its own counting, while others put a single reward in its
 * queue and open it directly. What was earned is checked in the save data, and in the last test
 * after a restart on the same profile.
 */
#include "run/run_over.h"

#include "run/menu_test.h"
#include "run/unlocks.h"
#include "support/fight.h"
#include "support/temporary_folder.h"

namespace vell::test {
namespace {

using enum rewardType;
using Rewards = std::vector<rewardType>;

class RunEnd : public MenuTest {
protected:
    // Hero select is opened first because it provides the inventory and hero written to here. The
    // bars can only be replaced once the end screen exists; an empty list keeps the screen's own.
    void endRun(int experience, bool heroAlive, std::vector<int> bars = {}) {
        openHeroSelect();
        RunData::playerInv->totalExpGained = experience;
        hero().isAlive = heroAlive;
        scenes().unload("HeroSelect");
        game().load("EndOfRunScene");
        if (!bars.empty()) screen().expToNextLv = std::move(bars);
    }

    static RunOver& screen() { return *shown<RunOver>("EndOfRunCanvas"); }

    /// Closes every window until the continue button comes.
    Rewards collectRewards() {
        Rewards rewards;
        while (!Game::isShown("ContinueToHeroSelect")) {
            game().waitUntil("a window opens", [] { return Game::isShown("CloseUnlock"); });
            // The front of the queue is the reward whose window is open, so it is noted before the
            // click closes that window.
            rewards.push_back(screen().rewardToGive.front());
            game().click("CloseUnlock");
        }
        return rewards;
    }

    // Replaces the whole queue with one reward and opens its window at once, without any counting.
    void open(rewardType reward) {
        screen().rewardToGive = {reward};
        screen().openRewardWindow();
        game().step();
    }
};

// Experience is counted in steps of 25 and a part step is rounded up: 30 ends at 50. No experience
// at all still counts one step, to 25. No bar of 100 fills, so only the last window comes.
TEST_F(RunEnd, ExperienceIsCountedInWholeStepsAndAtLeastOne) {
    for (const auto& [experience, counted] : {std::pair{0, "25/100"}, {30, "50/100"}}) {
        // Set to something other than zero in each round, so that the 0 found afterwards shows the
        // screen has reset it.
        RunData::randomSeed = 7;
        endRun(experience, false, {100, 100});
        EXPECT_EQ(collectRewards(), Rewards{wishlist});
        EXPECT_EQ(screen().expCountingText->text, counted);
        EXPECT_EQ(RunData::randomSeed, 0);
    }
}

TEST_F(RunEnd, TheBarsGrantTheirRewardsInOrderAndWrapBeforeTheLast) {
    RunData::bossDefeated = true;
    // Eight steps of 25 fill eight bars of 25 exactly.
    endRun(8 * 25, true, std::vector(8, 25));
    EXPECT_EQ(collectRewards(),
              (Rewards{heroUnlockMage, deckEdit, ascensionLv, newCardToFind, newArtifactToFind,
                       newCardForDeck, newArtifactToStart, skillTreePt, newCardToFind, newCardForDeck,
                       ascensionLv, newCardToFind, wishlist}));
    // Two ascensionLv windows raise the level to 2, and the single skillTreePt leaves one point to
    // spend.
    EXPECT_EQ(highestAscension(playerClass::warrior), 2);
    EXPECT_EQ(unspentSkillPoints(), 1);
    EXPECT_EQ(saveData().load(save::kUnlockedFindableCards).size(), 34U);
    EXPECT_EQ(saveData().load(save::kUnlockedDeckEditCards).size(), 11U);
    EXPECT_EQ(saveData().load(save::kUnlockedFindableArtifacts).size(), 12U);
    EXPECT_EQ(saveData().load(save::kUnlockedStartingArtifacts).size(), 1U);
}

TEST_F(RunEnd, AFallenHeroWhoBeatNoBossEarnsNeitherWizardNorAscension) {
    // Only the first of the two bars fills. The hero is dead and no boss is marked as beaten, so
    // the mage and the ascension are missing from the rewards.
    endRun(25, false, {25, 25});
    EXPECT_EQ(screen().endOfRunTxt->text, translated(1, langugeType::ENDOFRUN));
    EXPECT_EQ(collectRewards(), (Rewards{deckEdit, newCardToFind, wishlist}));
}

TEST_F(RunEnd, EachListFillsWithoutRepeatsAndThenSaysSo) {
    // An id saved beforehand must still be at the front when everything else has been added.
    saveData().save(save::kUnlockedStartingArtifacts, {404});
    endRun(0, false);
    // Stops the screen's own counting, which could otherwise open windows between those the test
    // opens.
    screen().stopAllRoutines();
    const struct {
        rewardType reward;
        UnlockList list;
        // How many entries stay locked after everything that can be given has been given.
        std::size_t neverUnlocked;
        std::string message;
    } cases[] = {
        {newCardToFind, UnlockList::FindableCards, 0, "You have found all the cards already!"},
        {newCardForDeck, UnlockList::DeckEditCards, 0, "You unlocked all the deck building cards!"},
        {newArtifactToFind, UnlockList::FindableArtifacts, 0, uiText("runOver.allArtifacts")},
        {newArtifactToStart, UnlockList::StartingArtifacts, 4, translated(17, langugeType::ENDOFRUN)},
    };
    for (const auto& [reward, list, neverUnlocked, message] : cases) {
        SCOPED_TRACE(message);
        // The count is taken once and then run down. With nine locked and four never unlocked, for
        // example, five windows are opened, and none of them may show the message yet.
        for (std::size_t left = stillLocked(list).size(); left > neverUnlocked; --left) open(reward);
        EXPECT_FALSE(Game::shows(message));
        open(reward);
        EXPECT_TRUE(Game::shows(message));
        // Read back from the save, so the count covers what was stored and not just what was in
        // memory.
        loadUnlocks(list);
        EXPECT_EQ(stillLocked(list).size(), neverUnlocked);
    }
    EXPECT_EQ(saveData().load(save::kUnlockedStartingArtifacts).front(), 404);
}

// No hero select comes first here, so the scene has to provide a hero and the unlocked lists
// itself.
TEST_F(RunEnd, LoadedAloneItBringsItsOwnParty) {
    game().load("EndOfRunScene");
    screen().expToNextLv = {100, 100};
    EXPECT_EQ(collectRewards(), Rewards{wishlist});
    EXPECT_EQ(RunData::playerInv->playerUnits.size(), 1U);
    EXPECT_EQ(RunData::UnlockedFindableArtifacts.size(), 11U);
}

TEST_F(RunEnd, WhatALostRunEarnsIsThereAfterARestart) {
    // Declared first so that the folder outlives both launches that use it.
    const engine::test::TemporaryFolder profile;
    relaunch({.framesPerSecond = 20, .profile = profile.path()});
    preferences().setInt(pref::kFirstTimePlaying, 1);
    openHeroSelect();
    EXPECT_TRUE(std::filesystem::exists(profile / "SkillNodes.csv"));
    passStatsPage();
    game().waitForScene("WorldMap");
    const int firstHealth = hero().playerHpMax;

    RunData::playerInv->totalExpGained = 1700;
    game().load("CombatZoneTest");
    Fight(game()).waitForTurn();
    EXPECT_EQ(hero().playersMana, hero().manaMaxEqn());
    // Far more damage than the hero has health. The cards are still placed and the attack played,
    // so that the fight runs on to its end.
    hero().takeStatusDamage(9999);
    Fight(game()).placeCards();
    Fight(game()).attack();
    game().waitForScene("EndOfRunScene");
    collectRewards();
    game().click("ContinueToHeroSelect");
    game().wait(1);
    RunData::topBar->viewSkillTree();
    game().step();
    game().click("attack0");
    game().click("InvestPoint");
    // A copy taken before the restart, to compare with what the new launch reads from the profile.
    const IDs cards = RunData::UnlockedFindableSkills;

    relaunch({.framesPerSecond = 20, .profile = profile.path()});
    openHeroSelect();
    passStatsPage();
    EXPECT_TRUE(Game::isShown("ArtifactPage"));
    EXPECT_EQ(RunData::UnlockedFindableSkills, cards);
    EXPECT_EQ(cards.size(), 32U);
    // The extra 10 comes from the point put into attack0 before the restart.
    EXPECT_EQ(hero().playerHpMax, firstHealth + 10);
    // Moves the game off the profile before the temporary folder goes out of scope.
    relaunch();
}

} // namespace
} // namespace vell::test
