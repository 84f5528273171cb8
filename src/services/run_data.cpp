/*
 * Records the hero choice and returns the whole run state to its launch values by assigning empty
 * ones.
 */
#include "services/run_data.h"

#include "engine/core/enum_names.h"

namespace vell {
namespace {

// Each argument is assigned `{}`: numbers become 0, flags false, vectors empty and `playersClass`
// its first enumerator, warrior. A field with any other launch value can't be reset this way.
template <class... Fields>
void clear(Fields&... fields) {
    ((fields = {}), ...);
}

} // namespace

void RunData::setClassChoice(playerClass choice) {
    playersClass = choice;
    logInfo("Player hero choice is: {}", enumName(choice));
}

// The slots need no clearing: their managers went with the last engine.
void RunData::reset() {
    clear(playersClass, currentWorld, currentTier, tierIndex, ascensionLv, playerLv, randomSeed, randomState,
          enemiesFought, bossDefeated, listOfShopsVisited, currentHeroSkillList);
    clear(gridMasks, tier1EnemiesOrder, tier2EnemiesOrder, tier4EnemiesOrder, tier5EnemiesOrder,
          tier7EnemiesOrder, foundEventOrder, eventNumPointer);
    clear(UnlockedDeckEditSkills, UnlockedFindableSkills, UnlockedFindableArtifacts,
          UnlockedStartingArtifacts);
    clear(DEBUG_MODE, skillTreeInventoryOpen, PlayerInventoryOpen);
}

} // namespace vell
