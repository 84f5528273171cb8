/*
 * Moves a unit's hit points and mana up and down, then redraws the matching bar. After a turn,
 * regenManaAfterTurn sums the skill, artifact and attribute shares and passes them to regenMana.
 * The bar updates also recompute the maxima of units that are not enemies, so they do more than
 * draw.
 */
#include "combat/player.h"

#include "combat/friendly_manager.h"
#include "combat/notices.h"
#include "combat/surroundings.h"
#include "run/master_skill_tree.h"
#include "run/owned_artifacts.h"

namespace vell {
namespace {

constexpr int kLowManaRegen = 5;

} // namespace

void Player::heal(float healAmt) {
    const int points = ceilToInt(healAmt);
    playersHp = std::min(playersHp + points, playerHpMax);
    if (forRefOnly) return;
    if (points > 0) showText(fmt::format("+ {}", points), colors::kGreen);
    UpdateHpBar();
}

// A true result has already taken the mana, so ask once per cast. Artifacts count after the
// percentage: a cost of 10 with 20 percent off is 8, and two redManaCost artifacts bring it to 6.
bool Player::hasEnoughMana(int manaCost) {
    float cost = (100 - PlayersDmgRedFromBuffs(statusType::manaCostReduc)) * manaCost / 100;
    for (const Artifact* artifact : unit->listOfArtifacts) {
        if (artifact->_artifactType != artifactType::redManaCost) continue;
        logInfo("mana cost reduction found");
        --cost;
    }
    if (cost > playersMana) return false;
    playersMana -= static_cast<int>(cost);
    UpdateManaBar();
    return true;
}

void Player::notEnoughMana() {
    showNotice(notice::kNotEnoughMana);
}

void Player::removeMana(float amt) {
    if (playersMana - amt > 0) {
        playersMana -= static_cast<int>(amt);
        showText(fmt::format("- {:g}", amt), colors::kBlue);
    } else {
        playersMana = 0;
    }
    UpdateManaBar();
}

void Player::gainMana(float amt) {
    if (playersMana + amt < playerManaMax) {
        playersMana += static_cast<int>(amt);
        showText(fmt::format("+ {:g}", amt), colors::kBlue);
    } else {
        playersMana = playerManaMax;
    }
    UpdateManaBar();
}

void Player::regenMana(float manaAmt, bool withText) {
    playersMana += static_cast<int>(manaAmt);
    if (withText) showText(fmt::format("+ {}", ceilToInt(manaAmt)), colors::kBlue);
    UpdateManaBar();
}

void Player::regenManaAfterTurn() {
    hitCounter = 0;
    const int amount = extraManaRegen() + getUnitTotalStat(statType::intelligence) + baseManaRegen;
    regenMana(static_cast<float>(amount), false);
    // regenMana does not cap, so the surplus is cut here, against a maximum its bar update may
    // just have refreshed; the second update then shows the cut value.
    playersMana = std::min(playersMana, playerManaMax);
    UpdateManaBar();
}

int Player::extraManaRegen() const {
    if (!isHero()) return 0;
    int extra = skillTreePoints(skillNodeType::manaRegen);
    // True at half mana or less: with a maximum of 50, 25 qualifies and 26 does not.
    if (playerManaMax >= 2 * playersMana)
        extra += kLowManaRegen * heroArtifactCount(artifactType::manaRegenLess50pct);
    // The slots of the fallen count too.
    if (heroOwns(artifactType::manaFromAllies)) extra += countOf(RunData::friendMngr->listOfFriendly) - 1;
    return extra;
}

} // namespace vell
