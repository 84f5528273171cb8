#pragma once

#include "services/prelude.h"

namespace vell {

/// A small reward window that shows one card or one artifact. Each opening hides the button that led to it
/// and counts as a window over the map until it is closed.
class EndGameRewardCreator : public Component {
public:
    /// Also adds the card to the run's list of skills.
    void giveCard(Ref<Object> btn, int tileID);
    void giveArtifact(Ref<Object> btn);
    void closeRewardWindow();

    Ref<Object> rewardWindow;
    /// Holds a `ShopSpellTile`.
    Ref<Object> giveCardRwrd;
    Ref<Object> artifactRewardWindow;
    const Sound* findArtifact = nullptr;
    Ref<Object> giveGenericWindow;
    Ref<Object> closeBtnCollectSingle;

private:
    void open(Ref<Object> btn, Ref<Object> pane);
};

} // namespace vell
