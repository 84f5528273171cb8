#pragma once

/// How a rule asks for the artifact that changes it. Until there is a party, the hero owns none.

#include "run/artifact.h"

namespace vell {

bool heroOwns(artifactType type);
bool heroOwns(startingArtifactType type);
int heroArtifactCount(artifactType type);

} // namespace vell
