/*
 * Keeps the chosen level in the component and in `RunData` alike. Steps are held between 0 and the
 * class's highest level, then go through `pick`, which writes both copies and the texts together.
 */
#include "run/ascension_controller.h"

#include "engine/text/text.h"
#include "run/unlocks.h"

namespace vell {

void AscensionController::setAscensionLv() {
    pick(highestAscension(RunData::playersClass));
}

void AscensionController::incrAscensionLv() {
    stepTo(ascensionLv < highestAscension(RunData::playersClass) ? ascensionLv + 1 : ascensionLv);
}

void AscensionController::dcrAscensionLv() {
    stepTo(std::max(ascensionLv - 1, 0));
}

void AscensionController::resetAscension() {
    ascensionLv = RunData::ascensionLv = 0;
}

void AscensionController::stepTo(int level) {
    pick(level);
    logInfo("current ascension lv is : {}", level);
}

void AscensionController::pick(int level) {
    ascensionLv = RunData::ascensionLv = level;
    ascensionText->text = std::to_string(level);
    // With four descriptions, level 2 shows entry 2 and level 6 shows entry 3.
    ascensionDesc->text = ascensionDescriptions.at(std::min(level, countOf(ascensionDescriptions) - 1));
}

} // namespace vell
