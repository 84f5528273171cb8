/*
 * Checks which artifacts are offered, how one is picked, and how a shelf sells them. The fixture
 * builds a picker or a shelf with a number of holders, and each test first sets what the run has
 * unlocked or owns, then fills the holders and clicks them by name. Filling them again drops the
 * earlier choice, so one picker can serve several offers in a row.
 */
#include "run/artifact_holder.h"
#include "scenes/inventory/artifact_widgets.h"
#include "services/error_messages.h"
#include "support/run_test.h"
#include "tiles/show_tool_tip.h"

#include <gmock/gmock.h>

#include <set>

namespace vell::test {
namespace {

using testing::ElementsAre;

class ArtifactTest : public RunTest {
protected:
    using Widget = decltype(artifactPicker);

    // Builds either kind of widget and lets one frame pass before the test uses it. The holders
    // are named after the widget, from Offer0 on, and the clicks rely on that.
    Ref<ChooseArtifacts> show(Widget* widget, int holders = 3) {
        picker =
            widget(theme::canvas("Offers", theme::order::kScene), "Offer", theme::sized(800, 240), holders);
        game().step();
        return picker;
    }

    ArtifactHolder& holder(int index) const { return *picker->choiceOfArtifacts.at(index); }

    // As a set it shrinks when an artifact is offered twice, so comparing it also checks for
    // duplicates. Every holder must have an artifact.
    std::set<int> offeredIDs() const {
        std::set<int> ids;
        for (const Ref<ArtifactHolder> each : picker->choiceOfArtifacts) ids.insert(each->heldArtifact->ID);
        return ids;
    }

    // Puts the artifact straight into the list without a purchase or reward. Looking it up by ID
    // works because IDs are positions, which the first test makes sure of.
    static void own(int id) {
        inventory().getArtifactList().push_back(Artifact::loadFolder(Artifact::kFindableFolder).at(id));
    }

    Ref<ChooseArtifacts> picker;
};

TEST_F(ArtifactTest, EveryIDIsAPositionInItsFolder) {
    for (const auto folder : {Artifact::kFindableFolder, Artifact::kStartingFolder, Artifact::kEventFolder}) {
        const std::vector<Artifact*> artifacts = Artifact::loadFolder(folder);
        ASSERT_FALSE(artifacts.empty());
        for (int position = 0; position < countOf(artifacts); ++position)
            EXPECT_EQ(artifacts[position]->ID, position);
    }
}

TEST_F(ArtifactTest, OffersAreDistinctUnlockedAndNotOwned) {
    // Once 5 is owned, exactly three are left for three holders, so the outcome is known although
    // the draw is random.
    RunData::UnlockedFindableArtifacts = {2, 5, 7, 9};
    own(5);
    show(artifactPicker);
    for (int round = 0; round < 20; ++round) {
        picker->getAllArtifacts();
        EXPECT_THAT(offeredIDs(), ElementsAre(2, 7, 9));
        EXPECT_THAT(picker->getRandomArtiID(), testing::AnyOf(2, 7, 9));
    }
}

TEST_F(ArtifactTest, DrawsEndWhenNothingIsLeft) {
    // The only unlocked artifact is already owned. Rather than search forever, the draw offers it
    // all the same; with nothing unlocked the holders stay empty.
    RunData::UnlockedFindableArtifacts = {4};
    own(4);
    show(artifactPicker)->getAllArtifacts();
    EXPECT_THAT(offeredIDs(), ElementsAre(4));

    RunData::UnlockedFindableArtifacts.clear();
    picker->getAllArtifacts();
    EXPECT_EQ(holder(0).heldArtifact, nullptr);
}

TEST_F(ArtifactTest, AClickMovesThePickButAGivenArtifactIsFixed) {
    RunData::UnlockedFindableArtifacts = {0, 1, 2};
    show(artifactPicker)->getAllArtifacts();
    game().click("Offer0");
    game().click("Offer2");
    EXPECT_EQ(picker->chosenArtifact, holder(2).heldArtifact);
    EXPECT_FALSE(holder(0).selectedImg->activeSelf());
    EXPECT_TRUE(holder(2).selectedImg->activeSelf());

    // An event's artifact comes from a folder of its own and is chosen without a click. Its button
    // is locked so that it cannot be given up, and the other holders disappear.
    picker->getEventArtifact(1);
    const Artifact* given = Artifact::loadFolder(Artifact::kEventFolder)[1];
    EXPECT_EQ(picker->chosenArtifact, given);
    EXPECT_EQ(picker->artifactTitle->text, given->artifactName);
    EXPECT_FALSE(holder(0).sibling<Button>()->interactable);
    EXPECT_FALSE(Game::isShown("Offer1"));

    // A new offer has to undo all of that: nothing is chosen and the button works again.
    picker->getAllArtifacts();
    EXPECT_EQ(picker->chosenArtifact, nullptr);
    game().click("Offer0");
    EXPECT_EQ(picker->chosenArtifact, holder(0).heldArtifact);
}

TEST_F(ArtifactTest, LockedStartingArtifactsCannotBePicked) {
    RunData::UnlockedStartingArtifacts = {1};
    // With a holder for each starting artifact, the holder's index is also the artifact's ID, so
    // Offer0 is locked and Offer1 is not.
    show(artifactPicker, countOf(Artifact::loadFolder(Artifact::kStartingFolder)))->getStartingArtifacts();
    game().click("Offer0");
    EXPECT_EQ(picker->chosenArtifact, nullptr);
    EXPECT_EQ(holder(0).artifactImage->sprite, picker->questionMark);
    EXPECT_EQ(holder(0).sibling<ShowToolTip>()->description, "Artifact not unlocked");
    game().click("Offer1");
    EXPECT_EQ(picker->chosenArtifact, Artifact::loadFolder(Artifact::kStartingFolder)[1]);
}

TEST_F(ArtifactTest, TheRunsEndShowsItsUnlockInTheSecondHolder) {
    show(artifactPicker)->runOverGetStartingArtifact(2);
    EXPECT_EQ(holder(1).heldArtifact, Artifact::loadFolder(Artifact::kStartingFolder)[2]);
    picker->runOverNoMoreArtifacts("None left");
    EXPECT_EQ(holder(1).sibling<ShowToolTip>()->description, " no artifact available");
    EXPECT_TRUE(Game::shows("None left"));
}

TEST_F(ArtifactTest, AShelfSellsEachArtifactOnceAndAtItsFullPrice) {
    RunData::UnlockedFindableArtifacts = {0, 1, 2};
    RunData::currentWorld = 1;
    giveArtifact(artifactType::dcrShopPrice10)->artifactSprite = resources().sprite("UI/blank");
    show(artifactShelf);
    // Prices are drawn at random, so many rounds are needed for all four to turn up. They stay at
    // multiples of 50 even though the player owns the artifact given above.
    std::set<int> prices;
    for (int round = 0; round < 50; ++round) {
        picker->genShopArtifacts();
        prices.insert(holder(0).price);
    }
    EXPECT_THAT(prices, ElementsAre(250, 300, 350, 400));

    // Kept here because the holder is emptied by the sale. One coin short, the click must change
    // nothing; with that coin added the gold is just enough and ends at zero.
    Artifact* ware = holder(0).heldArtifact;
    topBar().playerGold = holder(0).price - 1;
    game().click("Offer0Price");
    EXPECT_EQ(holder(0).heldArtifact, ware);
    EXPECT_TRUE(Game::shows(translated(static_cast<int>(ErrorRow::NeedMoreGold), langugeType::ERROR)));

    topBar().gainPlayerGold(1);
    game().click("Offer0Price");
    EXPECT_EQ(topBar().playerGold, 0);
    EXPECT_EQ(inventory().getArtifactList().back(), ware);
    // One is the artifact given at the start, the other the one just bought.
    EXPECT_EQ(topBar().artifactParent->childCount(), 2);
    EXPECT_EQ(holder(0).heldArtifact, nullptr);
    EXPECT_FALSE(Game::isShown("Offer0Price"));
}

} // namespace
} // namespace vell::test
