/*
 * Builds and keeps the enemy side of a fight. The templates must be in place before the group for
 * the current tier is made from them, member by member; later summons and illusions come in
 * through the slot search shared with the party's side. The slot list is the common state: status
 * ticks, the check for survivors and the shuffling of places all start from it and have to allow
 * for empty slots.
 */
#include "combat/enemy_manager.h"

#include "combat/friendly_manager.h"
#include "combat/status_effects.h"
#include "combat/surroundings.h"
#include "engine/storage/resources.h"
#include "run/owned_artifacts.h"
#include "tiles/collections.h"

#include <algorithm>

namespace vell {
namespace {

constexpr int kOpeningPoisonStacks = 2;

struct EnemyTuning {
    std::vector<const Prefab*> enemyPrefab;
    StatusList statusEffects;

    void read(Fields& fields) {
        fields.require("enemyPrefab", enemyPrefab);
        fields.require("statusEffects", statusEffects);
    }
};

} // namespace

void EnemyManager::loadTuning() {
    const EnemyTuning* tuning = resources().load<EnemyTuning>("Tuning/enemies");
    enemyPrefab = tuning->enemyPrefab;
    statusEffects = tuning->statusEffects;
}

void EnemyManager::spawnEnemyGroup() {
    logInfo("~~~~~~~~~~~~~~run data tier index is {}", RunData::tierIndex);
    const EnemyGroup group = enemyGroupOf(RunData::currentTier, RunData::tierIndex);
    int place = group.firstPlace;
    for (const enemyType member : group.members) createEnemies(member, place++);
}

void EnemyManager::createEnemies(enemyType typeOfEnemy, int pos) {
    const EnemyKind kind = kindOf(typeOfEnemy);
    // The caller has already counted the place, so a skipped member leaves a gap in the row.
    if (kind.templateIndex == enemyTemplate::kNone) return;
    // This lookup and the one for the place are checked: an index past the end throws instead of
    // reading beyond the list.
    const Prefab* prefab = enemyPrefab.at(kind.templateIndex);
    const Ref<Object> made = prefab->instantiateAt(enemyPositions.at(pos)->position(), object());
    made->name = kind.objectName;

    const Ref<Player> newcomer = made->get<Player>();
    spawnedPrefabs.push_back(prefab);
    if (newcomer->isRecruitable) recruitablePrefabs_.push_back(prefab);
    listOfEnemies.push_back(newcomer);
    newcomer->createBars();
    if (heroOwns(artifactType::poisonAtStart) && !newcomer->isSleeping()) poisonAtStart(newcomer);
}

// Adds two separate stacks with the poison's own duration, inflicted by the hero. Summons do not
// pass through `createEnemies`, so they are not poisoned here.
void EnemyManager::poisonAtStart(Ref<Player> newcomer) {
    const StatusEffect* poison = statusEffects.at(0);
    for (int stack = 0; stack < kOpeningPoisonStacks; ++stack)
        partyHero()->inflictStatus(newcomer, poison, poison->duration);
}

void EnemyManager::spawnAtNextAvailableLocation(const Prefab* enemy, const Prefab* fx) {
    if (const Ref<Player> summon = summonInto(listOfEnemies, enemyPositions, enemy, fx)) summon->createBars();
}

void EnemyManager::spawnTemplate(int templateIndex, const Prefab* fx) {
    spawnAtNextAvailableLocation(enemyPrefab.at(templateIndex), fx);
}

void EnemyManager::spawnIllusionAtNextAvailLoc(const Prefab* enemy, Ref<Player> summoner, const Prefab* fx) {
    // A summoner that fell while casting would hand every enemy its lack of hit points.
    if (!summoner->isAlive) return;
    const Ref<Player> illusion = summonInto(listOfEnemies, enemyPositions, enemy, fx);
    // When the side is full, nothing is copied or shuffled either.
    if (!illusion) return;
    illusion->isIllusion = true;
    illusion->createBars();

    // The summoner and the new illusion are in this list too, so all living enemies end up with
    // equal hit points and mana, and their debuffs are cleared.
    for (const Ref<Player> lookalike : getAliveEnemies()) {
        lookalike->playersHp = summoner->playersHp;
        lookalike->playersMana = summoner->playersMana;
        lookalike->UpdateHpBar();
        lookalike->UpdateManaBar();
        lookalike->ClearStatusDebuffs();
    }
    shufflePlaces();
    RunData::friendMngr->hero()->deselectPlayerEnemy();
}

void EnemyManager::shufflePlaces() {
    // Only positions change; each unit keeps its slot. With the order {2, 0, 1} the unit in slot 0
    // moves to place 2. An empty slot uses up the place drawn for it, which then stays free.
    const std::vector<int> order = shuffledPositions(countOf(listOfEnemies));
    for (int slot = 0; slot < countOf(listOfEnemies); ++slot) {
        const Ref<Player> unit = listOfEnemies[slot];
        if (!unit) continue;
        const Vec3 place = enemyPositions.at(order[slot])->position();
        unit->object()->setPosition(place);
        unit->moveBars(place);
    }
}

bool EnemyManager::checkEnemiesAlive() const {
    if (std::ranges::any_of(listOfEnemies, [](Ref<Player> unit) { return unit && unit->isAlive; }))
        return true;
    logInfo("there are no emeies left!");
    return false;
}

bool EnemyManager::checkIsBoss() const {
    if (std::ranges::none_of(deadEnemies, [](Ref<Player> unit) { return unit && unit->isBoss; }))
        return false;
    logInfo("there is a boss!");
    return true;
}

void EnemyManager::decreaseBuffStatus() {
    for (const Ref<Player> unit : getAliveEnemies())
        unit->GetStatusEffects()->decreaseDurationOfStatus(1, false);
}

void EnemyManager::decreaseDebuffStatus() {
    for (const Ref<Player> unit : getAliveEnemies()) {
        const Ref<StatusEffects> statuses = unit->GetStatusEffects();
        // Damage comes before the count falls, so a debuff in its last turn still gets to hurt.
        statuses->takeDmgFromStatus();
        statuses->decreaseDurationOfStatus(1, true);
    }
}

void EnemyManager::allEnemyToOneHPDebug() {
    for (const Ref<Player> unit : getAliveEnemies()) {
        unit->playersHp = 1;
        unit->UpdateHpBar();
    }
}

} // namespace vell
