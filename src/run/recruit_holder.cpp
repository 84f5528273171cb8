/*
 * Fills and prices the card of a recruit and shows the unit's tooltip. assignRecruit has to come
 * first, because setSkills and generateStats write straight into the held unit without checking
 * that there is one. The random values are drawn from the shared rng().
 */
#include "run/recruit_holder.h"

#include "combat/player.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "tiles/tip.h"

namespace vell {
namespace {

constexpr int kBasePrice = 100;
constexpr int kPriceStep = 50;
constexpr int kMostPriceSteps = 3;

constexpr int kLowestAttribute = 2;
constexpr int kHighestAttribute = 4;
constexpr int kClassBonus = 2;

int rollAttribute() {
    return rng().range(kLowestAttribute, kHighestAttribute + 1);
}

} // namespace

void RecruitHolder::assignRecruit(Ref<Object> recruit) {
    heldRecruit = recruit;
    // A unit without a portrait leaves the card's picture unchanged.
    if (const Sprite* portrait = RunData::topBar->portraitOf(*heldUnit())) recruitImg->sprite = portrait;
}

Ref<Player> RecruitHolder::heldUnit() const {
    return heldRecruit ? heldRecruit->get<Player>() : nullptr;
}

void RecruitHolder::setSkills(const std::vector<SkillTile*>& skills, int numSkills) {
    for (int given = 0; given < numSkills; ++given) heldUnit()->addSkill(rng().pick(skills));
}

void RecruitHolder::generateStats(playerClass pClass) {
    // The upper bound of range is exclusive, hence the + 1. One to three steps give 150, 200 or
    // 250 gold before the discount.
    setPrice(TopBar::discounted(kBasePrice + kPriceStep * rng().range(1, kMostPriceSteps + 1)));

    initialStr = rollAttribute();
    initialAgi = rollAttribute();
    initialInt = rollAttribute();
    initialWis = rollAttribute();
    // The bonus goes on top of the roll, so a warrior's strength lies between 4 and 6 while the
    // other attributes stay between 2 and 4.
    if (pClass == playerClass::warrior) initialStr += kClassBonus;
    if (pClass == playerClass::wizard) initialInt += kClassBonus;

    Player& recruit = *heldUnit();
    recruit.setPlayerBaseStats(initialStr, initialAgi, initialInt, initialWis);
    // Reads the hero's total wisdom, so the party must already have a hero. The health values are
    // updated last, once both the attributes and this bonus are set.
    recruit.setBonusHPFromPlayer(RunData::playerInv->hero()->getUnitTotalStat(statType::wisdom));
    recruit.updatePlayerHPValues();
    logInfo("setting temp replacement stats");
}

void RecruitHolder::setPrice(int gold) {
    price = gold;
    buyBtn->getInChildren<Text>()->text = std::to_string(gold);
}

void RecruitHolder::onPointerEnter(const PointerEvent&) {
    if (!tip) {
        logInfo("tip empty");
        tip = RunData::tip;
    } else if (heldRecruit) {
        tip->Activate(nullptr, nullptr, nullptr, heldUnit());
    }
}

void RecruitHolder::onPointerExit(const PointerEvent&) {
    if (tip) tip->Deactivate();
}

} // namespace vell
