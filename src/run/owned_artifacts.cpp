/*
 * Forwards each question about artifacts to the player inventory, and answers false or zero as
 * long as RunData::playerInv is null.
 */
#include "run/owned_artifacts.h"

#include "run/player_inventory.h"
#include "services/run_data.h"

namespace vell {

bool heroOwns(artifactType type) {
    return RunData::playerInv && RunData::playerInv->checkHasArtifact(type);
}

bool heroOwns(startingArtifactType type) {
    return RunData::playerInv && RunData::playerInv->checkHasStartingArtifact(type);
}

int heroArtifactCount(artifactType type) {
    return RunData::playerInv ? RunData::playerInv->countOfArtifact(type) : 0;
}

} // namespace vell
