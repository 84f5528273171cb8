/*
 * Keeps the widgets of the top bar in step with the run's gold, level, class and artifacts. It
 * publishes itself as `RunData::topBar` when it registers and hides on start, until a scene calls
 * `showTopBar`. The gold methods all go through `setGold`, so the number and its text stay equal.
 * The artifact bar keeps no list of its own and is rebuilt from the party's.
 */
#include "run/top_bar.h"

#include "combat/player.h"
#include "engine/animation/animator.h"
#include "engine/scene/prefab.h"
#include "engine/storage/stores.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "run/artifact_holder.h"
#include "run/owned_artifacts.h"
#include "run/player_inventory.h"
#include "run/top_bar_unit_info_holder.h"
#include "services/error_messages.h"
#include "services/keys.h"
#include "services/localization.h"

namespace vell {
namespace {

constexpr int kDiscountedPercent = 90;

// Rows of the text tables.
constexpr int kLevelRow = 18;
constexpr int kWarriorRow = 5;
constexpr int kWizardRow = 7;

} // namespace

int TopBar::discounted(int price) {
    if (!heroOwns(artifactType::dcrShopPrice10)) return price;
    // Adding 99 rounds the division up, in the shop's favour: 55 gives 5049 / 100 = 50 instead of
    // 49, while 50 gives exactly 45.
    return (price * kDiscountedPercent + 99) / 100;
}

void TopBar::onRegister() {
    RunData::topBar = this;
}

void TopBar::onStart() {
    logInfo("hide topbar stuff here for the title screen");
    showTopBar(false);
}

// The hero should be in the party by now, or the artifact bar is merely emptied.
void TopBar::newTopBar() {
    logInfo("setting initial player level as 1");
    updatePlayerLv(1);
    setGold(kStartingGold);
    createArtifactBar();
    viewUnitBars(false);
}

void TopBar::showTopBar(bool toShow) {
    topBarHolder->setActive(toShow);
    // Unspent points light the effect; without any it is left as it was, not switched off.
    if (preferences().getInt(pref::kSkillTreePoints) > 0) enableSkillTreeFx(true);
}

void TopBar::enableSkillTreeFx(bool on) {
    skillTreePointsAvailableFx->setActive(on);
}

void TopBar::disableAllButSkillTree(bool val) {
    openCardViewBtn->setActive(!val);
    openInvViewBtn->setActive(!val);
    // True leaves the skill tree button as it is; false shows it along with the other two.
    if (!val) openSkillTreeViewBtn->setActive(true);
}

void TopBar::updatePlayerLv(int level) {
    const std::string label =
        RunData::localization->translateandReturnString(playerLvTxt, kLevelRow, langugeType::MISC);
    playerLvTxt->text = fmt::format("{} {}", label, level);
}

void TopBar::setHeroIcon(playerClass classType) {
    switch (classType) {
    case playerClass::warrior:
        playerIcon->sprite = playerIconSprites.at(kWarriorIcon);
        RunData::localization->translateText(playerClassTxt, kWarriorRow, langugeType::UI);
        break;
    case playerClass::wizard:
        playerIcon->sprite = playerIconSprites.at(kWizardIcon);
        RunData::localization->translateText(playerClassTxt, kWizardRow, langugeType::UI);
        break;
    case playerClass::druid:
        // The druid borrows the warrior ally's picture, and its name does not go through the text
        // tables.
        playerIcon->sprite = playerIconSprites.at(kWarriorAllyIcon);
        playerClassTxt->text = "Druid";
        break;
    }
}

const Sprite* TopBar::portraitOf(const Player& member) const {
    if (!member.ally) return member.unit->sprite;
    // Callers must expect null for a druid ally. An ally of any class but druid and wizard gets
    // the warrior's picture.
    if (member._playerClass == playerClass::druid) return nullptr;
    return playerIconSprites.at(member._playerClass == playerClass::wizard ? kWizardAllyIcon
                                                                           : kWarriorAllyIcon);
}

void TopBar::createArtifactBar() {
    // Clearing comes before the check for a hero, so a bar without one ends up empty rather than
    // outdated. The old entries go at once, so that they are not there when the layout is arranged
    // below.
    for (const Ref<Object> entry : artifactParent->children()) entry->destroyNow();
    if (!RunData::playerInv || !RunData::playerInv->hero()) return;

    for (Artifact* artifact : RunData::playerInv->getArtifactList()) {
        const Ref<ArtifactHolder> holder = artifactPrefab->instantiate(artifactParent)->get<ArtifactHolder>();
        holder->prepareForTopBar();
        holder->enableArtifactSelImg(false);
        holder->hold(artifact);
    }
    artifactParent->get<Layout>()->arrange();
}

void TopBar::viewUnitBars(bool on) {
    unitsInfoHolder->object()->setActive(on);
    // The bars are brought up to date on showing, as the values may have changed while they were
    // hidden.
    if (on) unitsInfoHolder->updateBars();
}

bool TopBar::checkAffordable(int price) const {
    // The exact price is enough: 300 gold pays for 300.
    if (playerGold >= price) return true;
    RunData::errorMessages->showErrorMsg(ErrorRow::NeedMoreGold);
    return false;
}

void TopBar::updatePlayerGold(int cost) {
    setGold(playerGold - cost);
}

void TopBar::gainPlayerGold(int gainz) {
    setGold(playerGold + gainz);
}

void TopBar::setGold(int gold) {
    playerGold = gold;
    playerGoldTxt->text = std::to_string(gold);
}

void TopBar::startSceneTransition() {
    const Ref<Animator> animator = sceneTransition->get<Animator>();
    // The animator is reset first, so that a repeated transition does not go on from where the
    // last one ended.
    animator->reset();
    animator->setEnabled(true);
    animator->play("LoadInScene");
}

void TopBar::endSceneTransition() {
    sceneTransition->get<Animator>()->setTrigger("LoadFinished");
}

} // namespace vell
