#pragma once

/// Starting a fight in the real game, and playing it with the pointer.

#include "combat/player.h"
#include "run/artifact.h"
#include "support/game.h"
#include "tiles/skill_tile.h"

#include <deque>

namespace vell {
class SlotData;
}

namespace vell::test {

/// Keeps a definition that a test has made for as long as the process runs.
template <class T>
T* keep(T definition) {
    static std::deque<T> kept;
    return &kept.emplace_back(std::move(definition));
}

SkillTile* makeSkill(SkillTraits traits);
/// An enemy without a figure. Without skills it never acts.
Unit* makeEnemy(int hitPoints, std::vector<SkillTile*> skills = {});

struct FightSetup {
    playerClass hero = playerClass::warrior;
    /// Each of the hero's four attributes. At 0 a card deals exactly its own damage.
    int attributes = 0;
    std::vector<SkillTile*> deck;
    std::vector<artifactType> artifacts;
    /// Test-made enemies, then real ones by template ("Units/gremlin"). With neither, `group` of `tier`.
    std::vector<Unit*> enemies;
    std::vector<std::string> enemyTemplates;
    int tier = 1;
    int group = 0;
    /// Called when the party stands, before the fight's scene loads.
    std::function<void()> beforeFight;
};

/// Takes a freshly launched game to the first turn of a fight, without tutorials.
void startFight(Game& game, const FightSetup& setup);

/// The player of whichever fight is on. What cannot be done throws `ScriptFailure`.
class Fight {
public:
    explicit Fight(Game& game) : game_(game) {}

    static Ref<Player> hero();
    /// By slot; null once dead.
    static Ref<Player> enemy(int slot = 0);
    static Ref<SlotData> slot(int index);
    /// From left to right.
    static std::vector<Ref<Item>> hand();
    static bool isOver();
    static bool isPlayersTurn();

    /// Lays a new card into a slot as if it had been placed on an earlier turn.
    static Ref<Item> put(SkillTile* skill, int slotIndex);

    void drag(Ref<Item> card, int slotIndex);
    /// Fills the first empty cells, then the backpack, for as long as the turn allows.
    void placeCards();
    /// Presses Attack, twice if it warns.
    void attack();
    /// Attacks, and waits until the sweep has ended.
    void sweep();
    /// Also returns when the fight is over.
    void waitForTurn();

    /// Places cards, attacks and waits for the next turn.
    void playTurn();
    void playToTheEnd(int mostTurns = 100);

private:
    Game& game_;
};

} // namespace vell::test
