/*
 * Checks what a won fight pays and how the game gets from the victory screen back to the map. Each
 * test defeats an enemy, wins with chosen experience and dice rolls, and compares the rows shown
 * with the rewards waiting in the list. Rewards that need a decision hold up the return to the map
 * until they have been opened and dealt with. The last test leaves the prepared setting and plays
 * a real fight, to see a recruited monster appear in the next one.
 */
#include "run/reward_test.h"
#include "support/fight.h"

namespace vell::test {
namespace {

using ::testing::ElementsAre;
using VictoryTest = RewardTest;

TEST_F(VictoryTest, GearIsLikelierWhileThePartyHasNone) {
    // A roll wins when it is at or below the limit, which is 30 if the party owns gear and 50 if
    // it does not. The pairs sit on either side of each limit.
    const struct {
        bool ownsGear;
        int roll;
        bool wins;
    } cases[] = {{true, 30, true}, {true, 31, false}, {false, 50, true}, {false, 51, false}};
    for (const auto& [ownsGear, roll, wins] : cases) {
        // A new run for every case, so that gear given in one does not count in the next.
        beginRewardRun();
        if (ownsGear) giveGear(gearType::Chest);
        defeat();
        win(0, roll);
        EXPECT_EQ(contains(victoryRows(), "Gear"), wins) << roll;
        EXPECT_EQ(contains(waitingRewards(), "gearReward"), wins) << roll;
    }
}

TEST_F(VictoryTest, FullSlotsWinNoGear) {
    for (const Ref<GearData> slot : RunData::gearGen->slots()) giveGear(slot->slotGearType);
    defeat();
    // A roll of 0 would win gear if there were room for it. giveGear() refuses by itself as well.
    win(0, 0);
    EXPECT_THAT(waitingRewards(), ElementsAre("cardReward"));
    EXPECT_FALSE(inventory().giveGear());
}

TEST_F(VictoryTest, AMonsterNeedsItsRollRoomInThePartyAndAWillingKind) {
    using enum artifactType;
    // The limit is 15, and betterMonsterRecruit raises it to 25. The last three rows roll 0, which
    // would win, and each fails for another reason: the artifact plus5Attribs, a party with three
    // allies, or an enemy that cannot be recruited.
    const struct {
        int roll;
        artifactType artifact;
        int allies;
        bool recruitable;
        bool joins;
    } cases[] = {
        {15, none, 2, true, true},
        {16, none, 0, true, false},
        {25, betterMonsterRecruit, 0, true, true},
        {26, betterMonsterRecruit, 0, true, false},
        {0, plus5Attribs, 0, true, false},
        {0, none, 3, true, false},
        {0, none, 0, false, false},
    };
    for (const auto& c : cases) {
        beginRewardRun();
        giveArtifact(c.artifact);
        for (int ally = 0; ally < c.allies; ++ally) joinAlly();
        defeat()->isRecruitable = c.recruitable;
        // The gear roll of 99 is a sure miss, so only the last roll matters here.
        win(0, 99, c.roll);
        // The distance from the start of the array is the number of the case.
        EXPECT_EQ(contains(waitingRewards(), "monsterReward"), c.joins) << "case " << &c - cases;
    }
}

TEST_F(VictoryTest, LevelUpsComeFirstAndTheHerosIsAnnouncedOnce) {
    const Ref<Player> ally = joinAlly();
    const Ref<Player> veteran = joinAlly();
    veteran->playerLv = 5;
    defeat();
    // An empty entry among the friends must be passed over when experience is shared out.
    RunData::friendMngr->listOfFriendly.push_back(nullptr);
    // Slightly hurt, so that full health afterwards shows the level up has healed the hero.
    hero().playersHp = hero().playerHpMax - 5;
    RunData::DEBUG_MODE = true;
    win(5000);

    EXPECT_THAT(victoryRows(), ElementsAre("Gold", "Ally Lv Up", "Exp", "CardChoices", "Gear", "Monster"));
    // The list has an order of its own: both of the hero's level up rewards come first, although
    // the rows above begin with gold.
    EXPECT_THAT(waitingRewards(), ElementsAre("playerLvUpReward", "artifactReward", "allyLvUpReward",
                                              "cardReward", "gearReward", "monsterReward"));
    EXPECT_EQ(topBar().playerGold, TopBar::kStartingGold + 25);
    EXPECT_EQ(hero().playersHp, hero().playerHpMax);
    EXPECT_EQ(RunData::playerLv, 2);
    EXPECT_EQ(ally->playerLv, 2);
    // One win raises the ally by one level only. The remaining 4700 is kept, not spent on further
    // levels.
    EXPECT_EQ(ally->playerExp, 4700);
    // An ally already at level 5 gains no level, which is why only one ally level up is listed.
    EXPECT_EQ(veteran->playerLv, 5);

    click("VictoryNext");
    EXPECT_TRUE(Game::shows("2 !"));
    click("LevelUpNext");
    click("CollectAll");
    game().wait(2);

    // Emptied so that the single point of the next win cannot reach a level. With no banner to
    // show, the next press leads straight to the reward list.
    hero().playerExp = 0;
    defeat();
    win(1);
    EXPECT_FALSE(Game::isShown("LevelUpBanner"));
    EXPECT_EQ(inventory().totalExpGained, 5001);
    click("VictoryNext");
    EXPECT_TRUE(Game::isShown("RewardList"));
}

TEST_F(VictoryTest, TheMapComesBackOnceEveryRewardIsClaimed) {
    const Ref<Player> ally = joinAlly();
    defeat();
    win();
    click("VictoryNext");
    // The card choice cannot be collected without the player, so this first attempt must not leave
    // the fight.
    inventory().closeAndCollectAll();
    game().wait(1);
    ASSERT_TRUE(scenes().isLoaded("CombatZoneTest"));

    click("cardReward");
    click("SkipCards");
    inventory().closeAndCollectAll();
    game().wait(2);
    EXPECT_EQ(topBar().playerGold, TopBar::kStartingGold + 25 + 50);
    // The map is loaded exactly once, although collecting was asked for twice.
    EXPECT_EQ(loads, (std::map<std::string, int>{{"WorldMap", 1}}));
    EXPECT_FALSE(scenes().isLoaded("CombatZoneTest"));
    EXPECT_EQ(RunData::currentWorld, 0);
    // The ally outlives the combat scene, but is kept only as a reference between fights.
    EXPECT_TRUE(ally && ally->forRefOnly);
    EXPECT_TRUE(victoryRows().empty());
    EXPECT_FALSE(Game::isShown("RewardBackdrop"));
}

TEST_F(VictoryTest, ABossOpensExactlyOneNewWorld) {
    for (const auto& [viewStory, scene] : {std::pair{1, "StoryScene"}, std::pair{0, "WorldMap"}}) {
        beginRewardRun();
        // The loads counted in the first round would otherwise add to those of the second.
        loads.clear();
        preferences().setInt(pref::kViewStory, viewStory);
        // A position other than the start, so that the zeros at the end show it was reset for the
        // new world.
        preferences().setInt(pref::kPlayerWorldRow, 3);
        preferences().setInt(pref::kPlayerWorldCol, 9);
        defeat()->isBoss = true;
        win();
        click("VictoryNext");
        click("cardReward");
        click("SkipCards");
        inventory().closeAndCollectAll();
        game().wait(2);

        EXPECT_EQ(RunData::currentWorld, 1);
        // The story scene takes the place of the map when it is switched on; the two are not both
        // loaded.
        EXPECT_EQ(loads, (std::map<std::string, int>{{scene, 1}}));
        EXPECT_FALSE(scenes().isLoaded("CombatZoneTest"));
        EXPECT_EQ(preferences().getInt(pref::kPlayerWorldRow), 0);
        EXPECT_EQ(preferences().getInt(pref::kPlayerWorldCol), 0);
    }
}

TEST_F(VictoryTest, AMonsterWonInARealFightStandsInTheNext) {
    const std::vector<SkillTile*> deck(5, makeSkill({}));
    // A relaunched game with a real combat scene. Only the map is replaced, by a scene that does
    // nothing but lift the curtain, which would otherwise stay down.
    startFight(relaunch(), {.deck = deck, .enemyTemplates = {"Units/gremlin"}});
    scenes().define("WorldMap", [] { RunData::topBar->endSceneTransition(); });
    RunData::DEBUG_MODE = true;
    Fight::enemy()->takeStatusDamage(9999);
    Fight(game()).playToTheEnd();

    click("VictoryNext");
    click("monsterReward");
    click("CloseReward");
    game().waitForScene("WorldMap");
    game().load("CombatZoneTest");

    const PlayerList friends = RunData::friendMngr->getAliveFriends();
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[1]->unit, resources().load<Unit>("Units/gremlin"));
    EXPECT_TRUE(friends[1]->isConvertedEnemy);
    // In the fight the monster is a real member of the party, unlike the reference kept between
    // fights. It also stands at full health, although it was beaten to be won.
    EXPECT_FALSE(friends[1]->forRefOnly);
    EXPECT_EQ(friends[1]->playersHp, friends[1]->playerHpMax);
}

} // namespace
} // namespace vell::test
