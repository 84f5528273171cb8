#pragma once

#include "tiles/tip_rows.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vell {

/// The face of a card: one skill's picture, texts and price, as every window shows it. Under the pointer it
/// opens a sub panel that explains the card's statuses and what becomes of it after its play.
///
/// Build one with `addCardFace` (scenes/theme/card_face.h). Nothing here fails: without a hero the damage
/// shown is the card's own.
class ShopSpellTile : public Component {
public:
    /// Shows `tile` with its price button, and makes one random draw for the price.
    void setTile(SkillTile* tile);
    void eraseTile();
    void disableButtons();
    void setTileConfused();
    /// In place of a card. `msg` is shown as it stands.
    void setNoTile(std::string msg);
    void turnOnUpgradeFx(bool turnOn);

    /// Shows the price button with `caption`, and makes `action` all that it does.
    void offer(std::string caption, std::function<void()> action);

    // The sub panel

    void subBarCheck(const SkillTile* skillHeld);
    void afterPlayEffectsTip(const SkillTile* skillHeld);
    void activateSubTip();
    void clearSubTip();
    /// All of the above for the card shown. A blank face has no sub panel.
    void explain();

    // In the card viewer (shop_spell_tile_deck.cpp)

    void selectDeselectCards(bool isInDeck);
    void setCardLocked();
    void addToDeck();
    void removeFromDeck();
    static void updateStartingDeckPreview();
    /// Pays and destroys the owned card, or shows the error toast.
    void burnThis(std::uint64_t instanceID, int priceToBurn);

    void onCreate() override { subDebuffs.hideAll(); }
    void onDisable() override { clearSubTip(); }
    void onPointerEnter(const PointerEvent&) override;
    void onPointerExit(const PointerEvent&) override;

    /// Null on a blank face.
    SkillTile* skillTile = nullptr;
    /// The `identity` of the object of the owned card that it stands for, or 0.
    std::uint64_t refInstanceID = 0;
    int price = 0;
    /// It stands for an owned card that has been upgraded.
    bool isUpgraded = false;

    Ref<Image> spellIcon;
    Ref<Text> skillName;
    Ref<Text> skillDescription;
    Ref<Text> skillFlavor;
    Ref<Text> dmg;
    Ref<Text> cardType;
    Ref<Text> manaCost;
    Ref<Text> otherInfo;
    Ref<Text> priceTxt;
    // Each carries a `Button`.
    Ref<Object> priceBtn;
    Ref<Object> addToDeckBtn;
    Ref<Object> removeFromDeckBtn;
    Ref<Object> manaCostIcon;
    Ref<Object> manaCostIconBKG;
    Ref<Object> physicalAtkIcon;
    Ref<Object> magicalAtkIcon;
    /// Lies behind the damage, whatever its kind.
    Ref<Object> physicalAtkIconBKG;
    Ref<Object> upgradedCardBorder;

    /// Optional. Its first child holds the header's text.
    Ref<Object> subTip;
    Ref<Object> subTipL;
    Ref<Object> subTipR;
    TipRows subDebuffs;
    /// The header; the panel stays hidden while this is empty.
    std::string subData;

    const Sprite* blankTrans = nullptr;
    const Sprite* exhaustImg = nullptr;
    const Sprite* discardImg = nullptr;
    const Sprite* confusedImg = nullptr;
    const Prefab* burnFx = nullptr;
    const Prefab* upgradeFx = nullptr;
    const Sound* burnSfx = nullptr;
    const Sound* upgradeSfx = nullptr;

private:
    void clearTexts();
    void hideIcons();
    void hideAttackIcons();
    void drawPrice();
    void showType();
    void showCardTexts();
    void showUnitSkillTexts();
    void showManaCost();
    void showDamage();
    void showExtraLine();
    void commitDeckEdit();
};

} // namespace vell
