/*
 * Deals the hands of a fight and gathers the cards again after it. onStart loads and resets the
 * cards, shuffles the draw pile and deals the first hand through choosableTiles, which discards,
 * draws, recounts the piles and starts the dealing effects. turnCount goes up after each draw and
 * decides when artifact bonuses begin and end. Cards move by changing parent, so a pile's child
 * count is its size.
 */
#include "tiles/tile_generator.h"

#include "combat/player.h"
#include "engine/text/text.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "services/sound_manager.h"
#include "tiles/bezier_path.h"
#include "tiles/collections.h"
#include "tiles/deck.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/fill.h"
#include "tiles/item.h"
#include "tiles/skill_tile.h"

#include <array>

namespace vell {
namespace {

constexpr std::array kBossTiers{3, 6};
constexpr float kDealInterval = 0.15f;
/// The hands that `viewMoreTwoTurns` makes larger.
constexpr int kLargerHands = 2;
/// What `choose2AtStart` costs, of the hero's maximum hit points.
constexpr float kSecondChoicePrice = 0.05f;

Ref<Object> drawCards() {
    return RunData::playerInv->cardDrawPile;
}

Ref<Object> discardedCards() {
    return RunData::playerInv->cardDiscardPile;
}

/// Last card first, to the bottom of the draw pile.
void moveUnderDrawPile(Ref<Object> pile) {
    while (pile->childCount() > 0) pile->child(pile->childCount() - 1)->get<Item>()->moveToPile(drawCards());
}

/// Null when all are taken.
Ref<SlotData> firstEmptyOf(Fill::Slots slots) {
    // An empty slot whose object is switched off counts as taken.
    const auto found = std::ranges::find_if(
        slots, [](Ref<SlotData> slot) { return !slot->itemInSlot && slot->object()->activeSelf(); });
    return found == slots.end() ? nullptr : *found;
}

void deal(Ref<Item> card, SlotData& slot) {
    // SlotData::onDrop records previousSlotID only while beenChosen is false. A card dealt to the
    // hand therefore remembers its hand slot on its first move, while one dealt straight to
    // another slot keeps kNoSlot.
    card->previousSlotID = Item::kNoSlot;
    card->beenChosen = !RunData::fill->isHandSlot(slot.id);
    card->isMovable = true;
    card->refreshFace();
    slot.hold(card);
}

void showCount(Ref<Object> icon, Ref<Object> pile) {
    icon->getInChildren<Text>()->text = std::to_string(pile->childCount());
}

} // namespace

void TileGenerator::onRegister() {
    RunData::tileGen = this;
}

void TileGenerator::onStart() {
    listOfSkills = loadPlayerSkills();
    logInfo("skills loaded is {}", listOfSkills.size());
    // Needs listOfSkills, and has to run before the first hand is dealt, so that the cards are
    // dealt with their charges and borders set.
    prepareCards();

    RunData::deck->DeckIDs = shuffled(RunData::deck->DeckIDs);
    randomizeDeck(drawCards());
    choosableTiles();

    // Tiers 3 and 6 pick from bossMusicList, the others from musicList.
    const bool isBossFight = contains(kBossTiers, RunData::currentTier);
    RunData::soundManager->playMusic(rng().pick(isBossFight ? bossMusicList : musicList), true);
    RunData::playerInv->hero()->checkBeginRoundArtifacts();
    RunData::topBar->viewUnitBars(false);
}

void TileGenerator::prepareCards() {
    for (SkillTile* skill : listOfSkills) {
        skill->charges = skill->maxCharges;
        // The upgrade is a tile with its own charges, so it is refilled separately. Null means
        // that the skill has none.
        if (SkillTile* upgrade = skill->skillUpgrade) upgrade->charges = upgrade->maxCharges;
    }
    for (const Ref<Item> card : RunData::playerInv->playerCards) {
        if (card->execSkill->isUpgraded) card->enableUpgradeBorder();
        card->execSkill->maxNumTimesBeforeDiscard = ExecutableSkillTile::kPlaysBeforeExhaust;
    }
}

void TileGenerator::randomizeDeck(Ref<Object> pile) {
    const std::vector<int> positions = shuffledPositions(pile->childCount());
    // Each move shifts the cards between the old and the new place, so child(i) is whichever card
    // stands there by then. With positions {2, 0, 1}, the cards A B C become B C A, then C B A,
    // then C A B.
    for (int i = 0; i < countOf(positions); ++i) pile->child(i)->setSiblingIndex(positions[i]);
}

void TileGenerator::shuffleDiscard() {
    RunData::deck->DeckIDs = shuffled(RunData::deck->DiscardIDs);
}

void TileGenerator::choosableTiles() {
    // The order matters: discarding frees the hand slots that getNextTiles fills, and lets the old
    // hand be reshuffled if the draw pile runs short. The counts follow once the cards have moved.
    // createPaths only adds effects and sounds, since the cards already lie in their slots.
    discardHand();
    getNextTiles();
    updateDecksCount();
    start(createPaths());
}

void TileGenerator::discardHand() {
    for (const Ref<SlotData> slot : RunData::fill->handSlots()) {
        if (slot->itemInSlot) slot->take()->moveToPile(discardedCards());
    }
}

void TileGenerator::getNextTiles() {
    // Comes before amountChoices is read, because a bonus may call addChoice or removeChoice.
    checkBeginRndArtiBonus();
    const int handSize = RunData::fill->amountChoices;
    if (drawCards()->childCount() < handSize) {
        // The shuffled discards go underneath, so the cards left in the draw pile are still drawn
        // now. With a hand of 5, a draw pile of 2 and 8 discards, both old cards and 3 of the
        // discards are dealt.
        randomizeDeck(discardedCards());
        moveUnderDrawPile(discardedCards());
    }
    // Runs from the highest index down, because dealing a card takes it out of the pile and would
    // shift the ones after it. With 5 to deal, the fifth card gets the first empty slot and the
    // top card the last. An empty pile starts at -1 and deals nothing.
    for (int index = std::min(handSize, drawCards()->childCount()) - 1; index >= 0; --index) {
        const Ref<SlotData> slot = firstEmptyOf(RunData::fill->handSlots());
        if (slot) deal(drawCards()->child(index)->get<Item>(), *slot);
    }
    ++turnCount;
}

void TileGenerator::checkBeginRndArtiBonus() {
    const Ref<Player> hero = RunData::playerInv->hero();
    for (const Artifact* artifact : hero->unit->listOfArtifacts) {
        if (artifact->_artifactType == artifactType::viewMoreTwoTurns) {
            // turnCount is still the number of earlier hands here. The extra choice comes at 0 and
            // goes at 2, so the first and second hands have it and the third does not.
            if (turnCount == 0) RunData::fill->addChoice();
            if (turnCount == kLargerHands) RunData::fill->removeChoice();
        }
        if (artifact->_artifactType == artifactType::choose2AtStart && turnCount == 0) {
            RunData::deck->incrMaxChoice();
            // A hero with a maximum of 80 hit points is charged 4, whatever is left of them.
            hero->takeDamage(static_cast<float>(hero->playerHpMax) * kSecondChoicePrice, /*isPhysical=*/true,
                             /*pure=*/true, /*crit=*/false, 0, colors::kRed, /*fromStatusEffect=*/false);
            RunData::deck->showChooseXCards(true);
        }
    }
}

Routine TileGenerator::createPaths() {
    const Ref<Fill> fill = RunData::fill;
    for (int place = 0; place < fill->amountChoices; ++place) {
        bezPath->tileToTileFx(drawPile, fill->handSlots()[place]->object(), BezierPath::kFast);
        // The wait stands between the effect and its sound, so the sounds come 0.15, 0.3 and 0.45
        // seconds after the start for the first three cards.
        co_await seconds(kDealInterval);
        RunData::soundManager->playSfx(shuffleSfx);
    }
}

void TileGenerator::updateDecksCount() {
    showCount(drawPile, drawCards());
    showCount(discardPile, discardedCards());
}

void TileGenerator::createSwordAtStart(int tileIndexToSpawn) {
    // Searches all slots, not just the hand. With none free, no card is created.
    const Ref<SlotData> slot = firstEmptyOf(RunData::fill->slots);
    if (!slot) return;
    const Ref<Item> card = Item::create(listOfSkills.at(tileIndexToSpawn), slot->object());
    // Marks the card for moveAllToDrawPile, which destroys it instead of keeping it.
    card->execSkill->isTemporary = true;
    deal(card, *slot);
    RunData::fill->checkGemAtSlots();
}

void TileGenerator::moveAllToDrawPile() {
    // Everything is gathered in the draw pile first, so that one pass over that pile reaches each
    // card. take does not look at locks, so locked cards come back from their slots too.
    moveUnderDrawPile(discardedCards());
    moveUnderDrawPile(RunData::playerInv->cardExhaustPile);
    for (int index = countOf(RunData::fill->slots) - 1; index >= 0; --index) {
        if (const Ref<Item> card = RunData::fill->slots[index]->take()) card->moveToPile(drawCards());
    }
    for (const Ref<Object> object : drawCards()->children()) {
        const Ref<Item> card = object->get<Item>();
        if (card->execSkill->isTemporary) {
            logInfo("Destroying temp card {}", object->name);
            object->destroyNow();
        } else {
            card->endFight();
        }
    }
    RunData::fill->checkGemAtSlots();
    updateDecksCount();
}

} // namespace vell
