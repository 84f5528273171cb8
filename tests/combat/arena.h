/*
 * Gives the combat tests a running fight and short ways to shape it. A test calls `begin` first,
 * since the accessors reach the units and managers through the running game. It then adds gear,
 * statuses or damage directly and reads the result with `lostBy`. Definitions made here go through
 * `keep`, because the fight refers to them by pointer.
 */
#pragma once

#include "combat/dmg_num.h"
#include "combat/enemy_manager.h"
#include "combat/friendly_manager.h"
#include "combat/status_effects.h"
#include "combat/turn_mngr.h"
#include "engine/storage/resources.h"
#include "run/gear_data.h"
#include "run/gear_generator.h"
#include "run/player_inventory.h"
#include "support/fight.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace vell::test {

/// A real fight between units that the test makes itself. The hero has 250 hit points and 50 mana.
class Arena : public GameTest {
protected:
    static constexpr int kHeroHp = 250;
    static constexpr int kDummyHp = 1000;

    void begin(const FightSetup& setup) { startFight(relaunch(), setup); }
    void beginAgainstDummies(int count, std::vector<artifactType> artifacts = {}) {
        // `makeEnemy` runs once and its result is copied, so all the dummies share one `Unit`.
        begin({.artifacts = std::move(artifacts), .enemies = std::vector(count, makeEnemy(kDummyHp))});
    }

    Fight fight() { return Fight(game()); }
    static Ref<Player> hero() { return Fight::hero(); }
    static Ref<Player> enemy(int slot = 0) { return Fight::enemy(slot); }
    static EnemyManager& enemies() { return *RunData::enemyMngr; }
    static FriendlyManager& friends() { return *RunData::friendMngr; }
    // Raising the maximum alone also counts as a loss.
    static int lostBy(Ref<Player> unit) { return unit->playerHpMax - unit->playersHp; }

    static SkillTile* spell(int damage) {
        return makeSkill({.magical = true, .baseAtkDmg = damage, .castOnEnemy = true});
    }

    static const Prefab* templateOf(Unit* unit) {
        // The function holds the bare pointer, so the unit has to outlive the prefab.
        return keep(Prefab("Unit", [unit](Ref<Object> object) { Player::furnish(object, unit); }));
    }

    /// A recruit with 100 hit points of its own; for `FightSetup::beforeFight`.
    static Ref<Player> recruit(std::vector<SkillTile*> skills = {}) {
        Unit* unit =
            keep(Unit{.body = {.traits = {.ally = true, ._base_str = 10}, .enemySkills = std::move(skills)}});
        const Ref<Object> object = templateOf(unit)->instantiate();
        RunData::playerInv->setRecruitParent(object);
        return object->get<Player>();
    }

    // Returns the piece held in the slot, so that a test can set its values after putting it on.
    static Gear& wear(int slot) {
        const Ref<GearData> holder = RunData::gearGen->slots().at(slot);
        holder->hold(RunData::gearGen->gearTemplate->instantiate()->get<Gear>());
        return *holder->GearInSlot;
    }

    /// Without a name of its own it gets one that no other status has.
    static StatusEffect* makeStatus(StatusEffect effect) {
        // Stacks are counted by status name, so two unnamed statuses must not share one. The count
        // runs on through all fights.
        static int made = 0;
        if (effect.statusName.empty()) effect.statusName = std::to_string(++made);
        return keep(std::move(effect));
    }

    static StatusEffect* give(Ref<Player> unit, StatusEffect* effect, int turns = 99) {
        // `turns` is what the unit gets, whatever the effect's own `duration` says.
        unit->addStatusEffect(effect, turns, effect->dmgPerTurn, 0);
        return effect;
    }
    static StatusEffect* give(Ref<Player> unit, StatusEffect effect, int turns = 99) {
        // Makes a new status at each call. To give the same one to several units, pass the
        // pointer.
        return give(unit, makeStatus(std::move(effect)), turns);
    }

    static void strike(Ref<Player> unit, float damage) {
        // A physical hit without splash, so `physResistance` applies.
        unit->takeDamage(damage, true, false, false, 0, colors::kRed, false);
    }

    /// The floating texts that wait to be shown.
    static std::vector<std::string> queuedTexts() {
        std::vector<std::string> texts;
        // The hero's pool also holds the texts of enemies. Reading leaves the queue as it is.
        for (const DmgNumPool::Entry& entry : hero()->dmgPool->dmgQueue) texts.push_back(entry.text);
        return texts;
    }

    /// Seeds the generator so that its next roll from 0 to 99 is `roll`.
    static void rigNextRoll(int roll) {
        // Tries seeds from 0 upwards on a separate generator until the first roll fits. A `roll`
        // outside the range would never be found, and any other draw made in between uses the
        // rigged one up.
        int seed = 0;
        while (Random(seed).range(0, 100) != roll) ++seed;
        rng().reseed(seed);
    }
};

} // namespace vell::test
