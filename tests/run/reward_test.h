/*
 * Prepares a run in which victory rewards can be checked without a real map or fight. SetUp begins
 * the run, puts stubs in place of the scenes around it and fixes which cards and artifacts can be
 * found. A test may then call defeat() to get a fallen enemy, win() to show the victory with
 * chosen rolls, and the row helpers to read the visible entries by name.
 */
#pragma once

#include "combat/enemy_manager.h"
#include "combat/friendly_manager.h"
#include "engine/scene/scenes.h"
#include "run/map_reward_creator.h"
#include "scenes/fight/unit_bars.h"
#include "services/keys.h"
#include "support/run_test.h"

#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <utility>

namespace vell::test {

using Names = std::vector<std::string>;

/// A run whose neighbouring scenes are empty and count their loads, so that only the rewards are under test.
class RewardTest : public RunTest {
protected:
    void SetUp() override { beginRewardRun(); }

    void beginRewardRun(GameOptions options = {}) {
        beginRun(std::move(options));
        game().load("ToolTip");
        for (const char* scene : {"WorldMap", "StoryScene", "RandomEvent"}) {
            scenes().define(scene, [this, scene] {
                ++loads[scene];
                // The stub has to end the transition itself, as it contains nothing else that
                // would.
                topBar().endSceneTransition();
            });
        }
        scenes().define("CombatZoneTest", buildBareFight);
        for (const auto seen : {pref::kFirstTimeCard, pref::kFirstTimeGear}) preferences().setInt(seen, 1);
        // Set after beginRun, so that rewards draw from IDs 0 to 30 and 0 to 9.
        RunData::UnlockedFindableSkills = firstIDs(31);
        RunData::UnlockedFindableArtifacts = firstIDs(10);
    }

    static Player& hero() { return *inventory().hero(); }
    static MapRewardCreator& window() { return *inventory().rewardWindow; }

    /// Brings the party into a fight in which one enemy of that template has fallen.
    Ref<Player> defeat(std::string_view enemyTemplate = "Units/gremlin") {
        RunData::currentTier = 0;
        game().load("CombatZoneTest");
        EnemyManager& enemies = *RunData::enemyMngr;
        enemies.loadTuning();
        // With the same template in every entry, it does not matter which one createEnemies picks.
        std::ranges::fill(enemies.enemyPrefab, resources().prefab(enemyTemplate));
        enemies.createEnemies(enemyType{}, 0);
        // The exchange leaves null at index 0, so the list keeps its length while the enemy moves
        // to the fallen.
        return enemies.deadEnemies.emplace_back(std::exchange(enemies.listOfEnemies.at(0), nullptr));
    }

    /// Seeds the generator so that its next draws from 0 to 99 are these; -1 stands for any.
    static void rigRolls(const std::vector<int>& rolls) {
        for (int seed = 0;; ++seed) {
            Random trial(seed);
            // Draws before it looks at `roll`, so -1 still uses up one number. A roll of 100 or
            // more could never come up, and the search would find no seed.
            const auto comesUp = [&trial](int roll) { return trial.range(0, 100) == roll || roll < 0; };
            if (std::ranges::all_of(rolls, comesUp)) return rng().reseed(seed);
        }
    }

    static void win(int exp = 0, int gearRoll = 99, int monsterRoll = 99) {
        // The order must match the draws that displayVictory makes: gear first, one that is left
        // open, then the monster.
        rigRolls({gearRoll, -1, monsterRoll});
        inventory().displayVictory(exp, 25);
    }

    static Names waitingRewards() { return namesOfRows(inventory().rewardListTransform); }
    static Names victoryRows() { return namesOfRows(inventory().listOfVictoryObjsTransform); }

    void click(const std::string& name) {
        game().step(2);
        game().click(name);
    }

    std::map<std::string, int> loads;

private:
    static std::vector<int> firstIDs(int count) {
        std::vector<int> ids(count);
        std::iota(ids.begin(), ids.end(), 0);
        return ids;
    }

    static Names namesOfRows(Ref<Object> list) {
        Names names;
        for (const Ref<Object> row : list->children()) {
            // Hidden rows are skipped, so a reward that is merely switched off does not count.
            if (row->activeSelf()) names.push_back(row->name);
        }
        return names;
    }

    static void buildBareFight() {
        const Ref<Object> stage = Object::create("Stage");
        // All places are the same object; the list only needs an entry for each possible unit.
        const std::vector<Ref<Object>> places(CombatSide::kMostLivingUnits, stage);
        stage->add<FriendlyManager>()->friendlyPositions = places;
        stage->add<EnemyManager>()->enemyPositions = places;
        addBarGenerator(Object::create("Bars"));
    }
};

} // namespace vell::test
