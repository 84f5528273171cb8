#pragma once

/// What the player has earned across runs, as it is read from the stores.
///
/// The stores are files that anyone can edit. A number outside its range is clamped when it is read. An ID
/// that no definition has is named in the log and left out of the lists in `RunData`, but stays in the file.

#include "services/run_data.h"

#include <string_view>
#include <vector>

namespace vell {

/// One of the four lists of unlocked cards and artifacts.
enum class UnlockList { DeckEditCards, FindableCards, FindableArtifacts, StartingArtifacts };

/// Stores what every player begins with, unless something is stored already. Returns whether it did.
bool storeDefaultUnlocks(UnlockList list);
/// Reads the stored list into its field of `RunData`.
void loadUnlocks(UnlockList list);
/// Adds `id` to the list in `RunData` and to the stored one.
void unlock(UnlockList list, int id);
/// Deletes the stored list. The one in `RunData` stays until the next load.
void forgetUnlocks(UnlockList list);

/// The IDs of every definition that the list could hold and does not, in rising order.
std::vector<int> stillLocked(UnlockList list);

/// The stored IDs under `key` that lie from 0 to `count` - 1, in their order.
std::vector<int> loadKnownIDs(std::string_view key, int count);

int highestAscension(playerClass hero);
/// Stores one level more for that class, and returns it.
int unlockAscension(playerClass hero);
int unspentSkillPoints();

} // namespace vell
