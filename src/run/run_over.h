#pragma once

#include "run/outside_links.h"
#include "services/prelude.h"

#include <string>
#include <vector>

namespace vell {

class Player;

enum class rewardType {
    /// A card that can be found becomes available to the deck editor.
    newCardForDeck,
    newCardToFind,
    newArtifactToFind,
    newArtifactToStart,
    heroUnlockMage,
    deckEdit,
    skillTreePt,
    /// The closing window.
    wishlist,
    ascensionLv,
};

/// The end of a run. Its experience runs into a row of bars, and every bar that fills unlocks something for
/// the runs to come, shown in a window of its own. The counting waits while a window is open.
///
/// Each unlock is stored before it is shown. Where nothing is left to unlock, the window says so.
class RunOver : public Component {
public:
    void loadInitialLists();
    Routine LoadSceneAdditive(std::string sceneName);
    Routine delayBeforeCountingExp();
    Routine expCountRoutine();
    /// Queues the rewards of the bar at `expIndex`.
    void addRewardToList();
    /// Ends when the player has closed the window of every queued reward.
    Routine createRewardWindow();
    void closeRewardWindowGetReward();
    void loadStartScreen();
    void openChatInviteLink() { openInBrowser(OutsideLink::ChatInvite); }
    void openStorePage() { openInBrowser(OutsideLink::StorePage); }

    // What a window grants and shows (run_over_rewards.cpp)

    /// For the first queued reward.
    void openRewardWindow();
    void giveCard(rewardType rwrdType);
    void giveArtifact(rewardType rwrdType);

    void onStart() override;

    /// For developers: the boss counts as beaten, and `totalExp` stays as the scene has set it.
    bool debugExp = false;
    /// Still to be counted.
    float totalExp = 0;
    /// In the current bar.
    float expCounted = 0;
    int expIndex = 0;
    /// What fills each bar. After the last but one comes the first again.
    std::vector<int> expToNextLv;
    std::vector<rewardType> rewardToGive;

    Ref<Text> endOfRunTxt;
    /// Shown with `debugExp`.
    Ref<Object> debugSfx;
    Ref<Slider> expSlider;
    Ref<Text> expCountingText;
    SoundList expCountSfx;
    const Sound* gameoverMusic = nullptr;
    const Sound* expBarLvUp = nullptr;
    SoundList getRwrdSfx;

    Ref<Object> rewardWindow;
    Ref<Text> rwrdTitle;
    /// Holds a `ShopSpellTile`.
    Ref<Object> cardReward;
    Ref<Object> genericReward;
    Ref<Object> wishlistReward;
    Ref<Image> genericImg;
    const Sprite* mageHeroIcon = nullptr;
    const Sprite* deckEditIcon = nullptr;
    const Sprite* skillPointIcon = nullptr;
    const Sprite* ascensionIcon = nullptr;
    Ref<Text> genericRewardDesc;
    /// Holds a `ChooseArtifacts`.
    Ref<Object> artifactReward;
    Ref<Text> artifactTitle;
    Ref<Text> artifactDesc;

    /// A hidden hero, who joins the party only when this scene has to load the party itself.
    Ref<Object> player;
    Ref<Object> continueBtn;

private:
    bool isHeroAlive() const;
    void countStep();
    void queueFirstBarRewards();
    void queue(rewardType reward);
    void showGeneric(const Sprite* icon, std::string description);
    void grantAscension();
};

} // namespace vell
