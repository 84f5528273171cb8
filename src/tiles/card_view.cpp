/*
 * Runs a window that shows either faces of the owned cards or a library with a face for each
 * skill. The viewer has to run before the chooser, since generateViewCards builds the library that
 * activateCardChooser only shows, hides and locks. Burn and upgrade offers go on the owned faces,
 * which are rebuilt from the inventory after an upgrade. A face is tied to its card by the
 * identity of the card's object, and the upgrade steps look the card up again by that number.
 */
#include "tiles/card_view.h"

#include "engine/render/camera.h"
#include "engine/scene/prefab.h"
#include "engine/ui/scroll_view.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "services/error_messages.h"
#include "services/sound_manager.h"
#include "tiles/card_texts.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/item.h"
#include "tiles/shop_spell_tile.h"
#include "tiles/skill_tile.h"
#include "worldmap/grid_click_detector.h"

namespace vell {
namespace {

/// None before the party's scene is loaded.
std::vector<Ref<Item>> ownedCards() {
    if (!RunData::playerInv) return {};
    // The inventory's own list stays unchanged, and with empty entries dropped the callers can
    // dereference each result without a null check.
    std::vector<Ref<Item>> cards = RunData::playerInv->playerCards;
    std::erase(cards, Ref<Item>{});
    return cards;
}

} // namespace

void CardView::onRegister() {
    RunData::cardView = this;
}

void CardView::onStart() {
    logInfo("starting card view");
    enableCardViewer();
}

void CardView::enableCardViewer() {
    enableCardWindow(true);
    generateViewCards();
}

void CardView::enableCardChooser() {
    // Has to come first because it hides every library face; activateCardChooser then shows the
    // known ones again.
    enableCardWindow(true);
    activateCardChooser();
}

void CardView::enableCardWindow(bool on) {
    scrollingWindow->scrollTo({});
    const bool opens = on && !cardGridMasterObj->activeSelf();
    setMapWindowOpen(opens);
    if (!opens) RunData::soundManager->clickBack();

    closeUpgradeWindow();
    for (const Ref<ShopSpellTile> face : libraryOfCards) face->object()->setActive(false);
    cardGridMasterObj->setActive(opens);
    if (cardViewCamera) cardViewCamera->setEnabled(opens);
}

void CardView::closeWindow() {
    enableCardWindow(false);
    RunData::soundManager->clickBack();
}

void CardView::generateViewCards() {
    logInfo("generating cards");
    // Any burn or upgrade offer ends here, because the mode returns to View and the rebuilt faces
    // start with their buttons disabled.
    mode_ = Mode::View;
    if (listOfSkills.empty()) listOfSkills = loadPlayerSkills();
    destroyOwnedFaces();

    // Built once and then kept. Faces follow the order of listOfSkills, so activateCardChooser can
    // use a face's index as its skill ID.
    if (libraryOfCards.empty()) {
        for (SkillTile* skill : listOfSkills) {
            libraryOfCards.push_back(makeFace(skill, cardHolder));
            libraryOfCards.back()->object()->name = "Library " + skill->skillName;
            libraryOfCards.back()->object()->setActive(false);
        }
    }
    for (const Ref<Item> card : ownedCards()) {
        const bool upgraded = card->execSkill->isUpgraded;
        SkillTile* shown = upgraded && card->skill->skillUpgrade ? card->skill->skillUpgrade : card->skill;
        const Ref<ShopSpellTile> face = makeFace(shown, cardHolder, card->object()->identity());
        face->object()->name = "Owned " + card->skill->skillName;
        face->isUpgraded = upgraded;
        face->turnOnUpgradeFx(upgraded);
        listOfCards.push_back(face);
    }
}

void CardView::activateCardChooser() {
    mode_ = Mode::DeckEdit;
    destroyOwnedFaces();
    const std::vector<int>& deck = RunData::currentHeroSkillList;
    for (int id = 0; id < countOf(libraryOfCards); ++id) {
        ShopSpellTile& face = *libraryOfCards[id];
        const bool isInDeck = contains(deck, id);
        const bool isKnown = isInDeck || contains(RunData::UnlockedDeckEditSkills, id) || RunData::DEBUG_MODE;
        // A face that was locked has lost its texts.
        if (isKnown && face.skillName->text.empty()) face.setTile(face.skillTile);
        face.object()->setActive(isKnown);
        face.disableButtons();
        if (!isKnown) {
            face.setCardLocked();
        } else if (isInDeck || countOf(deck) < kStartingDeckSize) {
            // In a full deck of 5 only the faces already in it get here, and other known faces
            // keep their buttons disabled. With 4 cards every known face gets here.
            face.selectDeselectCards(isInDeck);
        }
    }
}

void CardView::activateBurnOption(int burnAmt, int priceToBurn) {
    mode_ = Mode::Burn;
    numBurns = burnAmt;
    burnPrice_ = priceToBurn;
    // A price of 5 leaves the exits shown, so a player short of gold can still leave; so does an
    // empty inventory, which has nothing to burn.
    if (priceToBurn <= 0 && !ownedCards().empty()) showExits(false);
    for (const Ref<ShopSpellTile> face : listOfCards) {
        if (!face->enabled()) continue;
        face->offer(labelText(CardLabel::Burn),
                    [face, priceToBurn] { face->burnThis(face->refInstanceID, priceToBurn); });
    }
}

// Uses up one burn per call. With numBurns at 2, the first call leaves 1 and returns if a card
// remains; the second reaches 0, shows the exits again and disables the buttons. Running out of
// cards ends it early.
void CardView::updateBurnAmt() {
    if (--numBurns > 0 && !ownedCards().empty()) return;
    mode_ = Mode::View;
    showExits(true);
    for (const Ref<ShopSpellTile> face : listOfCards) face->disableButtons();
}

void CardView::activateUpgradeOption(int upgradeAmt, int priceToUpgrade) {
    mode_ = Mode::Upgrade;
    numUpgrades = upgradeAmt;
    cardUpgradePrice = priceToUpgrade;
    for (const Ref<ShopSpellTile> face : listOfCards) {
        if (!face->enabled() || face->isUpgraded || !face->skillTile->skillUpgrade) continue;
        face->offer(labelText(CardLabel::Upgrade),
                    [this, id = face->refInstanceID] { windowForUpgCard(id); });
    }
}

void CardView::windowForUpgCard(std::uint64_t refID) {
    // Clears the previous pair of faces, which would otherwise remain beside the new one. If the
    // ID matches no owned card, both holders stay empty.
    destroyChildrenForUpgrades();
    refUpgradeIDHolder = refID;
    upgradeWindow->setActive(true);
    const Ref<Item> card = getCardByRefID(refID);
    if (!card || !card->skill->skillUpgrade) return;
    makeFace(card->skill, beforeUpgradeCardHolder);
    makeFace(card->skill->skillUpgrade, afterUpgradeCardHolder)->turnOnUpgradeFx(true);
}

// The card is looked up before the charge, so one that is gone costs nothing. If the price can't
// be paid, the card is unchanged and the upgrade window stays open with its ID.
void CardView::acceptCardUpgrade() {
    logInfo("upgrading card with ref id {}", refUpgradeIDHolder);
    const Ref<Item> card = getCardByRefID(refUpgradeIDHolder);
    if (!card) return closeUpgradeWindow();
    if (!charge(cardUpgradePrice)) return;

    card->execSkill->isUpgraded = true;
    // Must run before closeUpgradeWindow resets the ID to 0 and generateViewCards destroys these
    // faces.
    for (const Ref<ShopSpellTile> face : listOfCards) {
        if (face->refInstanceID != refUpgradeIDHolder) continue;
        showEffect(face->upgradeFx, *face);
        RunData::soundManager->playSingleSfx(face->upgradeSfx);
    }
    logInfo("upgraded card {}", refUpgradeIDHolder);
    closeUpgradeWindow();
    generateViewCards();
    // The rebuild has reset the mode and buttons, so upgrades that remain are offered anew: 2
    // becomes 1 and is offered, 1 becomes 0 and the mode stays View.
    if (--numUpgrades > 0) activateUpgradeOption(numUpgrades, cardUpgradePrice);
}

void CardView::closeUpgradeWindow() {
    refUpgradeIDHolder = 0;
    upgradeWindow->setActive(false);
}

Ref<Item> CardView::getCardByRefID(std::uint64_t ID) {
    for (const Ref<Item> card : ownedCards()) {
        if (card->object()->identity() == ID) return card;
    }
    return nullptr;
}

bool CardView::charge(int price) {
    if (!RunData::topBar->checkAffordable(price)) return false;
    RunData::topBar->updatePlayerGold(price);
    return true;
}

void CardView::showEffect(const Prefab* effect, const ShopSpellTile& face) const {
    if (effect) effect->instantiateAt(face.object()->position(), object());
}

Ref<ShopSpellTile> CardView::makeFace(SkillTile* skill, Ref<Object> parent, std::uint64_t refID) const {
    const Ref<ShopSpellTile> face = cardTemplate->instantiate(parent)->get<ShopSpellTile>();
    face->refInstanceID = refID;
    face->setTile(skill);
    face->disableButtons();
    return face;
}

void CardView::destroyOwnedFaces() {
    for (const Ref<ShopSpellTile> face : listOfCards) face->object()->destroy();
    listOfCards.clear();
}

void CardView::destroyChildrenForUpgrades() {
    beforeUpgradeCardHolder->destroyChildren();
    afterUpgradeCardHolder->destroyChildren();
}

void CardView::showExits(bool shown) {
    closeWindowBtn->setActive(shown);
    RunData::topBar->openCardViewBtn->setActive(shown);
}

} // namespace vell
