/*
 * Sets up the map scene's prompt, hero figure and scenery from the state in RunData. Each
 * component does this once in onStart; later calls come from the prompt's button or the hero's
 * sounds.
 */
#include "worldmap/map_components.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "run/top_bar.h"
#include "services/sound_manager.h"
#include "worldmap/grid_click_detector.h"

namespace vell {

void WorldUIController::onStart() {
    // With a saved position the prompt is left as it is.
    if (!GridClickDetector::hasSavedPos()) showPrompt(true);
    if (RunData::topBar) RunData::topBar->showTopBar(true);
}

void WorldUIController::okBtnPress() {
    // A press while the prompt is hidden must not create the highlight cells again.
    if (!chooseStartSpace->activeSelf()) return;
    gridClickDetector->createStartPositionHighlightCells();
    RunData::soundManager->clickNormal();
    showPrompt(false);
}

void WorldUIController::showPrompt(bool shown) {
    for (const Ref<Object> part : {fadedBkgDrop, chooseStartSpace, okBtn}) part->setActive(shown);
    // The click detector is told in the same call, so its window state follows the prompt.
    gridClickDetector->setWindowOpen(shown);
}

void WorldMapHeroSfx::onStart() {
    if (RunData::playersClass == playerClass::wizard) spriteHolder->sprite = mageSprite;
    if (RunData::playersClass == playerClass::warrior) spriteHolder->sprite = warriorSprite;
}

void WorldMapHeroSfx::playHeroWalk1() const {
    RunData::soundManager->playSingleSfx(heroWalk1);
}

void WorldMapHeroSfx::playHeroWalk2() const {
    RunData::soundManager->playSingleSfx(heroWalk2);
}

void WorldMapHeroSfx::playHeroFly() const {
    RunData::soundManager->playSingleSfx(heroFly);
}

void WorldMapSpriteSwap::onStart() {
    const int world = RunData::currentWorld;
    spriteHolder->sprite = world == 0 ? spriteWM1 : world == 1 ? spriteWM2 : spriteWM3;
    if (world == 1 && modifyYvalues) spriteHolder->object()->setLocalPosition({0, yValues.at(1), 0});
    // World 2 leaves the animator as the scene set it.
    if (world < 2 && windBlowTree) windBlowTree->setEnabled(world == 0);
}

} // namespace vell
