/*
 * Brings a launched game to the first turn of a fight and then plays it. startFight loads the
 * overlays, builds the hero and deck on them, loads the fight and adds the enemies that the test
 * asked for; the order matters because later steps use what earlier ones left in RunData. Fight
 * keeps no state of the fight itself: its questions read RunData each time, and its moves go
 * through Game's pointer, apart from put, which lays a card directly.
 */
#include "support/fight.h"

#include "combat/enemy_manager.h"
#include "combat/friendly_manager.h"
#include "combat/turn_mngr.h"
#include "engine/storage/resources.h"
#include "engine/ui/button.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "services/keys.h"
#include "services/scene_names.h"
#include "tiles/deck.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/fill.h"
#include "tiles/item.h"
#include "tiles/queue.h"

#include <utility>

namespace vell::test {
namespace {

/// No group belongs to it.
constexpr int kEmptyTier = 0;
constexpr float kLongestTurn = 600;

// Every hero starts from the warrior prefab; for a wizard the unit is swapped before artifacts and
// stats are applied, so that both land on the right unit.
void makeHero(const FightSetup& setup) {
    RunData::playersClass = setup.hero;
    const Ref<Object> object = resources().prefab("Units/warrior")->instantiate(RunData::playerInv->object());
    const Ref<Player> hero = object->get<Player>();
    if (setup.hero == playerClass::wizard) hero->unit = resources().load<Unit>("Units/wizard");
    for (const artifactType type : setup.artifacts) {
        Artifact* artifact = keep(Artifact{});
        artifact->_artifactType = type;
        hero->unit->listOfArtifacts.push_back(artifact);
    }
    RunData::playerInv->playerUnits.push_back(object);
    hero->setPlayerBaseStats(setup.attributes, setup.attributes, setup.attributes, setup.attributes);
    hero->setRefAndMakeNotPlayable();
    hero->initializePlayer();
    hero->setInitialHpManaPlayer();
}

Ref<Item> giveCard(SkillTile* skill) {
    const Ref<Item> card = Item::create(skill, nullptr);
    card->moveToPile(RunData::playerInv->cardDrawPile);
    RunData::playerInv->playerCards.push_back(card);
    return card;
}

// Puts the enemy in every template entry for one createEnemies call, then gives the old templates
// back. The place is the number of enemies so far: with two standing, the next gets 2.
void spawn(const Prefab* enemy) {
    EnemyManager& side = *RunData::enemyMngr;
    // Whichever kind is asked for, this one appears.
    auto templates = std::exchange(side.enemyPrefab, std::vector(side.enemyPrefab.size(), enemy));
    side.createEnemies(enemyType{}, countOf(side.listOfEnemies));
    side.enemyPrefab = std::move(templates);
}

Ref<SlotData> firstEmptyPlace() {
    for (const Ref<SlotData> slot : RunData::fill->placedSlots()) {
        if (!slot->itemInSlot && slot->object()->isShown()) return slot;
    }
    return nullptr;
}

} // namespace

SkillTile* makeSkill(SkillTraits traits) {
    SkillTile* skill = keep(SkillTile{});
    static_cast<SkillTraits&>(*skill) = std::move(traits);
    return skill;
}

Unit* makeEnemy(int hitPoints, std::vector<SkillTile*> skills) {
    Unit* unit = keep(Unit{});
    unit->HpMax = unit->HP = hitPoints;
    unit->body.traits.enemy = true;
    unit->body.enemySkills = std::move(skills);
    return unit;
}

void startFight(Game& game, const FightSetup& setup) {
    preferences().setInt(pref::kFirstTimePlaying, 1);
    for (const char* overlay : {"TopBar", "ToolTip", "PlayerInventory"}) game.load(overlay);
    makeHero(setup);
    for (SkillTile* skill : setup.deck) {
        giveCard(skill);
        RunData::currentHeroSkillList.push_back(skill->ID);
    }
    RunData::topBar->newTopBar();
    RunData::topBar->showTopBar(true);

    const bool hasOwnEnemies = !setup.enemies.empty() || !setup.enemyTemplates.empty();
    // Tier 0 holds only while the scene loads, so that it brings no enemies of its own. The real
    // tier is set again after the load.
    RunData::currentTier = hasOwnEnemies ? kEmptyTier : setup.tier;
    RunData::tierIndex = setup.group;
    // With the orders fixed, position and group agree: group 2 is entry 2 in each list.
    RunData::tier1EnemiesOrder = RunData::tier2EnemiesOrder = RunData::tier4EnemiesOrder =
        RunData::tier5EnemiesOrder = RunData::tier7EnemiesOrder = {0, 1, 2, 3};
    if (setup.beforeFight) setup.beforeFight();
    game.load(scene::kFight);
    RunData::currentTier = setup.tier;

    for (Unit* unit : setup.enemies) {
        const Prefab enemy("Enemy", [unit](Ref<Object> object) { Player::furnish(object, unit); });
        spawn(keep(enemy));
    }
    for (const std::string& path : setup.enemyTemplates) spawn(resources().prefab(path));
    // Looking the button up by name throws when none is shown, so this waits only for one that is
    // there but covered.
    game.waitUntil("the table can be reached", [] { return Game::canReach("Attack"); });
}

Ref<Player> Fight::hero() {
    return RunData::friendMngr->hero();
}

Ref<Player> Fight::enemy(int slot) {
    return RunData::enemyMngr->listOfEnemies.at(slot);
}

Ref<SlotData> Fight::slot(int index) {
    return RunData::fill->slots.at(index);
}

std::vector<Ref<Item>> Fight::hand() {
    std::vector<Ref<Item>> cards;
    for (const Ref<SlotData> slot : RunData::fill->handSlots()) {
        if (slot->itemInSlot) cards.push_back(slot->itemInSlot);
    }
    return cards;
}

bool Fight::isOver() {
    return !RunData::turnMngr || RunData::turnMngr->combatEnd;
}

bool Fight::isPlayersTurn() {
    if (isOver()) return false;
    const Ref<Object> attack = RunData::deck->runQueueBtn;
    return attack->isShown() && attack->getInChildren<Button>()->interactable;
}

Ref<Item> Fight::put(SkillTile* skill, int slotIndex) {
    const Ref<Item> card = giveCard(skill);
    card->beenChosen = true;
    card->refreshFace();
    slot(slotIndex)->hold(card);
    RunData::fill->checkGemAtSlots();
    return card;
}

void Fight::drag(Ref<Item> card, int slotIndex) {
    game_.drag(card, slot(slotIndex));
}

// The number of drags is settled at the start: with 3 choices and 1 made, 2 are left. Hand and
// free place are read again for each, as a drag changes them.
void Fight::placeCards() {
    const Deck& deck = *RunData::deck;
    for (int left = deck.maxChoices - deck.choicesMade; left > 0; --left) {
        const Ref<SlotData> place = firstEmptyPlace();
        if (!place || hand().empty()) return;
        drag(hand().front(), place->id);
    }
}

// The second press happens only if the first left the turn with the player. Called outside the
// player's turn, it presses nothing and returns.
void Fight::attack() {
    for (int press = 0; press < 2 && isPlayersTurn(); ++press) game_.click("Attack");
    if (isPlayersTurn()) throw ScriptFailure("the attack does not begin");
}

void Fight::sweep() {
    attack();
    game_.waitUntil("the sweep ends", [] { return !RunData::queue->canRun; }, kLongestTurn);
}

void Fight::waitForTurn() {
    game_.waitUntil("it is the player's turn", [] { return isOver() || isPlayersTurn(); }, kLongestTurn);
}

void Fight::playTurn() {
    placeCards();
    attack();
    waitForTurn();
}

void Fight::playToTheEnd(int mostTurns) {
    for (int turn = 0; !isOver(); ++turn) {
        // Checked before a turn is played, so mostTurns turns are allowed in full; a fight that
        // ends on the last one passes.
        if (turn == mostTurns) throw ScriptFailure(fmt::format("the fight is not over after {} turns", turn));
        playTurn();
    }
}

} // namespace vell::test
