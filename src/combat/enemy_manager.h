#pragma once

#include "combat/combat_side.h"
#include "combat/enemy_groups.h"

namespace vell {

/// The enemy side of one fight. At its start it spawns the group that the run has reached; the party must be
/// in its places by then.
class EnemyManager : public CombatSide {
public:
    /// In the order they died.
    PlayerList deadEnemies;
    /// By slot; the slot of a dead enemy is null.
    PlayerList listOfEnemies;
    std::vector<Ref<Object>> enemyPositions;
    std::vector<const Prefab*> enemyPrefab;
    /// The template of each member of the group; no summons.
    std::vector<const Prefab*> spawnedPrefabs;
    /// Entry 0 is what `poisonAtStart` puts on each new enemy.
    StatusList statusEffects;
    const Prefab* bloodExplosion = nullptr;
    const Prefab* directionalBlood = nullptr;
    const Prefab* deathPoofEnemy = nullptr;
    const Prefab* deathPoofAlly = nullptr;
    const Prefab* sleepingFx = nullptr;
    const Prefab* stunnedFx = nullptr;
    /// Made as a child of each chain lightning, to draw its `line`.
    const Prefab* lightningBolt = nullptr;

    /// Reads `enemyPrefab` and `statusEffects` from their definition.
    void loadTuning();

    void spawnEnemyGroup();
    void createEnemies(enemyType typeOfEnemy, int pos);
    /// Does nothing while four enemies live.
    void spawnAtNextAvailableLocation(const Prefab* enemy, const Prefab* fx);
    /// The same for an entry of `enemyPrefab`.
    void spawnTemplate(int templateIndex, const Prefab* fx);
    /// Afterwards every enemy looks as hurt as the summoner and has changed places at random.
    void spawnIllusionAtNextAvailLoc(const Prefab* enemy, Ref<Player> summoner, const Prefab* fx);

    PlayerList getAliveEnemies() const { return livingOf(listOfEnemies); }
    bool checkEnemiesAlive() const;
    /// Whether a boss has died in this fight.
    bool checkIsBoss() const;
    /// Whether units of this entry of `spawnedPrefabs` may join the party.
    bool isRecruitable(const Prefab* spawned) const { return contains(recruitablePrefabs_, spawned); }

    // Every enemy alive when a tick begins takes all of it, even one that the tick itself kills on the way.
    void decreaseBuffStatus();
    void decreaseDebuffStatus();
    void allEnemyToOneHPDebug();

    void onRegister() override { RunData::enemyMngr = this; }
    void onStart() override { spawnEnemyGroup(); }

private:
    void poisonAtStart(Ref<Player> newcomer);
    void shufflePlaces();

    std::vector<const Prefab*> recruitablePrefabs_;
};

} // namespace vell
