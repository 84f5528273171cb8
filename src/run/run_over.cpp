/*
 * Plays the end of a run as a chain of coroutines. onStart prepares the lists and overlays, and
 * after a pause expCountRoutine moves experience into the current bar step by step. A full bar
 * queues rewards in rewardToGive, and createRewardWindow holds the counting until the player has
 * closed a window for each. The closing window comes last and makes the continue button appear.
 */
#include "run/run_over.h"

#include "combat/player.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "run/player_inventory.h"
#include "run/select_hero_controller.h"
#include "run/top_bar.h"
#include "run/unlocks.h"
#include "services/flags.h"
#include "services/keys.h"
#include "services/localization.h"
#include "services/scene_loading.h"
#include "services/scene_names.h"
#include "services/sound_manager.h"
#include "tiles/tip.h"

#include <array>

namespace vell {
namespace {

constexpr float kPauseBeforeCounting = 4;
// At 25 experience every 0.02 seconds, 1000 experience takes 40 steps, or about 0.8 seconds
// without windows.
constexpr float kExpPerStep = 25;
constexpr float kStepTime = 0.02f;
constexpr float kPauseBeforeWindow = 1;

constexpr int kSurvivedRow = 0;
constexpr int kFallenRow = 1;

/// What each bar grants; the first has more besides.
constexpr std::array kRewardOfBar{
    rewardType::newCardToFind,      rewardType::newArtifactToFind, rewardType::newCardForDeck,
    rewardType::newArtifactToStart, rewardType::skillTreePt,       rewardType::newCardToFind,
    rewardType::newCardForDeck,
};

} // namespace

void RunOver::onStart() {
    continueBtn->setActive(false);
    expSlider->object()->setActive(false);
    loadInitialLists();
    expCountingText->text = "0/0";
    expSlider->setValue(0);
    RunData::randomSeed = 0;
    for (const char* overlay : {scene::kInventory, scene::kToolTip}) {
        // The loads run side by side with the rest of onStart, which doesn't wait for them.
        if (!scenes().isLoaded(overlay)) start(LoadSceneAdditive(overlay));
    }

    if (debugExp) {
        RunData::bossDefeated = true;
        debugSfx->setActive(true);
    } else {
        totalExp = RunData::playerInv ? static_cast<float>(RunData::playerInv->totalExpGained) : 0;
    }
    RunData::soundManager->playMusic(gameoverMusic, false);
    if (RunData::topBar) RunData::topBar->endSceneTransition();
    RunData::localization->translateText(endOfRunTxt, isHeroAlive() ? kSurvivedRow : kFallenRow,
                                         langugeType::ENDOFRUN);
    start(delayBeforeCountingExp());
    hideTooltip();
}

bool RunOver::isHeroAlive() const {
    const Ref<Player> hero = RunData::playerInv ? RunData::playerInv->hero() : nullptr;
    // Without an inventory or a hero in it, the scene's own hidden hero decides, so `player` must
    // carry a Player.
    return (hero ? hero : player->get<Player>())->isAlive;
}

void RunOver::loadInitialLists() {
    // Defaults have to be stored before the loop, so that loading the findable artifacts picks
    // them up.
    if (storeDefaultUnlocks(UnlockList::FindableArtifacts))
        logInfo("findable artifacts list is empty! Setting defaults");
    for (const UnlockList list : {UnlockList::DeckEditCards, UnlockList::FindableCards,
                                  UnlockList::FindableArtifacts, UnlockList::StartingArtifacts})
        loadUnlocks(list);
}

// The name is taken by value because the coroutine still compares it after its first suspension,
// when a caller's temporary string would be gone.
Routine RunOver::LoadSceneAdditive(std::string sceneName) {
    Routine load = loadOverlay(sceneName);
    co_await load;
    if (sceneName != scene::kInventory) co_return;
    parkInParty(player);
    player->setActive(true);
}

Routine RunOver::delayBeforeCountingExp() {
    co_await seconds(kPauseBeforeCounting);
    expSlider->object()->setActive(true);
    start(expCountRoutine());
}

Routine RunOver::expCountRoutine() {
    while (true) {
        countStep();
        // The bar is settled before the check of totalExp, so a bar filled by the very last step
        // still gives its reward.
        if (expCounted >= static_cast<float>(expToNextLv.at(expIndex))) {
            RunData::soundManager->playSingleSfx(expBarLvUp);
            addRewardToList();
            Routine windows = createRewardWindow();
            co_await windows;
            // With eight thresholds, bars 0 to 6 are used: after bar 6 the index becomes 7, which
            // is above 8 - 2, and returns to 0.
            if (++expIndex > countOf(expToNextLv) - 2) expIndex = 0;
            logInfo("exp index is: {}", expIndex);
            // Each bar starts empty. If a threshold of 110 is passed at 125, the surplus of 15
            // isn't carried over.
            expCounted = 0;
        }
        if (totalExp <= 0) break;
        co_await seconds(kStepTime);
    }
    queue(rewardType::wishlist);
    Routine closingWindow = createRewardWindow();
    co_await closingWindow;
    logInfo("present continue button to go to start pg");
}

void RunOver::countStep() {
    // Always takes a full step, so totalExp may end below zero: 60 goes to 35, 10 and -15. The
    // loop therefore tests for <= 0.
    totalExp -= kExpPerStep;
    expCounted += kExpPerStep;
    const int threshold = expToNextLv.at(expIndex);
    expSlider->setValue(expCounted / static_cast<float>(threshold));
    expCountingText->text = fmt::format("{}/{}", roundToInt(expCounted), threshold);
    RunData::soundManager->playRepetitiveSfx(expCountSfx);
}

void RunOver::addRewardToList() {
    // The extras of the first bar are queued ahead of its regular card, and their windows open in
    // that order.
    if (expIndex == 0) queueFirstBarRewards();
    if (expIndex < countOf(kRewardOfBar)) queue(kRewardOfBar.at(expIndex));
    if (expIndex == countOf(kRewardOfBar)) logInfo("Shouldnt be able to go here");
}

void RunOver::queueFirstBarRewards() {
    logInfo("new hero unlocked if beat the first boss");
    // The boss is tested first, so the mage's flag isn't touched in a run that didn't beat it.
    if (RunData::bossDefeated && raiseFlag(pref::kMageLocked)) queue(rewardType::heroUnlockMage);
    if (raiseFlag(pref::kDeckBuilderUnlocked)) queue(rewardType::deckEdit);
    if (isHeroAlive()) queue(rewardType::ascensionLv);
}

void RunOver::queue(rewardType reward) {
    logInfo("reward queued: {}", enumName(reward));
    rewardToGive.push_back(reward);
}

Routine RunOver::createRewardWindow() {
    while (!rewardToGive.empty()) {
        logInfo("Reward available, opening reward");
        co_await seconds(kPauseBeforeWindow);
        // Polls once per pause. Both conditions are tested again after the wait, since the player
        // may have closed the last window meanwhile, and openRewardWindow needs a queued reward.
        if (!rewardWindow->activeSelf() && !rewardToGive.empty()) openRewardWindow();
    }
}

void RunOver::closeRewardWindowGetReward() {
    // A reward stays at the front of the queue while its window is open and leaves it only here,
    // which is what lets createRewardWindow go on or end.
    if (!rewardToGive.empty()) rewardToGive.erase(rewardToGive.begin());
    if (wishlistReward->activeSelf()) continueBtn->setActive(true);
    rewardWindow->setActive(false);
}

void RunOver::loadStartScreen() {
    RunData::enemiesFought = 0;
    scenes().load(scene::kHeroSelect);
}

} // namespace vell
