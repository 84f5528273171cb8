/*
 * Keeps the unlock lists in two places, the save data and RunData, and the counts for ascension
 * and skill points in the preferences. storageOf ties an UnlockList to its save key and its
 * RunData field, and the functions that take a list go through it. For a new player the defaults
 * have to be stored before loadUnlocks fills RunData, and stillLocked needs that load, since it
 * compares against RunData alone.
 */
#include "run/unlocks.h"

#include "run/artifact.h"
#include "services/keys.h"
#include "tiles/skill_tile.h"

#include <fmt/ranges.h>

#include <array>
#include <numeric>

namespace vell {
namespace {

constexpr int kCardsFindableAtFirst = 31;
constexpr int kArtifactsFindableAtFirst = 11;
/// More levels or points than anyone can earn.
constexpr int kLargestCount = 9999;

struct Storage {
    std::string_view key;
    std::vector<int>* inUse;
};

const Storage& storageOf(UnlockList list) {
    // Indexed by the enumerator's value, so the rows must keep the order of UnlockList.
    static constexpr std::array<Storage, 4> kByList{{
        {save::kUnlockedDeckEditCards, &RunData::UnlockedDeckEditSkills},
        {save::kUnlockedFindableCards, &RunData::UnlockedFindableSkills},
        {save::kUnlockedFindableArtifacts, &RunData::UnlockedFindableArtifacts},
        {save::kUnlockedStartingArtifacts, &RunData::UnlockedStartingArtifacts},
    }};
    return kByList[static_cast<int>(list)];
}

std::vector<int> firstIDs(int count) {
    std::vector<int> ids(count);
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
}

std::vector<int> defaultsOf(UnlockList list) {
    if (list == UnlockList::DeckEditCards) return {0, 1, 2, 22, 14, 21, 30, 15, 6};
    if (list == UnlockList::FindableCards) return firstIDs(kCardsFindableAtFirst);
    if (list == UnlockList::FindableArtifacts) return firstIDs(kArtifactsFindableAtFirst);
    return {};
}

int definitionCount(UnlockList list) {
    if (list == UnlockList::FindableArtifacts)
        return countOf(Artifact::loadFolder(Artifact::kFindableFolder));
    if (list == UnlockList::StartingArtifacts)
        return countOf(Artifact::loadFolder(Artifact::kStartingFolder));
    // Both card lists draw on the same definitions and so share one count.
    return countOf(loadPlayerSkills());
}

int storedCount(std::string_view key) {
    return std::clamp(preferences().getInt(key), 0, kLargestCount);
}

} // namespace

bool storeDefaultUnlocks(UnlockList list) {
    const std::string_view key = storageOf(list).key;
    // An empty stored list counts as nothing stored.
    if (!saveData().load(key).empty()) return false;
    saveData().save(key, defaultsOf(list));
    return true;
}

void loadUnlocks(UnlockList list) {
    *storageOf(list).inUse = loadKnownIDs(storageOf(list).key, definitionCount(list));
}

void unlock(UnlockList list, int id) {
    const Storage& storage = storageOf(list);
    storage.inUse->push_back(id);
    // Read afresh instead of saving the list in use, which lacks the IDs that loadKnownIDs passed
    // over; saving that one would drop them from the file.
    std::vector<int> stored = saveData().load(storage.key);
    stored.push_back(id);
    saveData().save(storage.key, stored);
}

void forgetUnlocks(UnlockList list) {
    saveData().deleteKey(storageOf(list).key);
}

std::vector<int> stillLocked(UnlockList list) {
    // With five definitions, of which 0 and 2 are unlocked, 1, 3 and 4 remain.
    std::vector<int> ids = firstIDs(definitionCount(list));
    std::erase_if(ids, [list](int id) { return contains(*storageOf(list).inUse, id); });
    return ids;
}

std::vector<int> loadKnownIDs(std::string_view key, int count) {
    std::vector<int> ids = saveData().load(key);
    // For a count of 5, the IDs 4, 9, -1, 2 become 4, 2, 9, -1, and unknown covers the last two.
    // It points into ids, so the warning has to come before the erase.
    const auto unknown =
        std::ranges::stable_partition(ids, [count](int id) { return id >= 0 && id < count; });
    if (!unknown.empty())
        logWarning("{}: passed over the IDs that no definition has: {}", key, fmt::join(unknown, ", "));
    ids.erase(unknown.begin(), unknown.end());
    return ids;
}

int highestAscension(playerClass hero) {
    return storedCount(pref::ascensionLv(hero));
}

int unlockAscension(playerClass hero) {
    const int level = highestAscension(hero) + 1;
    preferences().setInt(pref::ascensionLv(hero), level);
    return level;
}

int unspentSkillPoints() {
    return storedCount(pref::kSkillTreePoints);
}

} // namespace vell
