/*
 * Puts numbers on cards, gear and artifacts, and picks the next change of gear. A card is worth
 * what it adds to the forecast of a board, which the constructor first fills with strong attacks
 * from the deck and then uses as the yardstick for every card. Gear is scored by a weighted sum
 * and artifacts by a fixed table, without a forecast. Apart from the appraiser's board, nothing is
 * kept between calls: the state of the party is read from RunData each time.
 */
#include "bot/appraisal.h"

#include "combat/player.h"
#include "run/artifact.h"
#include "run/gear_generator.h"
#include "run/player_inventory.h"
#include "services/run_data.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/item.h"

#include <numeric>

namespace vell::bot {
namespace {

constexpr int kAttacksOnBoard = 2;
constexpr float kHpPerPoint = 15;
constexpr float kPercentPerPoint = 4;

// The worn slots come first in the generator's list, so an index below this count belongs to a
// member of the party and the rest is spare.
int wornSlotCount() {
    return countOf(RunData::playerInv->playerUnits) * GearGenerator::kSlotsPerMember;
}

} // namespace

CardAppraiser::CardAppraiser() : board_(forecast_.cells()) {
    std::vector<const SkillTile*> deck;
    for (const Ref<Item> card : RunData::playerInv->playerCards) {
        if (card) deck.push_back(card->execSkill->definitionInPlay());
    }
    // The defaults then stand: no worst card, and an average of 1, so that worthOf gives the plain
    // gain.
    if (deck.empty()) return;

    std::vector<const SkillTile*> attacks = deck;
    std::erase_if(attacks, [](const SkillTile* card) { return !card->physical && !card->magical; });
    // Each pick changes the board, so the second attack is chosen for what it adds beside the
    // first, not for its value alone.
    for (int count = 0; count < kAttacksOnBoard && !attacks.empty(); ++count) {
        const auto best = std::ranges::max_element(attacks, {}, [this](auto card) { return gainOf(card); });
        board_[forecast_.bestPlace(board_, *best)] = *best;
        attacks.erase(best);
    }

    std::vector<float> gains;
    gains.reserve(deck.size());
    for (const SkillTile* card : deck) gains.push_back(gainOf(card));
    worst_ = deck[std::ranges::min_element(gains) - gains.begin()];
    // At least 1, so that a deck that gains little or nothing neither divides by zero nor turns
    // signs around.
    averageGain_ =
        std::max(1.0f, std::accumulate(gains.begin(), gains.end(), 0.0f) / static_cast<float>(gains.size()));
}

float CardAppraiser::gainOf(const SkillTile* card) const {
    return forecast_.valueWith(board_, card) - forecast_.valueOf(board_);
}

float worthOf(const Gear& gear) {
    const bool isWizard = RunData::playersClass == playerClass::wizard;
    const int main = isWizard ? gear.intBonus : gear.strBonus;
    const int others = gear.strBonus + gear.intBonus + gear.agilBonus + gear.wisBonus - main;
    const float percentages =
        gear.critChance + gear.dmgResistance + gear.evasion + gear.statusResitChance / 4;
    // A warrior's piece with 4 strength, 2 intelligence, 1 agility, 30 hit points and 8 critical
    // chance scores 4 + 1.5 + 2 + 2 = 9.5.
    return static_cast<float>(main + countOf(gear.equipmentBuffs) + countOf(gear.equipmentTiles)) +
           static_cast<float>(others) / 2 + gear.damage + gear.randomRange / 2 +
           static_cast<float>(gear.hpBonus) / kHpPerPoint + percentages / kPercentPerPoint;
}

float gainFrom(const Gear& gear) {
    // The hero's slots head the list in the order of the gear types, so the type serves as the
    // index.
    const Ref<Gear> worn = RunData::gearGen->slots().at(static_cast<int>(gear._gearType))->GearInSlot;
    return worthOf(gear) - (worn ? worthOf(*worn) : 0);
}

float worthOf(const Artifact& artifact) {
    switch (artifact._artifactType) {
    case artifactType::healHpAtTurn:
    case artifactType::plusAllStats:
    case artifactType::swordAtStart:
    case artifactType::choose2AtStart:
    case artifactType::crabClaw:
    case artifactType::maxHPFromKills:
    case artifactType::poisonAtStart: return 1;
    case artifactType::redManaCost:
    case artifactType::pctToMgcAtkTwice: return RunData::playersClass == playerClass::wizard ? 1 : 0.5f;
    case artifactType::travelFrstMtns:
    case artifactType::moveBackAfterCombat:
    case artifactType::burnEnemyMana:
    case artifactType::viewMoreTwoTurns: return 0.2f;
    default: return 0.6f;
    }
}

std::optional<GearMove> nextGearMove() {
    const std::vector<Ref<GearData>> slots = RunData::gearGen->slots();
    for (int worn = 0; worn < wornSlotCount(); ++worn) {
        const Ref<GearData> slot = slots.at(worn);
        Ref<Gear> best = slot->GearInSlot;
        // Looks only at later slots, so gear moves up towards the hero and is never taken from a
        // slot that was settled before.
        for (int other = worn + 1; other < countOf(slots); ++other) {
            const Ref<Gear> gear = slots[other]->GearInSlot;
            // Strictly better, or else two equal pieces could be swapped for ever.
            if (gear && gear->_gearType == slot->slotGearType && (!best || worthOf(*gear) > worthOf(*best)))
                best = gear;
        }
        if (best != slot->GearInSlot) return GearMove{best, slot};
    }
    return std::nullopt;
}

std::vector<Ref<GearData>> spareGear() {
    std::vector<Ref<GearData>> slots = RunData::gearGen->slots();
    slots.erase(slots.begin(), slots.begin() + wornSlotCount());
    std::erase_if(slots, [](Ref<GearData> slot) { return !slot->GearInSlot; });
    return slots;
}

float heroHealth() {
    const Player& hero = *RunData::playerInv->hero();
    // A maximum of 0 counts as 1, which avoids a division by zero.
    return static_cast<float>(hero.playersHp) / static_cast<float>(std::max(hero.playerHpMax, 1));
}

} // namespace vell::bot
