/*
 * Fills holders with artifacts from a freshly loaded folder: random draws for rewards and the
 * shop, a given ID for events and unlocks, a whole folder for the starting choice. These paths
 * share `listOfArtifacts`, so the last one to run decides what it contains, and `drawOffer` needs
 * the findable folder loaded beforehand. A click reaches `chooseArtifact`, which moves the
 * highlight and keeps the holder's artifact in `chosenArtifact`.
 */
#include "run/choose_artifacts.h"

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "run/artifact_holder.h"
#include "run/player_inventory.h"
#include "services/localization.h"
#include "services/run_data.h"
#include "services/sound_manager.h"
#include "tiles/show_tool_tip.h"

namespace vell {
namespace {

// Redraws come on top of the first draw, so these allow 101 and 26 tries.
constexpr int kRewardRedraws = 100;
constexpr int kShopRedraws = 25;

constexpr int kBasePrice = 200;
constexpr int kPriceStep = 50;
constexpr int kRandomPriceSteps = 4;

/// The holder in which the end of a run shows its unlock.
constexpr int kUnlockHolder = 1;

void setClickable(ArtifactHolder& holder, bool clickable) {
    holder.sibling<Button>()->interactable = clickable;
}

void show(ArtifactHolder& holder, Artifact* artifact, bool clickable) {
    holder.object()->setActive(true);
    setClickable(holder, clickable);
    holder.hold(artifact);
}

} // namespace

int ChooseArtifacts::getRandomArtiID() {
    listOfArtifacts = Artifact::loadFolder(Artifact::kFindableFolder);
    const Artifact* offer = drawOffer({}, kRewardRedraws);
    return offer ? offer->ID : kNoArtifact;
}

void ChooseArtifacts::getAllArtifacts() {
    disableArtifactSelImg("", "");
    listOfArtifacts = Artifact::loadFolder(Artifact::kFindableFolder);
    std::vector<Artifact*> shown;
    for (const Ref<ArtifactHolder> holder : choiceOfArtifacts) {
        Artifact* offer = drawOffer(shown, kRewardRedraws);
        // Without an offer the holder stays visible, but it is empty and cannot be clicked.
        show(*holder, offer, offer != nullptr);
        shown.push_back(offer);
    }
    logInfo("doing normakl artifact selection");
}

// Leaves out `disableArtifactSelImg`, which writes to two texts that a shop's shelf does not have.
void ChooseArtifacts::genShopArtifacts() {
    listOfArtifacts = Artifact::loadFolder(Artifact::kFindableFolder);
    std::vector<Artifact*> shown;
    for (const Ref<ArtifactHolder> holder : choiceOfArtifacts) {
        Artifact* offer = drawOffer(shown, kShopRedraws);
        // With no offer the holder keeps its earlier price.
        if (offer) holder->assignPrice(genPrice());
        holder->hold(offer);
        shown.push_back(offer);
    }
    logInfo("Gen'd shop artifacts");
}

int ChooseArtifacts::genPrice() const {
    // The upper end of the range is exclusive, so the random part is 0 to 3 steps: 200 to 350 in
    // world 0, and 300 to 450 in world 2.
    return (RunData::currentWorld + rng().range(0, kRandomPriceSteps)) * kPriceStep + kBasePrice;
}

// Draws blindly and rejects what is owned or already shown, so the number of tries has to be
// bounded. After the last try the candidate is returned even though it was rejected, so callers
// can receive a duplicate; null means only that nothing is unlocked.
Artifact* ChooseArtifacts::drawOffer(const std::vector<Artifact*>& alreadyShown, int redraws) const {
    const std::vector<int>& unlocked = RunData::UnlockedFindableArtifacts;
    if (unlocked.empty()) return nullptr;

    const std::vector<Artifact*>& owned = RunData::playerInv->getArtifactList();
    Artifact* candidate = nullptr;
    for (int draw = 0; draw <= redraws; ++draw) {
        // An unlocked ID serves directly as a position, which works because the list is ordered by
        // `ID`; `at` throws for an ID beyond the folder.
        candidate = listOfArtifacts.at(rng().pick(unlocked));
        // Both checks compare pointers, not IDs.
        if (!contains(owned, candidate) && !contains(alreadyShown, candidate)) return candidate;
    }
    logInfo("Unowned artifact could not be found.");
    return candidate;
}

void ChooseArtifacts::getEventArtifact(int artifactID) {
    showGiven(Artifact::kEventFolder, artifactID, "event artifact is: ");
}

void ChooseArtifacts::getSingleArtifact(int artifactID) {
    showGiven(Artifact::kFindableFolder, artifactID, "artifact is: ");
}

void ChooseArtifacts::showGiven(std::string_view folder, int artifactID, std::string_view logPrefix) {
    listOfArtifacts = Artifact::loadFolder(folder);
    Artifact* artifact = listOfArtifacts.at(artifactID);
    logInfo("{}{}", logPrefix, artifact->artifactName);
    // Hides the whole row first; `show` then brings back the first holder alone.
    for (const Ref<ArtifactHolder> holder : choiceOfArtifacts) holder->object()->setActive(false);
    show(*choiceOfArtifacts.at(0), artifact, false);

    // The holder cannot be clicked, so the pick is set here instead of in `chooseArtifact`.
    chosenArtifact = artifact;
    const int row = artifact->localizationID;
    artifactTitle->text = designerText(artifact->artifactName, row, langugeType::ARTIFACTTITLE);
    artifactDesc->text = designerText(artifact->description, row, langugeType::ARTIFACTDESC);
}

// The position in the folder doubles as the ID looked up in the unlock list. There must be at
// least as many holders as starting artifacts, or `at` throws.
void ChooseArtifacts::getStartingArtifacts() {
    disableArtifactSelImg(uiText("artifact.chooseStarting"), "");
    listOfArtifacts = Artifact::loadFolder(Artifact::kStartingFolder);
    for (int position = 0; position < countOf(listOfArtifacts); ++position) {
        ArtifactHolder& holder = *choiceOfArtifacts.at(position);
        const bool unlocked = contains(RunData::UnlockedStartingArtifacts, position);
        setClickable(holder, unlocked);
        if (unlocked) {
            holder.hold(listOfArtifacts[position]);
        } else {
            // A locked slot does not go through `hold`: only its picture and tooltip change, and
            // its button is already disabled.
            holder.artifactImage->sprite = questionMark;
            holder.sibling<ShowToolTip>()->setDescrip(uiText("artifact.locked"));
        }
    }
}

void ChooseArtifacts::runOverGetFindableArtifact(int ID) {
    showUnlock(Artifact::kFindableFolder, ID);
}

void ChooseArtifacts::runOverGetStartingArtifact(int ID) {
    showUnlock(Artifact::kStartingFolder, ID);
}

void ChooseArtifacts::showUnlock(std::string_view folder, int ID) {
    listOfArtifacts = Artifact::loadFolder(folder);
    show(*choiceOfArtifacts.at(kUnlockHolder), listOfArtifacts.at(ID), false);
}

void ChooseArtifacts::runOverNoMoreArtifacts(const std::string& desc) {
    show(*choiceOfArtifacts.at(kUnlockHolder), nullptr, false);
    artifactDesc->text = desc;
}

void ChooseArtifacts::chooseArtifact(Ref<Object> test) {
    // Clearing every highlight first leaves just the clicked holder marked.
    clearPick();
    const Ref<ArtifactHolder> holder = test->get<ArtifactHolder>();
    holder->enableArtifactSelImg(true);
    chosenArtifact = holder->heldArtifact;
    RunData::soundManager->clickNormal();
}

void ChooseArtifacts::disableArtifactSelImg(const std::string& artiTitle, const std::string& artiDesc) {
    clearPick();
    artifactTitle->text = artiTitle;
    artifactDesc->text = artiDesc;
}

void ChooseArtifacts::clearPick() {
    chosenArtifact = nullptr;
    for (const Ref<ArtifactHolder> holder : choiceOfArtifacts) holder->enableArtifactSelImg(false);
}

} // namespace vell
