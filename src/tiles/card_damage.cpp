/// What one hit of a card is worth, from the card, its place, its caster and its target.

#include "combat/player.h"
#include "combat/status_effects.h"
#include "combat/turn_mngr.h"
#include "run/owned_artifacts.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/fill.h"
#include "tiles/item.h"
#include "tiles/queue.h"

#include <array>

namespace vell {
namespace {

constexpr int kCardsForFullGridBonus = 5;
constexpr float kFullGridBonus = 0.15f;
constexpr float kDamagePerManaPoint = 2;
constexpr float kBerserkerBonus = 0.2f;
constexpr float kHauntedSkullBonus = 0.5f;
constexpr float kAllyBonus = 0.25f;
constexpr float kMagicBonusPerHit = 0.05f;
constexpr float kIllusionShare = 0.7f;
constexpr int kAscensionDamageEntry = 1;

// A card may name other statuses to draw damage from, but those outside this list add nothing.
constexpr std::array kCountableStatuses{
    statusType::atkCharge,          statusType::burn,    statusType::ice, statusType::reducePhysicalResis,
    statusType::reduceMagicalResis, statusType::poisoned};

/// What the caster brings to a hit.
struct Might {
    // Bonuses are added to the factor, not multiplied with each other: 0.15 and 0.2 make 1.35. The
    // flat part joins the card's points and is scaled by the factor afterwards.
    float factor = 1;
    float flat = 0;
};

// Takes the caster as mutable because one of the artifacts pays for its bonus with mana.
void addArtifacts(Might& might, Player& caster) {
    for (const Artifact* artifact : caster.unit->listOfArtifacts) {
        switch (artifact->_artifactType) {
        case artifactType::extraDmgAfterCardAmt:
            if (RunData::fill->getAmtOccupiedSpaces() >= kCardsForFullGridBonus)
                might.factor += kFullGridBonus;
            break;
        case artifactType::useManaForAtkDmg:
            // Each such artifact trades one mana for 2 flat damage per hit. Without mana it gives
            // nothing, so it can't push the mana below zero.
            if (caster.playersMana <= 0) break;
            --caster.playersMana;
            might.flat += kDamagePerManaPoint;
            break;
        case artifactType::beserkersRing: might.factor += kBerserkerBonus; break;
        case artifactType::hauntedSkull: might.factor += kHauntedSkullBonus; break;
        default: break;
        }
    }
    const bool isCompanion = caster.ally || caster.isConvertedEnemy || caster.isSummon;
    // Asks for the hero's artifact, while the loop above reads the caster's own list.
    if (isCompanion && heroOwns(artifactType::extraDmgAllies)) {
        logInfo("increasing dmg by 25% from arti");
        might.factor += kAllyBonus;
    }
}

void addStatuses(Might& might, const Player& caster) {
    for (const Ref<StatusEffectHolder> holder : caster.statusHolders()) {
        const StatusEffect& effect = *holder->statusEffect;
        if (effect.status == statusType::PhyMagAtkUp || effect.status == statusType::permAtkUp) {
            // `pctStatus` is in percent, so 25 adds 0.25 to the factor.
            might.factor += effect.pctStatus / 100;
        }
        if (effect.status == statusType::lesserRage) might.flat += effect.dmgBuffAmt;
        if (effect.innateStatus == innateStatusType::missingHpAsPctDmg) {
            // Adds the missing share of health: 30 of 40 points adds 0.25, full health adds
            // nothing. The casts keep this from being an integer division.
            might.factor += 1 - static_cast<float>(caster.playersHp) / static_cast<float>(caster.playerHpMax);
        }
    }
}

Might mightOf(Player& caster) {
    Might might;
    if (caster.isPlainEnemy()) might.factor += Player::checkAscensionBonus()[kAscensionDamageEntry];
    addArtifacts(might, caster);
    // A negative bonus counts as zero, so it can't weaken the hit.
    might.flat += static_cast<float>(std::max(caster.bonusDmgFromPlayer, 0));
    addStatuses(might, caster);
    return might;
}

int damageFromAmountOfStatus(statusType status, const Player& target, int dmgPerStatus) {
    // A target without status effects yields 0, as does a status that isn't countable.
    const Ref<StatusEffects> statuses = target.GetStatusEffects();
    return statuses && contains(kCountableStatuses, status)
               ? dmgPerStatus * statuses->GetAmtStatusType(status)
               : 0;
}

// Linear growth: a step of 0.1 taken 3 times gives 1.3, and zero steps give 1, which leaves the
// damage as it was.
float growth(float step, int steps) {
    return step * static_cast<float>(steps) + 1;
}

} // namespace

// Call this once per hit and not for a preview: it can spend the caster's mana and raise
// `addDmgModPct`.
float ExecutableSkillTile::calculateDmgFromCards(Ref<Player> target) {
    const Might might = mightOf(*player);
    if (magical && heroOwns(startingArtifactType::extraMagicDmg)) {
        // The bonus stays on the tile, so it builds up: 0.05 on the first magical hit, 0.1 on the
        // second, each counting for its own hit already.
        addDmgModPct += kMagicBonusPerHit;
    }
    const float points = might.flat + static_cast<float>(damageGainedFromKills) +
                         player->calculateDmgFromGear(physical) + static_cast<float>(baseAtkDmg);
    // With 10 base damage, 2 flat, a factor of 1.2, `addDmgModPct` 0.05, `atkDmgModPct` 1 and no
    // other bonus, this is 12 * 1.05 * 1.2 = 15.12.
    float damage = might.factor * checkDmgFromCellPos((1 + addDmgModPct) * atkDmgModPct * points);

    // Added after the multiplication, so neither the caster's factor nor the card's place scales
    // this part. The illusion share and the round count below still do.
    if (dmgFromAmountOfStatus) {
        for (const statusType status : statusTakeDmgFrom) {
            damage += static_cast<float>(damageFromAmountOfStatus(status, *target, dmgPerStatus));
        }
        logInfo("dmg from status is: {}", damage);
    }
    // Too few statuses on the target void the whole hit, including the damage just added for
    // statuses.
    if (dmgFromTotalOfStatus && target->GetTotalStatusEffects(true) < amtOfStatus) damage = 0;
    if (player->isIllusion) damage *= kIllusionShare;
    if (dmgMultiplerPerRnd) damage *= static_cast<float>(RunData::turnMngr->turnCount);

    // The artifacts may have spent mana in `mightOf`, so the bar is brought up to date here.
    player->UpdateManaBar();
    return damage;
}

float ExecutableSkillTile::checkDmgFromCellPos(float dmg) const {
    const Fill& fill = *RunData::fill;
    const int column = fill.getColOfIndex(item()->slot);
    const int row = fill.getRowOfIndex(item()->slot);

    // Columns count from 1 here. In a grid of 5 with a step of 0.1, the later bonus gives column 1
    // a growth of 1 and column 5 one of 1.4; the early bonus is the mirror image.
    if (strongerWithLaterPosition) dmg *= growth(dmgModWithPosition, column - 1);
    if (strongerWithEarlyPosition) dmg *= growth(dmgModWithPosition, fill.numColumns - column);
    // Row 0 is left out because `row - 1` would be a negative step and cut the damage.
    if (strongerWithLowerPosition && row != 0) dmg *= growth(dmgModWithPosition, row - 1);
    if (dmgModWithTilesPlayed > 0) dmg *= growth(dmgModWithTilesPlayed, RunData::queue->totTilesThisQueue);
    return dmg;
}

} // namespace vell
