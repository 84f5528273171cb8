/*
 * Shows a single reward over the map. Both kinds go through `open`, which reports the map window
 * as open; `closeRewardWindow` must follow to take that back.
 */
#include "run/end_game_reward_creator.h"

#include "services/run_data.h"
#include "services/sound_manager.h"
#include "tiles/shop_spell_tile.h"
#include "tiles/skill_tile.h"
#include "worldmap/grid_click_detector.h"

namespace vell {

void EndGameRewardCreator::open(Ref<Object> btn, Ref<Object> pane) {
    setMapWindowOpen(true);
    btn->setActive(false);
    for (const Ref<Object> part : {rewardWindow, closeBtnCollectSingle, pane}) part->setActive(true);
}

void EndGameRewardCreator::giveCard(Ref<Object> btn, int tileID) {
    open(btn, giveCardRwrd);
    const Ref<ShopSpellTile> face = giveCardRwrd->getInChildren<ShopSpellTile>();
    // An unknown `tileID` throws here, before the card joins the run's list.
    face->setTile(loadPlayerSkills().at(tileID));
    face->priceBtn->setActive(false);
    RunData::currentHeroSkillList.push_back(tileID);
}

void EndGameRewardCreator::giveArtifact(Ref<Object> btn) {
    open(btn, artifactRewardWindow);
    RunData::soundManager->playSingleSfx(findArtifact);
}

void EndGameRewardCreator::closeRewardWindow() {
    setMapWindowOpen(false);
    // Closes every pane, whichever one was open, so it needs no record of the reward shown.
    for (const Ref<Object> window : {rewardWindow, giveCardRwrd, artifactRewardWindow, giveGenericWindow})
        window->setActive(false);
    RunData::soundManager->clickNormal();
}

} // namespace vell
