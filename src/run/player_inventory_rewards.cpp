/*
 * Builds the list of rewards that the player claims by clicking. The give methods funnel into
 * addReward, which has createRwrdBtn make a row and then binds an action on the shared
 * rewardWindow to its button. Random choices, such as the gear slot or the monster, are settled
 * when the row is made, and the action carries the result along. Rows collect in rewardBtns, where
 * mustClaimRewards looks for those still active.
 */
#include "combat/enemy_manager.h"
#include "engine/core/enum_names.h"
#include "engine/scene/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "run/gear_data.h"
#include "run/gear_generator.h"
#include "run/map_reward_creator.h"
#include "run/player_inventory.h"
#include "services/localization.h"

#include <algorithm>

namespace vell {
namespace {

constexpr int kGearSlotDraws = 100;
constexpr int kMonsterRedraws = 100;

/// Rows of the interface table, by `rewardButtonType`.
constexpr int kNameRows[] = {37, 38, 41, 40, 39, 43, 42, 35, 36};

} // namespace

std::string rewardName(rewardButtonType kind) {
    return translated(kNameRows[static_cast<int>(kind)], langugeType::UI);
}

Ref<Object> PlayerInventory::createRwrdBtn(rewardButtonType rwrdType) {
    const Ref<Object> row = rewardBtnPrefab->instantiate(rewardListTransform);
    row->name = fmt::format("{}Reward", enumName(rwrdType));
    row->findChild("Icon")->get<Image>()->sprite = rewardBtnImgs.at(static_cast<int>(rwrdType));

    Signal<>& clicked = row->getInChildren<Button>()->clicked;
    // Drops handlers the button already has. addReward must connect its action after this point,
    // or the action would be lost too.
    clicked.clear();
    clicked.connect(Ref(this), &PlayerInventory::removeCloseAll);
    clicked.connect(Ref(this), &PlayerInventory::normalClickSFX);

    // giveGold and giveExp credit these two directly, so a row of either kind has no name to show.
    const bool isGrantedAtOnce = rwrdType == rewardButtonType::gold || rwrdType == rewardButtonType::exp;
    row->getInChildren<Text>()->text = isGrantedAtOnce ? " " : "+ " + rewardName(rwrdType);
    rewardBtns.push_back(row);
    return row;
}

void PlayerInventory::addReward(rewardButtonType kind, RewardAction action) {
    const Ref<Object> row = createRwrdBtn(kind);
    row->getInChildren<Button>()->clicked.connect(
        [window = rewardWindow, row, action = std::move(action)] { action(*window, row); });
}

void PlayerInventory::giveChoiceCardsBtn() {
    addReward(rewardButtonType::card, &MapRewardCreator::giveChoiceOfCards);
}

bool PlayerInventory::giveGear() {
    const int slot = checkAvailableGearSlots();
    if (slot != kNoIndex) addGearReward(slot);
    return slot != kNoIndex;
}

// Reads the slot's type now and captures it by value, so the action needs neither the slot nor its
// index later. Burning gear also comes here, to offer a replacement for the emptied slot.
void PlayerInventory::addGearReward(int slotIndex) {
    const gearType type = RunData::gearGen->slots().at(slotIndex)->slotGearType;
    addReward(rewardButtonType::gear,
              [type](MapRewardCreator& window, Ref<Object> row) { window.giveGear(row, type); });
}

// Draws slots at random until one is empty. kNoIndex means that 100 draws all hit filled slots:
// certain when none is free, but with one free slot in ten still possible, at 0.9^100 or about
// 0.003 percent.
int PlayerInventory::checkAvailableGearSlots() {
    const std::vector<Ref<GearData>> slots = RunData::gearGen->slots();
    for (int draw = 0; draw < kGearSlotDraws; ++draw) {
        const int index = rng().range(0, countOf(slots));
        if (slots[index]->GearInSlot) continue;
        logInfo("continuing and found the slot!");
        return index;
    }
    logInfo("no available slot!");
    return kNoIndex;
}

void PlayerInventory::giveMonster() {
    const EnemyManager& enemies = *RunData::enemyMngr;
    const Prefab* monster = rng().pick(enemies.spawnedPrefabs);
    // The limit keeps the loop finite when no spawned prefab is recruitable.
    for (int redraw = 0; redraw < kMonsterRedraws && !enemies.isRecruitable(monster); ++redraw) {
        monster = rng().pick(enemies.spawnedPrefabs);
    }
    addReward(rewardButtonType::monster,
              [monster](MapRewardCreator& window, Ref<Object> row) { window.giveMonster(row, monster); });
}

void PlayerInventory::giveLvUpBtn() {
    addReward(rewardButtonType::playerLvUp, &MapRewardCreator::giveLvUp);
}

void PlayerInventory::giveArtifactRewardBtn() {
    addReward(rewardButtonType::artifact, &MapRewardCreator::giveArtifactLvUp);
}

void PlayerInventory::giveAllyLvUpBtn(Ref<Object> ally) {
    addReward(rewardButtonType::allyLvUp,
              [ally](MapRewardCreator& window, Ref<Object> row) { window.giveAllyLvUp(row, ally); });
}

void PlayerInventory::showRewardList() {
    rewardListWindow->setActive(true);
    collectAllRewardBtn->setActive(true);
}

void PlayerInventory::removeCloseAll() {
    collectAllRewardBtn->setActive(false);
}

// A row counts as unclaimed while it is active itself, even if the list window around it is
// hidden. Debug mode never holds the player back.
bool PlayerInventory::mustClaimRewards() const {
    return !RunData::DEBUG_MODE &&
           std::ranges::any_of(rewardBtns, [](Ref<Object> row) { return row->activeSelf(); });
}

} // namespace vell
