/*
 * Exercises the inventory window and what hangs on it: its count over the map, the stats of a
 * chosen member, dismissals, cards, artifacts and the developer panel. Tests press named buttons
 * and read the outcome from inventory(), RunData and the shown texts. A test that cares about the
 * map calls countMapWindows() first and then watches the detector's count and delay timer. Allies
 * and gear are given before the window opens, and the order of joining decides each ally's place.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "scenes/theme/developer_panel.h"
#include "scenes/theme/widgets.h"
#include "services/error_messages.h"
#include "support/run_test.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/item.h"
#include "tiles/skill_tile.h"

#include <gmock/gmock.h>

namespace vell::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PlayerInventoryTest : public RunTest {
protected:
    // Compares with the translated text of the row, so it does not depend on English wording. Only
    // the message shown at the moment counts.
    static bool toasts(ErrorRow row) {
        return RunData::errorMessages->errorMessageText->text ==
               translated(static_cast<int>(row), langugeType::ERROR);
    }
};

TEST_F(PlayerInventoryTest, TheWindowTogglesAndCountsOnceOverTheMap) {
    const Ref<GridClickDetector> map = countMapWindows();
    game().click("OpenInventory");
    EXPECT_TRUE(Game::isShown("InventoryWindow"));
    EXPECT_TRUE(RunData::PlayerInventoryOpen);
    EXPECT_EQ(map->windowsOpen, 1);

    game().click("OpenInventory");
    EXPECT_FALSE(Game::isShown("InventoryWindow"));
    EXPECT_FALSE(RunData::PlayerInventoryOpen);
    EXPECT_EQ(map->windowsOpen, 0);

    // Closing a window that is already closed must not take the count below 0, yet it still sets
    // the delay to half a second. Zeroing the timer first makes that visible.
    map->delayTimer = 0;
    inventory().enableInventoryWindow(false);
    EXPECT_EQ(map->windowsOpen, 0);
    EXPECT_EQ(map->delayTimer, 0.5f);
}

TEST_F(PlayerInventoryTest, ClosingUnlocksGearOnlyOverTheMap) {
    const Ref<Gear> gear = giveGear(gearType::Chest);
    gear->isMovable = false;
    gearSlot(1).priceBtn->setActive(true);
    // No map is set up yet, so the gear stays locked, while the price button is hidden either way.
    inventory().enableInventoryWindow(false);
    EXPECT_FALSE(gear->isMovable);
    EXPECT_FALSE(gearSlot(1).priceBtn->activeSelf());

    countMapWindows();
    inventory().enableInventoryWindow(false);
    EXPECT_TRUE(gear->isMovable);
}

TEST_F(PlayerInventoryTest, TheOpenFlagGoesWithTheScene) {
    inventory().enableInventoryWindow(true);
    // The scene goes while its window is open. The flag lives in RunData and would otherwise go on
    // reporting an open window.
    scenes().unload("PlayerInventory");
    game().step();
    EXPECT_FALSE(RunData::PlayerInventoryOpen);
}

TEST_F(PlayerInventoryTest, StatsShowTheChosenMemberAndOnlyAnAllysSkills) {
    const Ref<Player> ally = joinAlly("Brann");
    ally->addSkill(inventory().skillTiles.at(2));
    // 12.5 shows that a fraction is printed, while the whole 5 further down appears without
    // decimals.
    giveGear(gearType::Helmet)->dmgResistance = 12.5f;
    game().click("OpenInventory");
    EXPECT_THAT(inventory().playerStats->text, HasSubstr(translated(25, langugeType::MISC) + ": 12.5%\n"));
    EXPECT_EQ(std::ranges::count(inventory().playerStats->text, '\n'), 10);
    EXPECT_FALSE(Game::isShown("AllySkill0"));

    game().click("PartyMember1");
    EXPECT_EQ(inventory().playerStatsTitle->text, "Brann");
    EXPECT_THAT(inventory().playerStats->text, HasSubstr(translated(62, langugeType::UI) + ": 5%\n"));
    EXPECT_TRUE(Game::isShown("AllySkill0"));
    EXPECT_EQ(inventory().listOfSkillsInspect[0]->skill, inventory().skillTiles[2]);

    // Nobody stands at place 3: the title keeps the last member's name, but that member's skill
    // must disappear.
    game().click("PartyMember3");
    EXPECT_EQ(inventory().playerStatsTitle->text, "Brann");
    EXPECT_FALSE(Game::isShown("AllySkill0"));
}

TEST_F(PlayerInventoryTest, ADismissedAllyLeavesTheirGearToTheNextInLine) {
    const Ref<Player> first = joinAlly("Brann");
    const Ref<Player> second = joinAlly();
    giveGear(gearType::Weapon);
    // The second weapon goes to the first ally, and 77 marks it, so the check below can tell who
    // wears it after the dismissal.
    giveGear(gearType::Weapon)->damage = 77;
    game().click("OpenInventory");

    game().click("Kick1");
    EXPECT_TRUE(Game::shows("Are you sure you want to kick Brann?"));
    game().click("RejectKick");
    EXPECT_EQ(inventory().playerUnits.size(), 3u);

    game().click("Kick1");
    game().click("ConfirmKick");
    EXPECT_THAT(inventory().deadPlayerUnits, ElementsAre(first->object()));
    // The second ally moves up from place 2 to place 1 and takes over the gear there; place 2
    // loses its portrait and widget.
    EXPECT_EQ(inventory().member(1), second);
    EXPECT_EQ(second->gearDmg, 77);
    EXPECT_EQ(inventory().partySprites[2]->sprite, inventory().nullSprite);
    EXPECT_FALSE(Game::isShown("PartyWidget2"));
}

/// How much of what lies behind a button shows through its face, and the frame of that face.
std::pair<float, const Sprite*> lookOf(std::string_view name) {
    const Ref<Object> button = Object::find(name);
    const Ref<Object> face = theme::buttonFace(button->get<Button>());
    float opacity = 1;
    for (const Ref<Object> layer : {button, face}) {
        // The alphas multiply, as nested groups do: 0.5 on both layers gives 0.25. A layer without
        // a group changes nothing.
        if (const Ref<CanvasGroup> group = layer->get<CanvasGroup>()) opacity *= group->alpha;
    }
    return {opacity, face->getInChildren<Image>()->sprite};
}

TEST_F(PlayerInventoryTest, NobodyIsDismissedFromAnEmptyPlaceOrInAFight) {
    joinAlly();
    game().click("OpenInventory");
    game().step(2);
    // The kick of an empty place looks unusable, and the panel behind does not show through it.
    const auto [vacantOpacity, vacantFrame] = lookOf("Kick2");
    const auto [takenOpacity, takenFrame] = lookOf("Kick1");
    EXPECT_EQ(vacantOpacity, 1);
    EXPECT_EQ(takenOpacity, 1);
    // Since both buttons are opaque, the frame is what sets the unusable one apart.
    EXPECT_NE(vacantFrame, takenFrame);
    game().click("Kick2");
    EXPECT_TRUE(toasts(ErrorRow::NoAllyHere));

    // A question left open must not survive into the fight.
    game().click("Kick1");
    game().click("OpenInventory");
    // An empty scene of this name is enough for the kick to be refused; no fight has to be running
    // in it.
    scenes().define("CombatZoneTest", [] {});
    game().load("CombatZoneTest");
    game().click("OpenInventory");
    game().click("Kick1");
    EXPECT_TRUE(toasts(ErrorRow::CannotKickInCombat));
    EXPECT_FALSE(Game::isShown("KickQuestion"));
}

TEST_F(PlayerInventoryTest, NewCardsJoinTheirPileAndOnlyLastingOnesTheDeck) {
    // The two calls are opposites: card 3 is lasting and upgraded and goes to the draw pile, card
    // 4 is temporary and goes to the discard pile.
    inventory().createCardGiveToPlayer(3, false, false, true);
    inventory().createCardGiveToPlayer(4, true, true, false);

    const Ref<Item> owned = inventory().cardDrawPile->child(0)->get<Item>();
    EXPECT_THAT(inventory().playerCards, ElementsAre(owned));
    EXPECT_EQ(owned->skill->ID, 3);
    EXPECT_TRUE(owned->execSkill->isUpgraded);
    EXPECT_TRUE(owned->upgradeBorder->activeSelf());
    EXPECT_FALSE(owned->isMovable);
    EXPECT_TRUE(inventory().cardDiscardPile->child(0)->get<ExecutableSkillTile>()->isTemporary);
}

TEST_F(PlayerInventoryTest, ArtifactQueriesCountCopiesAndFindTheFirst) {
    // This one has no ordinary type, so it can only be found through its starting type.
    giveArtifact(artifactType::none)->_startingArtifactType = startingArtifactType::giveStrength;
    Artifact* first = giveArtifact(artifactType::crabClaw);
    first->artifactName = "Claw";
    giveArtifact(artifactType::crabClaw);

    EXPECT_EQ(inventory().countOfArtifact(artifactType::crabClaw), 2);
    EXPECT_EQ(inventory().getArtifact(artifactType::crabClaw), first);
    EXPECT_EQ(inventory().getArtifactName(artifactType::crabClaw), "Claw");
    // An artifact that nobody holds gives an empty name instead of failing.
    EXPECT_EQ(inventory().getArtifactName(artifactType::keepersEye), "");
    EXPECT_TRUE(inventory().checkHasStartingArtifact(startingArtifactType::giveStrength));
    EXPECT_FALSE(inventory().checkHasStartingArtifact(startingArtifactType::randomCard));

    // With no units left in the party the query must answer false, although two copies were given
    // above.
    inventory().playerUnits.clear();
    EXPECT_FALSE(inventory().checkHasArtifact(artifactType::crabClaw));
}

TEST_F(PlayerInventoryTest, TheDeveloperPanelSwitchesDebugModeAndListsWhatScenesOffer) {
    const Ref<GridClickDetector> map = countMapWindows();
    int calls = 0;
    const Ref<Object> owner = Object::create("Owner");
    // The action belongs to `owner` and appears in the panel as a button under its label.
    theme::offerDeveloperAction(owner, "Count", [&calls] { ++calls; });
    game().tap(Key::L);
    game().click("Count");
    EXPECT_EQ(calls, 1);

    game().click("ToggleDebugMode");
    EXPECT_TRUE(RunData::DEBUG_MODE);
    EXPECT_TRUE(Game::shows("Debug ON"));
    EXPECT_EQ(inventory().debugPpgText->text,
              "Hero Stat Skip False \nEnemies False \nCollect RewardsFalse \nStory SkippedFalse \n");
    EXPECT_EQ(map->delayTimer, 2);

    // The action must vanish from the open panel together with its owner. The second press of L
    // then closes the panel.
    owner->destroy();
    game().step(2);
    EXPECT_FALSE(Game::isShown("Count"));
    game().tap(Key::L);
    EXPECT_FALSE(Game::isShown("DeveloperPanel"));
}

} // namespace
} // namespace vell::test
