/*
 * Runs the hero page: at the start it resets the run's position, loads the unlock lists and the
 * skills, and picks the Warrior. Picking a hero shows its description and then, if it is not
 * locked, passes the class on to `RunData`, the top bar and the party's hero. The deck previews
 * also write the run's skill list and the party's cards, so they are more than a display. They
 * need `listOfSkills`, which `sortSkillList` fills.
 */
#include "run/choose_hero.h"

#include "combat/player.h"
#include "engine/animation/animator.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "run/player_inventory.h"
#include "run/select_hero_controller.h"
#include "run/skill_node.h"
#include "run/top_bar.h"
#include "run/unlocks.h"
#include "services/error_messages.h"
#include "services/keys.h"
#include "services/localization.h"
#include "services/sound_manager.h"
#include "tiles/collections.h"
#include "tiles/item.h"
#include "tiles/skill_tile.h"

namespace vell {
namespace {

constexpr int kWarriorNameRow = 5;
constexpr int kWarriorDescriptionRow = 6;
constexpr int kWizardNameRow = 7;
constexpr int kWizardDescriptionRow = 8;

// The stored value runs against the key's name: 0 means locked, and `unlockMageDebug` writes 1 to
// unlock.
bool isMageLocked() {
    return preferences().getInt(pref::kMageLocked) == 0;
}

} // namespace

void ChooseHero::onRegister() {
    RunData::heroChooser = this;
}

void ChooseHero::onStart() {
    resetEnemyIndicies();
    loadSavedDeckEditCards();
    loadSavedFindableCards();
    loadSavedFindableArtifacts();
    loadSavedStartingArtifacts();
    checkLockedHeroes();
    sortSkillList();
    // The Warrior has no lock check, so the page opens with a hero already chosen.
    chooseHeroNamed("Warrior");
    printCardDesc();
}

void ChooseHero::resetEnemyIndicies() {
    RunData::currentWorld = 0;
    // Tiers count from 1, while the world and the index count from 0.
    RunData::currentTier = 1;
    RunData::tierIndex = 0;
}

void ChooseHero::loadSavedDeckEditCards() {
    // Defaults go into the save before the load, so that a list without saved entries still yields
    // something.
    storeDefaultUnlocks(UnlockList::DeckEditCards);
    loadUnlocks(UnlockList::DeckEditCards);
}

void ChooseHero::loadSavedFindableCards() {
    if (storeDefaultUnlocks(UnlockList::FindableCards))
        logInfo("findable cards list is empty! Setting defaults");
    loadUnlocks(UnlockList::FindableCards);
}

void ChooseHero::loadSavedFindableArtifacts() {
    storeDefaultUnlocks(UnlockList::FindableArtifacts);
    loadUnlocks(UnlockList::FindableArtifacts);
    logInfo("findable artifacts loaded");
}

void ChooseHero::loadSavedStartingArtifacts() {
    // No defaults are stored for this list. When it is empty,
    // `ChooseArtifacts::getStartingArtifacts` shows every slot as locked.
    loadUnlocks(UnlockList::StartingArtifacts);
    logInfo("starting artifacts loaded");
}

void ChooseHero::checkLockedHeroes() {
    mageLockObj->setActive(isMageLocked());
    if (isMageLocked()) logInfo("mage is locked");
}

void ChooseHero::sortSkillList() {
    listOfSkills = loadPlayerSkills();
}

void ChooseHero::printCardDesc() {
    if (profileFolder().empty()) return;
    std::vector<SkillNode*> nodes = getResources<SkillNode>(SkillNode::kFolder);
    std::ranges::sort(nodes, {}, &SkillNode::nodeIndex);

    // The table is built completely in memory and written in one go; a failed write is only
    // logged.
    std::string table = "index,NODEDESC_ENG\n";
    for (const SkillNode* node : nodes) {
        table += fmt::format("{},{}\n", node->nodeIndex, node->skillNodeDesc);
        logInfo("writing line");
    }
    if (const std::error_code error = replaceFile(profileFolder() / "SkillNodes.csv", table))
        logWarning("SkillNodes.csv was not written: {}", error.message());
}

void ChooseHero::chooseHeroNamed(std::string_view name) {
    heroSelectUIAnimator->setEnabled(true);
    hideHighlights();
    if (RunData::soundManager) RunData::soundManager->clickSelect();
    // Cleared before the lock checks, so that their early returns leave no hero chosen.
    heroChosen = false;

    if (name == "Warrior") {
        setWarriorDesc();
        listOfHeroHighlights.at(0)->setActive(true);
        takeClass(playerClass::warrior);
    } else if (name == "Mage") {
        setMageDesc();
        listOfHeroHighlights.at(1)->setActive(true);
        // A locked mage still gets its description and highlight, but the class in `RunData` stays
        // what it was. `DEBUG_MODE` skips the lock.
        if (isMageLocked() && !RunData::DEBUG_MODE) {
            logInfo("Mage not Unlocked!");
            RunData::errorMessages->showErrorMsg(ErrorRow::HeroNotUnlocked);
            return;
        }
        takeClass(playerClass::wizard);
    } else if (name == "Druid" && preferences().getInt(pref::kDruidUnlocked) == 0) {
        logInfo("Druid not Unlocked!");
        return;
    }
    heroChosen = true;
}

void ChooseHero::hideHighlights() {
    for (const Ref<Object> highlight : listOfHeroHighlights) highlight->setActive(false);
}

// The class is recorded even when there is no top bar or party hero yet; those parts are updated
// only if they exist.
void ChooseHero::takeClass(playerClass heroClass) {
    RunData::setClassChoice(heroClass);
    if (RunData::topBar) RunData::topBar->setHeroIcon(heroClass);
    if (!RunData::playerInv || !RunData::playerInv->hero()) return;
    // The enum's value is the index, so the controller's units must stand in the order of
    // `playerClass`.
    const std::vector<Unit*>& units = object()->getInParent<SelectHeroController>()->playerClassUnits;
    RunData::playerInv->hero()->unit = units.at(static_cast<int>(heroClass));
}

void ChooseHero::setWarriorDesc() {
    describe(playerClass::warrior, kWarriorNameRow, kWarriorDescriptionRow);
}

void ChooseHero::setMageDesc() {
    describe(playerClass::wizard, kWizardNameRow, kWizardDescriptionRow);
}

void ChooseHero::describe(playerClass heroClass, int nameRow, int descriptionRow) {
    RunData::localization->translateText(classChoice, nameRow, langugeType::UI);
    RunData::localization->translateText(classDesc, descriptionRow, langugeType::UI);
    classChoiceImg->sprite = heroImgs.at(static_cast<int>(heroClass));
    heroPortraitBkg->sprite = heroBkgs.at(static_cast<int>(heroClass));
    // Played on each pick, so the new hero's picture and texts fade in again.
    heroSelectUIAnimator->play("CharacterSelectFadeIn");
}

std::vector<int> ChooseHero::startingDeckOf(playerClass heroClass) const {
    // The number of skills bounds the known IDs: with 40 skills, 0 to 39 count as known. If
    // nothing usable is saved, the designers' deck takes over.
    std::vector<int> edited = loadKnownIDs(save::startingDeckEdit(heroClass), countOf(listOfSkills));
    if (!edited.empty()) return edited;
    return heroClass == playerClass::warrior ? warriorStartDeck : mageStartDeck;
}

void ChooseHero::createHeroSkillsPreview(playerClass heroClass, Ref<Object> heroDeckPreviewTransform) {
    heroDeckPreviewTransform->destroyChildren();
    std::vector<Ref<Item>>& cards = RunData::playerInv->playerCards;
    // The list is emptied along with the old preview, before new cards are added to it.
    cards.clear();
    // The druid has no deck here: its preview and the party's cards end up empty, and
    // `currentHeroSkillList` keeps its former contents.
    if (heroClass == playerClass::druid) return;

    RunData::currentHeroSkillList = startingDeckOf(heroClass);
    for (const int id : RunData::currentHeroSkillList) {
        const Ref<Item> card = Item::create(listOfSkills.at(id), heroDeckPreviewTransform);
        // Taken before the card is added, so the slots run from 0 upwards.
        card->slot = countOf(cards);
        card->isMovable = false;
        cards.push_back(card);
    }
}

// Both calls write the same shared lists, so afterwards `playerCards` and `currentHeroSkillList`
// hold the wizard's deck, while both previews stay on display.
void ChooseHero::displayHeroStartingSkills() {
    createHeroSkillsPreview(playerClass::warrior, startingDeckPreviewWarrior);
    createHeroSkillsPreview(playerClass::wizard, startingDeckPreviewMage);
}

void ChooseHero::showStartingDeck(Ref<Object> heroStartingDeck) {
    heroStartingDeck->setActive(!heroStartingDeck->activeSelf());
}

void ChooseHero::editDeck() {
    logInfo("has to have cardViewer scene loaded before working");
    RunData::topBar->openCardChooser();
}

void ChooseHero::resetDeckToDefault() {
    logInfo("deck has been reset");
    // With the edited deck gone, `startingDeckOf` falls back to the designers' deck when the
    // preview is rebuilt, so the key must be deleted first.
    saveData().deleteKey(save::startingDeckEdit(RunData::playersClass));
    displaySelectedHeroSkills();
}

// The saved lists are forgotten before the load steps run, because those steps are what puts the
// defaults back.
void ChooseHero::resetAndLoadAllDefaults() {
    clearSavedDeckEditCards();
    clearFindableCards();
    clearFindableArtifacts();
    clearfoundStartingArtifacts();
    loadSavedDeckEditCards();
    loadSavedFindableCards();
    loadSavedFindableArtifacts();
    // For `kMageLocked`, 0 locks the mage again.
    for (const std::string_view key : {pref::kMageLocked, pref::kDeckBuilderUnlocked, pref::kFirstTimePlaying,
                                       pref::kFirstTimeGear, pref::kFirstTimeCard, pref::kScreenShake})
        preferences().setInt(key, 0);
    RunData::bossDefeated = false;
}

void ChooseHero::unlockMageDebug() {
    // Changes the preference alone; the lock picture follows at the next `checkLockedHeroes`.
    preferences().setInt(pref::kMageLocked, 1);
}

void ChooseHero::unlockDeckBuildDebug() {
    preferences().setInt(pref::kDeckBuilderUnlocked, 1);
}

void ChooseHero::unlockStartingArtiDebug() {
    saveData().save(save::kUnlockedStartingArtifacts, {0, 1, 2, 3, 4, 5, 6});
    // Loads the list straight after saving it, so that `RunData` has the new unlocks without a
    // restart.
    loadUnlocks(UnlockList::StartingArtifacts);
}

void ChooseHero::clearSavedDeckEditCards() {
    forgetUnlocks(UnlockList::DeckEditCards);
}

void ChooseHero::clearFindableCards() {
    forgetUnlocks(UnlockList::FindableCards);
}

void ChooseHero::clearfoundStartingArtifacts() {
    forgetUnlocks(UnlockList::StartingArtifacts);
}

void ChooseHero::clearFindableArtifacts() {
    forgetUnlocks(UnlockList::FindableArtifacts);
}

} // namespace vell
