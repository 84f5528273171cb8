/*
 * Refreshes a card's copied traits from the definition it currently plays, and keeps its play
 * count, dimming, charge text and mana cost. checkReferences or init must run before calcManaCost,
 * which reads skillReference.
 */
#include "tiles/executable_skill_tile.h"

#include "combat/friendly_manager.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "run/owned_artifacts.h"
#include "tiles/item.h"
#include "tiles/skill_tile.h"

namespace vell {
namespace {

constexpr float kDimmedAlpha = 0.5f;
/// What each attack keeps under `dblAtksFor45PctDmg`, whatever that name says.
constexpr float kDoubledAttackShare = 0.4f;

} // namespace

void ExecutableSkillTile::onStart() {
    if (!player) player = item()->player;
}

Ref<Item> ExecutableSkillTile::item() const {
    return sibling<Item>();
}

SkillTile* ExecutableSkillTile::definitionInPlay() const {
    SkillTile* base = item()->skill;
    return base && base->skillUpgrade && (isUpgraded || isTempUpgraded) ? base->skillUpgrade : base;
}

void ExecutableSkillTile::checkReferences() {
    skillReference = definitionInPlay();
}

void ExecutableSkillTile::init() {
    checkReferences();
    // Assigns only the SkillTraits part, so the upgrade flags, instances and doHalf keep their
    // values.
    static_cast<SkillTraits&>(*this) = *skillReference;
    markedForConsumption = false;

    // Applied after the reset above, so repeated calls do not compound it. One attack at a
    // modifier of 1 becomes two at 0.4 each.
    if (castByHero() && !buff && baseHealingAmt == 0 && heroOwns(artifactType::dblAtksFor45PctDmg)) {
        ++numAttackTimes;
        atkDmgModPct *= kDoubledAttackShare;
    }
}

bool ExecutableSkillTile::castByHero() const {
    return player && RunData::friendMngr && player == RunData::friendMngr->hero();
}

void ExecutableSkillTile::restoreInstances() {
    instances = 1;
    playsInSweep_ = 0;
    setColorDim(false);
}

void ExecutableSkillTile::setColorDim(bool dim) {
    item()->imageHolder->color = colors::kWhite.withAlpha(dim ? kDimmedAlpha : 1);
}

void ExecutableSkillTile::showCharges() {
    if (!chargeTxt) return;
    const SkillTile& definition = *definitionInPlay();
    chargeTxt->object()->setActive(definition.maxCharges > 0);
    chargeTxt->text = std::to_string(definition.charges);
}

int ExecutableSkillTile::calcManaCost() {
    // Rounds down twice when halved: a cost of 5 with a reduction of 0.25 gives 3.75, then 3, then
    // 1.
    manaCost = floorToInt((1 - manaCostReducPct) * static_cast<float>(skillReference->manaCost));
    if (doHalf) manaCost /= 2;
    return manaCost;
}

} // namespace vell
