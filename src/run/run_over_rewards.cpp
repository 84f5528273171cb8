/*
 * Grants the reward at the front of rewardToGive and shows it. openRewardWindow hides the four
 * panes, sets the title and lets the kind of reward choose one pane. Cards and artifacts are drawn
 * at random from what is still locked and unlocked before they are displayed, with a message in
 * their place when nothing is left to give.
 */
#include "run/run_over.h"

#include "engine/ui/image.h"
#include "run/artifact.h"
#include "run/choose_artifacts.h"
#include "run/unlocks.h"
#include "services/keys.h"
#include "services/localization.h"
#include "services/sound_manager.h"
#include "tiles/shop_spell_tile.h"
#include "tiles/skill_tile.h"

#include <array>

namespace vell {
namespace {

/// This many starting artifacts are never unlocked by play.
constexpr int kStartingArtifactsKeptLocked = 4;

/// The rows of the windows' titles, by `rewardType`.
constexpr std::array kTitleRows{2, 3, 4, 5, 6, 8, 10, 12, 13};
// Descriptions sit between the titles in the same table: the mage's title is row 6 and its text
// row 7, the deck editor's are 8 and 9. Adding a row means keeping both sets in step.
constexpr int kMageRow = 7;
constexpr int kDeckEditRow = 9;
constexpr int kSkillPointRow = 11;
constexpr int kAscensionLevelRow = 14;
constexpr int kAscensionHintRow = 15;
constexpr int kNoArtifactTitleRow = 16;
constexpr int kNoStartingArtifactRow = 17;

std::string textOf(int row) {
    return translated(row, langugeType::ENDOFRUN);
}

// The candidates must not be empty, so giveCard and giveArtifact handle that case before they call
// this.
int unlockOneOf(UnlockList list, const std::vector<int>& candidates) {
    const int id = rng().pick(candidates);
    unlock(list, id);
    return id;
}

// A card must be findable before it can enter the deck editor. With 3, 5 and 8 findable and 5
// already in the editor, 3 and 8 remain.
std::vector<int> deckEditCandidates() {
    std::vector<int> ids = RunData::UnlockedFindableSkills;
    std::erase_if(ids, [](int id) { return contains(RunData::UnlockedDeckEditSkills, id); });
    return ids;
}

} // namespace

void RunOver::openRewardWindow() {
    // The panes keep their state between windows, so the one used last time has to be hidden
    // first.
    for (const Ref<Object> pane : {cardReward, artifactReward, genericReward, wishlistReward})
        pane->setActive(false);
    RunData::soundManager->playSfx(getRwrdSfx);
    // Reads the reward without removing it; closeRewardWindowGetReward does that. An empty queue
    // makes at() throw.
    const rewardType reward = rewardToGive.at(0);
    RunData::localization->translateText(rwrdTitle, kTitleRows.at(static_cast<int>(reward)),
                                         langugeType::ENDOFRUN);

    switch (reward) {
    case rewardType::newCardForDeck:
    case rewardType::newCardToFind:
        giveCard(reward);
        cardReward->setActive(true);
        break;
    case rewardType::newArtifactToFind:
    case rewardType::newArtifactToStart:
        artifactReward->setActive(true);
        giveArtifact(reward);
        break;
    case rewardType::heroUnlockMage: showGeneric(mageHeroIcon, textOf(kMageRow)); break;
    case rewardType::deckEdit: showGeneric(deckEditIcon, textOf(kDeckEditRow)); break;
    case rewardType::skillTreePt:
        // The new total is written before the pane appears, so the point is kept even if the
        // player never closes the window.
        preferences().setInt(pref::kSkillTreePoints, unspentSkillPoints() + 1);
        showGeneric(skillPointIcon, textOf(kSkillPointRow));
        break;
    case rewardType::wishlist: wishlistReward->setActive(true); break;
    case rewardType::ascensionLv: grantAscension(); break;
    }
    rewardWindow->setActive(true);
}

void RunOver::showGeneric(const Sprite* icon, std::string description) {
    genericImg->sprite = icon;
    genericRewardDesc->text = std::move(description);
    genericReward->setActive(true);
}

void RunOver::grantAscension() {
    const int level = unlockAscension(RunData::playersClass);
    // The level stands between the two texts with an exclamation mark right after it, so any space
    // before the number must come from the first text.
    showGeneric(ascensionIcon,
                fmt::format("{}{}!{}", textOf(kAscensionLevelRow), level, textOf(kAscensionHintRow)));
}

void RunOver::giveCard(rewardType rwrdType) {
    const bool forDeck = rwrdType == rewardType::newCardForDeck;
    if (!forDeck && rwrdType != rewardType::newCardToFind) return;
    const std::vector<SkillTile*> skills = loadPlayerSkills();
    logInfo("skill tiles count {}", skills.size());
    logInfo("giving new {} cards", forDeck ? "deck edit" : "findable");

    const UnlockList list = forDeck ? UnlockList::DeckEditCards : UnlockList::FindableCards;
    const std::vector<int> candidates = forDeck ? deckEditCandidates() : stillLocked(list);
    const Ref<ShopSpellTile> face = cardReward->getInChildren<ShopSpellTile>();
    if (candidates.empty()) {
        face->setNoTile(uiText(forDeck ? "runOver.allDeckCards" : "runOver.allCards"));
    } else {
        // The id unlocked is also the position in the list from loadPlayerSkills, so the order of
        // that list has to match the ids.
        face->setTile(skills.at(unlockOneOf(list, candidates)));
    }
    face->disableButtons();
}

void RunOver::giveArtifact(rewardType rwrdType) {
    const bool starting = rwrdType == rewardType::newArtifactToStart;
    if (!starting && rwrdType != rewardType::newArtifactToFind) return;
    logInfo("giving artifact");

    const UnlockList list = starting ? UnlockList::StartingArtifacts : UnlockList::FindableArtifacts;
    const std::vector<int> candidates = stillLocked(list);
    const Ref<ChooseArtifacts> pane = artifactReward->getInChildren<ChooseArtifacts>();
    // Starting artifacts stop while four are still locked: with five candidates one is given, with
    // four none. Findable ones go on until the list is empty.
    if (countOf(candidates) <= (starting ? kStartingArtifactsKeptLocked : 0)) {
        artifactTitle->text = textOf(kNoArtifactTitleRow);
        pane->runOverNoMoreArtifacts(starting ? textOf(kNoStartingArtifactRow)
                                              : uiText("runOver.allArtifacts"));
        return;
    }

    const int id = unlockOneOf(list, candidates);
    if (starting) {
        pane->runOverGetStartingArtifact(id);
    } else {
        pane->runOverGetFindableArtifact(id);
    }
    // As with cards, the id doubles as an index, here into the pane's listOfArtifacts. Title and
    // description share one row number in two separate tables.
    const int row = pane->listOfArtifacts.at(id)->localizationID;
    RunData::localization->translateText(artifactTitle, row, langugeType::ARTIFACTTITLE);
    RunData::localization->translateText(artifactDesc, row, langugeType::ARTIFACTDESC);
}

} // namespace vell
