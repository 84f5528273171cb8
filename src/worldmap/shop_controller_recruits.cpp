/*
 * Offers new recruits for sale and brings the party's dead back for gold. A recruit is built out
 * of sight in its holder, and buying it or resurrecting a unit ends in joinParty, which moves the
 * unit to the party and empties the holder. The resurrection card shows one entry of the
 * inventory's list of the dead, chosen by resurrectIndex, and its price is set again whenever
 * another unit is shown.
 */
#include "combat/player.h"
#include "engine/ui/image.h"
#include "run/owned_artifacts.h"
#include "run/player_inventory.h"
#include "run/recruit_holder.h"
#include "run/top_bar.h"
#include "run/top_bar_unit_info_holder.h"
#include "services/error_messages.h"
#include "services/sound_manager.h"
#include "tiles/collections.h"
#include "tiles/skill_tile.h"
#include "worldmap/shop_controller.h"

#include <algorithm>

namespace vell {
namespace {

constexpr std::array kRecruitClasses{playerClass::warrior, playerClass::wizard};
constexpr int kSkillsPerRecruit = 1;

// For each world reached.
constexpr int kRecruitRezPrice = 200;
constexpr int kMonsterRezPrice = 150;

// Both are out of sight.
constexpr Vec3 kWaitingPlace{-999, -999, 0};
constexpr Vec3 kPartyPlace{-1000, -1000, 0};

// Starts from every ally skill and strikes out those of the other class; skills marked any stay
// for both.
std::vector<SkillTile*> skillsOf(playerClass recruitClass) {
    const allySkillType own =
        recruitClass == playerClass::warrior ? allySkillType::warrior : allySkillType::mage;
    std::vector<SkillTile*> skills = getResources<SkillTile>("SkillTiles/AllySkillTiles");
    std::erase_if(skills, [own](const SkillTile* skill) {
        return skill->allyClassSkill != own && skill->allyClassSkill != allySkillType::any;
    });
    return skills;
}

bool partyHasRecruit() {
    // Only the living party is searched, so a dead recruit does not stop the purchase of a new
    // one.
    return std::ranges::any_of(RunData::playerInv->playerUnits,
                               [](Ref<Object> unit) { return unit->get<Player>()->ally; });
}

bool checkRoomInParty() {
    if (countOf(RunData::playerInv->playerUnits) < PlayerInventory::kMaxPartySize) return true;
    logInfo("Your party is full");
    return false;
}

std::vector<Ref<Object>>& deadUnits() {
    return RunData::playerInv->deadPlayerUnits;
}

} // namespace

void ShopController::generateShopRecruit() {
    for (const Ref<RecruitHolder> holder : shopGeneratedRecruits) {
        // An unsold recruit is destroyed before its successor is made. A bought one survives,
        // because joinParty has cleared heldRecruit.
        if (holder->heldRecruit) holder->heldRecruit->destroy();
        rollRecruit(*holder);
        holder->buyBtn->setActive(true);
    }
}

void ShopController::rollRecruit(RecruitHolder& holder) {
    holder.assignRecruit(recruitTemplate->instantiateAt(kWaitingPlace, object()->parent()));
    Player& recruit = *holder.heldUnit();
    // The class is drawn first, as the skills, the look and the stats all depend on it.
    recruit._playerClass = rng().pick(kRecruitClasses);
    holder.setSkills(skillsOf(recruit._playerClass), kSkillsPerRecruit);

    // The class's enum value is the index into both the manequins and the sprites, so those lists
    // must keep the order of the enum.
    const int look = static_cast<int>(recruit._playerClass);
    recruit.playerManequin = recruit.allyManequins.at(look);
    holder.recruitImg->sprite = recruit.assignedSprite = recruitSprites.at(look);
    holder.generateStats(recruit._playerClass);
}

// Each reason is reported, and the last toast is the one that stays.
bool ShopController::checkCanRecruit(int price) {
    const bool isBlocked = heroOwns(artifactType::plus5Attribs);
    if (isBlocked) RunData::errorMessages->showErrorMsg(ErrorRow::ArtifactBlocksThis);
    const bool hasRecruit = partyHasRecruit();
    if (hasRecruit) RunData::errorMessages->showErrorMsg(ErrorRow::AlreadyHaveRecruit);
    const bool hasGold = checkGold(price);
    // The room check stands first so that a full party is logged even when another reason has
    // already refused the purchase.
    return checkRoomInParty() && hasGold && !hasRecruit && !isBlocked;
}

void ShopController::buyShopRecruit(Ref<RecruitHolder> recruit) {
    // A holder that has been sold out has no unit, so a further press ends here.
    const Ref<Player> unit = recruit->heldUnit();
    if (!unit || !checkCanRecruit(recruit->price)) return;
    // checkCanRecruit has already tested the gold, so the price is taken directly and not through
    // pay.
    RunData::topBar->updatePlayerGold(recruit->price);
    // The bonus from the hero's wisdom is set before joinParty gives the unit its initial health
    // and mana.
    unit->setBonusHPFromPlayer(RunData::playerInv->hero()->getUnitTotalStat(statType::wisdom));
    unit->object()->name = "Recruit";
    unit->playerManequin->setActive(true);
    joinParty(*recruit);
    logInfo("u bought recruit");
    RunData::soundManager->playSingleSfx(buySomething);
}

void ShopController::joinParty(RecruitHolder& holder) {
    const Ref<Player> unit = holder.heldUnit();
    unit->setupPlayer();
    unit->setInitialHpManaPlayer();
    RunData::playerInv->setRecruitParent(unit->object());
    unit->object()->setLocalPosition(kPartyPlace);
    RunData::topBar->getUnitBars()->updateBars();

    // The holder must let go of the unit, or the next generateShopRecruit would destroy a member
    // of the party. The local reference was taken earlier for the same reason: heldUnit depends on
    // the holder's content.
    holder.heldRecruit = nullptr;
    holder.recruitImg->sprite = smallTransparentSprite;
    holder.buyBtn->setActive(false);
}

void ShopController::initializeRessurect() {
    // The card is blanked first, so with no dead it stays empty and without a button.
    currentResUnit->recruitImg->sprite = smallTransparentSprite;
    currentResUnit->buyBtn->setActive(false);
    if (deadUnits().empty()) return;
    resurrectIndex = 0;
    showDeadUnit();
}

void ShopController::cycleAllyRes(int cycleVal) {
    RunData::soundManager->clickNormal();
    const int count = countOf(deadUnits());
    if (count == 0) return;
    // After a resurrection the index may stand one past the end.
    if (cycleVal == 1) {
        // With three dead, index 2 wraps to 0. If a resurrection then leaves two and the index at
        // 2, the next step also gives 0.
        resurrectIndex = resurrectIndex + 1 < count ? resurrectIndex + 1 : 0;
    } else {
        // With three dead, going back from 0 gives 3 - 1 = 2. An index of 2 with only two left
        // gives 1, the last valid one.
        resurrectIndex = (resurrectIndex > 0 ? resurrectIndex : count) - 1;
    }
    showDeadUnit();
}

void ShopController::showDeadUnit() {
    currentResUnit->assignRecruit(deadUnits().at(resurrectIndex));
    setRezPrice();
    currentResUnit->buyBtn->setActive(true);
}

void ShopController::setRezPrice() {
    const bool isRecruit = deadUnits().at(resurrectIndex)->get<Player>()->ally;
    // In world 0 a recruit costs 200 and a monster 150; in world 2 they cost 600 and 450.
    currentResUnit->setRezPrice((isRecruit ? kRecruitRezPrice : kMonsterRezPrice) *
                                (RunData::currentWorld + 1));
}

void ShopController::rezUnit() {
    const Ref<Player> unit = currentResUnit->heldUnit();
    // Payment comes last because it takes the gold at once; an empty card or a full party must
    // cost nothing.
    if (!unit || !checkRoomInParty() || !pay(currentResUnit->price)) return;
    // deadUnits returns the inventory's own list, so this removes the unit for good. The index
    // stays put and cycleAllyRes brings it back into range.
    std::erase(deadUnits(), unit->object());
    unit->isAlive = true;
    unit->setPointable(true);
    joinParty(*currentResUnit);
    rezFx->instantiate(currentResUnit->object());
    RunData::soundManager->playSingleSfx(rezUnitSfx);
    logInfo("u Rezzed recruit");
}

} // namespace vell
