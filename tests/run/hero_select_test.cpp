/*
 * Steps through the hero select pages and checks what they leave in the run state, the save data
 * and the preferences. Tests write unlocks and preferences before openHeroSelect, because loading
 * the scene is what applies them. The way leads from the hero page to the attributes and, if a
 * starting artifact is unlocked, to an artifact page before the run begins. The scenes beyond are
 * stubs that note their names in `destinations`, which shows where a run went and how often it
 * started. Some tests call the flow controller directly, to press again while a page is already
 * being left.
 */
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "run/ascension_controller.h"
#include "run/choose_hero.h"
#include "run/level_up_character.h"
#include "run/menu_test.h"
#include "run/select_hero_controller.h"
#include "support/temporary_folder.h"
#include "tiles/item.h"
#include "tiles/skill_tile.h"

#include <gmock/gmock.h>

namespace vell::test {
namespace {

class HeroSelect : public MenuTest {
protected:
    // Keeps the order and the duplicates of the player's cards, so comparisons with it are strict
    // about both. The party's inventory must have loaded.
    static IDs deck() {
        IDs ids;
        for (const Ref<Item> card : RunData::playerInv->playerCards) ids.push_back(card->skill->ID);
        return ids;
    }

    static SelectHeroController& flow() { return *shown<SelectHeroController>("HeroSelectCanvas"); }
};

TEST_F(HeroSelect, FirstLaunchStoresTheDefaultUnlocksAndForgetsTheLastRun) {
    // World, tier, map row and the wizard's artifacts are all set to leftovers first; otherwise
    // the checks for a reset could pass on values that were never touched.
    RunData::currentWorld = RunData::tierIndex = 2;
    preferences().setInt(pref::kPlayerWorldRow, 4);
    resources().load<Unit>("Units/wizard")->listOfArtifacts = Artifact::loadFolder(Artifact::kStartingFolder);
    openHeroSelect();

    EXPECT_EQ(RunData::UnlockedDeckEditSkills, (IDs{0, 1, 2, 22, 14, 21, 30, 15, 6}));
    EXPECT_EQ(saveData().load(save::kUnlockedDeckEditCards), RunData::UnlockedDeckEditSkills);
    EXPECT_EQ(saveData().load(save::kUnlockedFindableCards).size(), 31U);
    EXPECT_EQ(RunData::UnlockedFindableArtifacts.size(), 11U);
    EXPECT_TRUE(RunData::UnlockedStartingArtifacts.empty());
    // Packs world, tier and tier index into one list, so a failure prints all three.
    EXPECT_EQ((IDs{RunData::currentWorld, RunData::currentTier, RunData::tierIndex}), (IDs{0, 1, 0}));
    EXPECT_EQ(preferences().getInt(pref::kPlayerWorldRow), 0);
    EXPECT_TRUE(resources().load<Unit>("Units/wizard")->listOfArtifacts.empty());
}

TEST_F(HeroSelect, TheLockedWizardIsShownButNotChosen) {
    openHeroSelect();
    game().click("Mage");
    EXPECT_TRUE(toastSays(ErrorRow::HeroNotUnlocked));
    // The page shows the wizard while the chosen class stays warrior, and that difference is why
    // Next is refused below.
    EXPECT_EQ(RunData::heroChooser->classChoice->text, "Wizard");
    EXPECT_EQ(RunData::playersClass, playerClass::warrior);
    game().click("HeroNext");
    EXPECT_TRUE(toastSays(ErrorRow::ChooseAHero));
    EXPECT_TRUE(Game::isShown("HeroPage"));
}

TEST_F(HeroSelect, NextWaitsForTheHeroToJoinTheParty) {
    // openHeroSelect is not used here because it waits half a second, in which the party could
    // join and the early press would no longer be early.
    for (const char* name : {"WorldMap", "StoryScene"}) scenes().define(name, [] {});
    scenes().load("HeroSelect");
    game().step();
    ASSERT_TRUE(scenes().isLoaded("HeroSelect"));
    // Without this precondition the test could pass without ever pressing Next ahead of the hero.
    ASSERT_FALSE(RunData::playerInv && RunData::playerInv->hero());
    // As fast as a hand could be, before the party's scene has loaded.
    flow().hitNext();
    game().step();
    EXPECT_FALSE(Game::isShown("StatsPage"));

    // The refused press must leave the page usable: once the hero has joined, the same button
    // works.
    game().wait(0.5f);
    game().click("HeroNext");
    EXPECT_TRUE(Game::isShown("StatsPage"));
}

TEST_F(HeroSelect, ARunStartsOnceWithItsHeroAndDeckWhenAllPointsAreSpent) {
    // The second pass starts another run in the same game, so it also shows that nothing of the
    // first one lingers. `destinations` only grows, hence the clear.
    for (const bool story : {false, true}) {
        destinations.clear();
        openHeroSelect();
        game().click("HeroNext");
        if (story) game().click("ViewStory");
        game().click("HeroNext");
        EXPECT_TRUE(toastSays(ErrorRow::UseAllStatPoints));

        spendPoints();
        game().click("HeroNext");
        // The click above already starts the run. These three calls arrive while the page is being
        // left and must change nothing: `destinations` may hold one entry only.
        flow().hitNext();
        flow().hitBack();
        flow().debugSkipStats();
        game().wait(2);
        EXPECT_EQ(destinations, std::vector<std::string>{story ? "StoryScene" : "WorldMap"});
        EXPECT_FALSE(scenes().isLoaded("HeroSelect"));
        // Three points went into agility, which started at 10.
        EXPECT_EQ(hero().getUnitTotalStat(statType::agility), 13);
        EXPECT_EQ(RunData::playerInv->cardDrawPile->childCount(), 5);
        EXPECT_EQ(deck(), RunData::currentHeroSkillList);
    }
}

TEST_F(HeroSelect, StartingArtifactsActOnce) {
    constexpr int kPurse = 0, kLetter = 1, kBelt = 6;
    saveData().save(save::kUnlockedStartingArtifacts, {kPurse, kLetter, kBelt});
    // With one findable card unlocked, the card that the letter adds can only be 45, which the
    // deck check below looks for.
    saveData().save(save::kUnlockedFindableCards, {45});
    for (const int artifact : {kPurse, kLetter, kBelt}) {
        SCOPED_TRACE(artifact);
        openHeroSelect();
        passStatsPage();
        game().click("HeroNext");
        EXPECT_TRUE(toastSays(ErrorRow::ChooseAnArtifact));
        // Read after the attributes are spent and before the artifact is taken, so the difference
        // below comes from the artifact alone.
        const int health = hero().playersHp;

        game().click("StartingArtifact" + std::to_string(artifact));
        game().click("HeroNext");
        // A second press at once must not grant the artifact again: the purse would then lead to
        // 500 gold instead of 400.
        flow().hitNext();
        game().waitForScene("WorldMap");
        EXPECT_EQ(RunData::playerInv->getArtifactList().size(), 1U);
        EXPECT_EQ(RunData::topBar->playerGold, artifact == kPurse ? 400 : 300);
        EXPECT_EQ(contains(deck(), 45), artifact == kLetter);
        EXPECT_EQ(hero().playersHp - health, artifact == kBelt ? 10 : 0);
        // Holds for the belt too, so its 10 points raise the maximum together with the current
        // value.
        EXPECT_EQ(hero().playersHp, hero().playerHpMax);
    }
}

TEST_F(HeroSelect, GoingBackToTheAttributesTakesTheirHitPointsBack) {
    // An unlocked artifact is needed so that a page follows the attributes; without one, Next
    // would start the run and there would be no way back.
    saveData().save(save::kUnlockedStartingArtifacts, {0});
    openHeroSelect();
    game().click("HeroNext");
    const int health = hero().playersHp;
    spendPoints("RaiseStrength");
    // Each of the three points of strength is worth 10 hit points.
    EXPECT_EQ(hero().playersHp, health + 30);
    game().click("HeroNext");
    game().click("HeroBack");
    EXPECT_EQ(shown<LevelUpCharacter>("StatAllocator")->strTxt->text, "14");
    EXPECT_EQ(hero().playersHp, health);
}

TEST_F(HeroSelect, ASavedDeckReplacesTheDefaultUntilItIsReset) {
    preferences().setInt(pref::kDeckBuilderUnlocked, 1);
    // 999 and -1 belong to no card and are dropped, while 15 and 1 stay in their saved order.
    saveData().save(save::startingDeckEdit(playerClass::warrior), {15, 999, -1, 1});
    openHeroSelect();
    game().click("HeroNext");
    EXPECT_EQ(deck(), (IDs{15, 1}));
    game().click("ResetDeck");
    EXPECT_EQ(deck(), RunData::heroChooser->warriorStartDeck);
    // The preview has to be rebuilt, not added to: cards left from the saved deck would make more
    // than five.
    EXPECT_EQ(RunData::heroChooser->selHeroDeckPreview->childCount(), 5);
}

TEST_F(HeroSelect, UnknownUnlocksArePassedOverAndStayInTheFile) {
    saveData().save(save::kUnlockedStartingArtifacts, {-3, 70});
    saveData().save(save::kUnlockedFindableCards, {500, 4});
    saveData().save(save::kUnlockedFindableArtifacts, {2, 999, -1});
    openHeroSelect();
    EXPECT_EQ(RunData::UnlockedFindableArtifacts, IDs{2});
    EXPECT_EQ(RunData::UnlockedFindableSkills, IDs{4});
    // Only the list in memory is filtered. The saved one keeps 500, so an ID that is unknown now
    // is not lost.
    EXPECT_EQ(saveData().load(save::kUnlockedFindableCards), (IDs{500, 4}));
    // Each message names the unknown IDs in their saved order and leaves out the known ones, so 2
    // is not mentioned for the artifacts.
    for (const char* line :
         {"UnlockedStartingArtifacts: passed over the IDs that no definition has: -3, 70",
          "UnlockedFindableCards: passed over the IDs that no definition has: 500",
          "UnlockedFindableArtifacts: passed over the IDs that no definition has: 999, -1"})
        EXPECT_THAT(errors.lines(), testing::Contains(line));
    // An artifact page without an artifact to pick could never be left.
    passStatsPage();
    game().waitForScene("WorldMap");
}

TEST_F(HeroSelect, TheWizardStaysUnlockedThroughALaterCutInThePreferencesWithoutACopy) {
    const engine::test::TemporaryFolder profile;
    const std::filesystem::path file = profile / "preferences.json";
    // All launches share one folder, so preferences written in one are read in the next.
    const auto launch = [&] { relaunch({.framesPerSecond = 20, .profile = profile.path()}); };
    launch();
    // Despite the key's name, 1 is the value with which the wizard can be chosen.
    preferences().setInt(pref::kMageLocked, 1);
    // The key that the file holds last.
    preferences().setInt(pref::kPlayerWorldRow, 3);
    launch();
    const std::string whole = readFile(file).value();
    // Cuts at the last colon, so the final entry loses its value while the entries before it, the
    // wizard's among them, stay whole.
    ASSERT_FALSE(replaceFile(file, whole.substr(0, whole.rfind(':'))));
    // With the backup gone, the wizard's entry can only come from the damaged file itself.
    std::filesystem::remove(file.string() + ".backup");

    launch();
    using testing::HasSubstr;
    EXPECT_THAT(errors.take(), testing::ElementsAre(HasSubstr("cannot be read")));
    EXPECT_THAT(errors.lines(), testing::Contains(HasSubstr("entries read whole and were kept")));
    openHeroSelect();
    game().click("Mage");
    EXPECT_EQ(RunData::playersClass, playerClass::wizard);
}

TEST_F(HeroSelect, AscensionStaysWithinWhatTheClassHasUnlocked) {
    preferences().setInt(pref::kMageLocked, 1);
    preferences().setInt(pref::ascensionLv(playerClass::warrior), 4);
    preferences().setInt(pref::ascensionLv(playerClass::wizard), -2);
    openHeroSelect();
    game().click("HeroNext");
    // Level 4 is the highest that the warrior has stored, so this raise must not lead past it.
    game().click("RaiseAscension");
    const Ref<AscensionController> picker = shown<AscensionController>("Ascension");
    EXPECT_EQ(RunData::ascensionLv, 4);
    EXPECT_EQ(picker->ascensionDesc->text, picker->ascensionDescriptions.back());
    // One press more than there are levels. If the level stops at 0, the raise below gives 1;
    // without that stop it would go to -1 and back to 0.
    for (int press = 0; press < 5; ++press) game().click("LowerAscension");
    game().click("RaiseAscension");
    EXPECT_EQ(RunData::ascensionLv, 1);

    for (const char* button : {"HeroBack", "Mage", "HeroNext"}) game().click(button);
    EXPECT_FALSE(Game::isShown("Ascension"));
    // The wizard's stored -2 counts as nothing unlocked: the picker stays hidden and the warrior's
    // level is not carried over.
    EXPECT_EQ(RunData::ascensionLv, 0);
    EXPECT_EQ(hero().unit->unitName, "Wizard");
    EXPECT_EQ(hero().getUnitTotalStat(statType::intelligence), 14);
}

} // namespace
} // namespace vell::test
