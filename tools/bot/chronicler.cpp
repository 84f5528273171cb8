/*
 * Builds the report of a run by comparing the game's state at the end of each frame with what it
 * saw before. A change of turn manager opens a fight, and the end of combat closes it; the same
 * pass notes when the run last got on and how it ended. Once the run is over, close adds the
 * totals, while the game still exists.
 */
#include "bot/chronicler.h"

#include "combat/enemy_manager.h"
#include "combat/friendly_manager.h"
#include "combat/player.h"
#include "combat/turn_mngr.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/storage/stores.h"
#include "run/player_inventory.h"
#include "run/unlocks.h"
#include "services/keys.h"
#include "services/scene_names.h"
#include "worldmap/grid_click_detector.h"

namespace vell::bot {
namespace {

/// Everything that a run's end can grant, as one number that grows with each grant.
int countUnlocked() {
    return countOf(RunData::UnlockedDeckEditSkills) + countOf(RunData::UnlockedFindableSkills) +
           countOf(RunData::UnlockedFindableArtifacts) + countOf(RunData::UnlockedStartingArtifacts) +
           preferences().getInt(pref::kMageLocked) + preferences().getInt(pref::kDeckBuilderUnlocked) +
           unspentSkillPoints();
}

// Counts the given objects and everything below them.
int countObjects(const std::vector<Ref<Object>>& objects) {
    int count = countOf(objects);
    for (const Ref<Object> object : objects) count += countObjects(object->children());
    return count;
}

FightReport beginningOfFight() {
    FightReport fight;
    fight.world = RunData::currentWorld;
    fight.tier = RunData::currentTier;
    for (const Ref<Player> enemy : RunData::enemyMngr->getAliveEnemies()) {
        fight.enemies += (fight.enemies.empty() ? "" : ", ") + enemy->unit->unitName;
        fight.isBoss |= enemy->isBoss;
    }
    return fight;
}

} // namespace

Chronicler::Chronicler(std::int64_t seed, playerClass hero) {
    report.seed = seed;
    report.hero = hero;
}

void Chronicler::observe() {
    observeFight();
    observeProgress();
    if (RunData::gridClick || RunData::turnMngr) {
        hasSetOut_ = true;
        report.world = RunData::currentWorld;
        report.tier = RunData::currentTier;
        report.level = RunData::playerInv->hero()->playerLv;
    } else if (hasSetOut_ && report.ending == Ending::abandoned && scenes().isLoaded(scene::kRunEnd)) {
        // An ending that Run has set, such as a stalemate, is kept. As the ending changes here,
        // this happens once, and the count is the base from which close works out what was
        // granted.
        report.ending = Ending::defeat;
        unlockedBeforeEnd_ = countUnlocked();
    }
}

void Chronicler::observeFight() {
    if (!RunData::turnMngr) return;
    // True only in the first frame of a new manager. Between fights the old one is remembered, as
    // the method returns before this.
    if (std::exchange(fight_, RunData::turnMngr) != RunData::turnMngr) {
        report.fights.push_back(beginningOfFight());
        isFighting_ = true;
    }
    // The manager can outlast the combat, and its fight must not be reported twice.
    if (!isFighting_) return;
    FightReport& fight = report.fights.back();
    if (!fight_->combatEnd) {
        // The game counts turns from 0, so a count of 0 is reported as turn 1.
        fight.turns = fight_->turnCount + 1;
        return;
    }
    isFighting_ = false;
    fight.won = RunData::friendMngr->getAlivePlayer();
    fight.heroHpAfter = fight.won ? RunData::friendMngr->hero()->playersHp : 0;
    if (onFight) onFight(fight);
}

void Chronicler::observeProgress() {
    const auto [row, column] = GridClickDetector::getPlayersSavedLastPos();
    const std::array progress{countOf(report.fights), report.fights.empty() ? 0 : report.fights.back().turns,
                              row, column};
    // A new fight, another turn or a step on the map restarts the clock; anything else, such as
    // clicking through menus, does not.
    if (std::exchange(progress_, progress) != progress) progressAt_ = gameTime().realNow;
}

void Chronicler::close() {
    report.seconds = gameTime().realNow - startedAt_;
    // With 12 before and 15 now, the run granted 3. Other endings have no count to start from.
    if (report.ending == Ending::defeat) report.unlocks = countUnlocked() - unlockedBeforeEnd_;
    report.liveObjects = countObjects(scenes().roots());
    report.liveRoutines = scheduler().routineCount();
}

} // namespace vell::bot
