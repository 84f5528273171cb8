#pragma once

/// What the rules of a fight ask of the rest of the run. Where the manager in question does not exist, the
/// answer is "none" and the request is dropped.

#include "run/artifact.h"
#include "services/prelude.h"

#include <vector>

namespace vell {

class Gear;
class Player;
enum class skillNodeType;

Ref<Player> partyHero();
/// The gear worn at that place of the party, in the order of its slots.
std::vector<Ref<Gear>> gearWornAt(int partyIndex);

/// The hero applies the statuses of its artifact of that type to itself, once however many it owns.
void grantArtifactStatuses(artifactType type);

int skillTreePoints(skillNodeType type);

void requestHitStop(float duration);
void holdQueue(bool hold);

} // namespace vell
