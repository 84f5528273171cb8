/*
 * Edits the starting deck and burns owned cards from a face in the card viewer.
 * `selectDeselectCards` shows the button that fits and binds it to `addToDeck` or
 * `removeFromDeck`. Both change the shared ID list and end in `commitDeckEdit`, which saves it,
 * rebuilds the preview and then refreshes the faces. `burnThis` takes payment before it touches
 * the card.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "run/choose_hero.h"
#include "run/player_inventory.h"
#include "services/keys.h"
#include "services/scene_names.h"
#include "services/sound_manager.h"
#include "tiles/card_texts.h"
#include "tiles/card_view.h"
#include "tiles/item.h"
#include "tiles/shop_spell_tile.h"
#include "tiles/skill_tile.h"

namespace vell {
namespace {

void destroyOwnedCard(std::uint64_t instanceID) {
    const Ref<Item> card = CardView::getCardByRefID(instanceID);
    if (!card) return;
    std::vector<Ref<Item>>& owned = RunData::playerInv->playerCards;
    logInfo("The index to burn is {}", indexOf(owned, card));
    // The inventory lets go of the card before its object is destroyed, so the list never holds a
    // destroyed card.
    std::erase(owned, card);
    card->object()->destroy();
}

} // namespace

void ShopSpellTile::selectDeselectCards(bool isInDeck) {
    addToDeckBtn->setActive(!isInDeck);
    removeFromDeckBtn->setActive(isInDeck);
    Signal<>& clicked = (isInDeck ? removeFromDeckBtn : addToDeckBtn)->get<Button>()->clicked;
    // The face can be set up many times; without this, one click would add or remove the card once
    // for each earlier call.
    clicked.clear();
    clicked.connect(Ref(this), isInDeck ? &ShopSpellTile::removeFromDeck : &ShopSpellTile::addToDeck);
}

void ShopSpellTile::setCardLocked() {
    clearTexts();
    writeText(skillDescription, uiText("card.undiscovered"));
    priceBtn->setActive(false);
}

void ShopSpellTile::addToDeck() {
    logInfo("adding this card to deck{}", skillTile->skillName);
    RunData::currentHeroSkillList.push_back(skillTile->ID);
    commitDeckEdit();
}

void ShopSpellTile::removeFromDeck() {
    logInfo("removing this card from deck{}", skillTile->skillName);
    std::vector<int>& deck = RunData::currentHeroSkillList;
    // Only the first match goes, so other copies stay: removing 5 from {3, 5, 5} leaves {3, 5}. An
    // ID that is not in the deck changes nothing.
    if (const auto first = std::ranges::find(deck, skillTile->ID); first != deck.end()) deck.erase(first);
    commitDeckEdit();
}

void ShopSpellTile::commitDeckEdit() {
    saveData().save(save::startingDeckEdit(RunData::playersClass), RunData::currentHeroSkillList);
    // The preview turns an emptied deck back into the designers' one, so the faces are refreshed after it.
    updateStartingDeckPreview();
    RunData::cardView->activateCardChooser();
}

void ShopSpellTile::updateStartingDeckPreview() {
    // Does nothing when there is no hero chooser to hold a preview.
    if (const Ref<ChooseHero> chooser = RunData::heroChooser)
        chooser->createHeroSkillsPreview(RunData::playersClass, chooser->selHeroDeckPreview);
}

void ShopSpellTile::burnThis(std::uint64_t instanceID, int priceToBurn) {
    // A refused charge ends here, with the card and its face unchanged.
    if (!CardView::charge(priceToBurn)) return;
    logInfo("burning this card {}", skillTile->skillName);
    logInfo("The index for this card is {}", instanceID);
    destroyOwnedCard(instanceID);

    // The face keeps its place, so that the next card's button does not slide under the pointer.
    setEnabled(false);
    object()->destroyChildren();
    RunData::cardView->updateBurnAmt();

    RunData::cardView->showEffect(burnFx, *this);
    RunData::soundManager->playSingleSfx(burnSfx);
    if (scenes().isLoaded(scene::kMap)) scenes().setActive(scene::kMap);
}

} // namespace vell
