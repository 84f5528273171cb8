#pragma once

#include "combat/status_effect.h"
#include "engine/storage/resources.h"
#include "run/player_inventory.h"
#include "support/fight.h"
#include "support/game_test.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/fill.h"
#include "tiles/item.h"
#include "tiles/queue.h"

#include <gmock/gmock.h>

namespace vell::test {

/// A fight on a grid of 3 x 3 that can grow to 3 x 5, with a hand of 3, against enemies that never act.
class TableTest : public GameTest {
protected:
    static constexpr int kEndlessHealth = 1'000'000;
    static constexpr int kBackpack = 15;
    static constexpr int kHand = 17;

    /// A magical attack, which deals exactly `damage`.
    static SkillTile* attack(int damage, SkillTraits traits = {}) {
        traits.magical = !traits.physical;
        traits.castOnEnemy = !traits.castOnEnemies;
        traits.baseAtkDmg = damage;
        return makeSkill(std::move(traits));
    }

    /// A modifier that looks for magical cards.
    static SkillTile* modifier(SkillTraits traits) {
        traits.tile = traits.findMagical = true;
        return makeSkill(std::move(traits));
    }

    void begin(FightSetup setup = {}, GameOptions options = {}) {
        relaunch(std::move(options));
        *resources().load<GridSettings>("Tuning/grid") = {3, 3, 3, 5, 3, 5};
        if (setup.enemies.empty()) setup.enemies = {makeEnemy(kEndlessHealth)};
        startFight(game(), setup);
    }

    Fight fight() { return Fight(game()); }

    /// Lays the cards into the grid in reading order; null leaves a cell empty.
    static void lay(const std::vector<SkillTile*>& cells) {
        for (int cell = 0; cell < countOf(cells); ++cell) {
            if (cells[cell]) Fight::put(cells[cell], cell);
        }
    }

    /// What the first enemy loses in one sweep, hit by hit.
    std::vector<int> sweep() {
        std::vector<int> hits;
        const Ref<Player> enemy = Fight::enemy();
        game().afterFrame = [&hits, enemy, health = enemy->playersHp]() mutable {
            if (!enemy || enemy->playersHp == health) return;
            hits.push_back(health - enemy->playersHp);
            health = enemy->playersHp;
        };
        fight().sweep();
        game().afterFrame = nullptr;
        return hits;
    }

    static Ref<Item> cardAt(int slot) { return Fight::slot(slot)->itemInSlot; }
    static PlayerInventory& party() { return *RunData::playerInv; }
};

} // namespace vell::test
