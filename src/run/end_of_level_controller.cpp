/*
 * Counts the fight and plays the first clip on each showing, then plays the second when the pane
 * is dismissed.
 */
#include "run/end_of_level_controller.h"

#include "combat/player.h"
#include "services/sound_manager.h"

namespace vell {

void EndOfLevelController::onEnable() {
    ++RunData::enemiesFought;
    RunData::soundManager->playSingleSfx(endOfLvClips.at(0));
}

void EndOfLevelController::onStart() {
    if (const Ref<Object> hero = Object::find(Player::kHeroTag)) player = hero->get<Player>();
}

void EndOfLevelController::hitNext() {
    // A second press finds the pane hidden and plays no sound.
    if (!lvCompPane->activeSelf()) return;
    lvCompPane->setActive(false);
    RunData::soundManager->playSingleSfx(endOfLvClips.at(1));
}

} // namespace vell
