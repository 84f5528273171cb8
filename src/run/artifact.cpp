/*
 * Loads the artifact definitions of a folder and fills each from its named fields.
 */
#include "run/artifact.h"

#include "combat/status_effect.h"
#include "tiles/collections.h"

namespace vell {

std::vector<Artifact*> Artifact::loadFolder(std::string_view folder) {
    return getResourcesByID<Artifact>(folder);
}

void Artifact::read(Fields& fields) {
    // The strings are the keys that the data uses, so they must stay as they are when a member is
    // renamed.
    fields.read("ID", ID);
    fields.read("localizationID", localizationID);
    fields.require("artifactName", artifactName);
    fields.require("artifactSprite", artifactSprite);
    fields.read("_artifactType", _artifactType);
    fields.read("_startingArtifactType", _startingArtifactType);
    fields.read("statusGivenToPlayer", statusGivenToPlayer);
    fields.read("description", description);
}

} // namespace vell
