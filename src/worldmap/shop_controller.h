#pragma once

#include "worldmap/grid_click_detector.h"

#include <string>
#include <vector>

namespace vell {

class ChooseArtifacts;
class GearData;
class Player;
class RecruitHolder;
class ShopSpellTile;
struct SkillTile;

/// The three shops of the scene "ShopScene". It sits on the object "Shop Canvas".
///
/// The scene stays loaded until the next fight, and with it the wares and the price of a reroll. A purchase
/// that is refused changes nothing and, as a rule, shows the error toast; buying from an empty holder does
/// nothing at all.
class ShopController : public Component {
public:
    static constexpr int kBurnPrice = 100;
    static constexpr int kUpgradePrice = 200;

    Ref<Object> wpnShopWindow;
    Ref<Object> spellShopWindow;
    Ref<Object> recruitShopWindow;
    SoundList shopMusics;
    const Sound* buySomething = nullptr;

    std::vector<Ref<GearData>> shopGeneratedGear;
    /// The armory's shelf.
    Ref<ChooseArtifacts> recruitShopArtifactGenerator;
    int gearRerollPrice = 0;
    Ref<Text> reRollPriceText;
    const Sound* rerollSfx = nullptr;

    std::vector<Ref<ShopSpellTile>> shopGeneratedTiles;
    Ref<ChooseArtifacts> cardShopArtifactGenerator;

    std::vector<Ref<RecruitHolder>> shopGeneratedRecruits;
    const Prefab* recruitTemplate = nullptr;
    /// By class: warrior, wizard.
    std::vector<const Sprite*> recruitSprites;
    const Sprite* smallTransparentSprite = nullptr;
    Ref<RecruitHolder> currentResUnit;
    /// It is made under the resurrection card.
    const Prefab* rezFx = nullptr;
    const Sound* rezUnitSfx = nullptr;
    /// Of the unit on the resurrection card, among the party's dead.
    int resurrectIndex = 0;

    // Windows (shop_controller.cpp)

    /// Makes a shop's wares anew, its artifact shelf included.
    void restock(ShopType type);
    void open(ShopType type);
    void enableWpnShopWindow(bool on) { enableWindow(wpnShopWindow, on); }
    void enableSplShopWindow(bool on) { enableWindow(spellShopWindow, on); }
    void enableRecruitShopWindow(bool on) { enableWindow(recruitShopWindow, on); }
    void playSHopMusic();

    // The armory and the magic shop (shop_controller_wares.cpp)

    void generateShopGear();
    void rerollShopGear();
    void buyGearButton(Ref<GearData> gearHolder);
    void openPlayerInventoryToSell();

    /// When too few cards are unlocked, the last holders stay blank.
    void generateShopSpells();
    void rollNewSpellShopCards() { generateShopSpells(); }
    void buySpellTileButton(Ref<ShopSpellTile> tileHolder);
    void shopBurnCards();
    void shopUpgradeCards();
    void openCardView();

    // The recruitment house (shop_controller_recruits.cpp)

    void generateShopRecruit();
    void buyShopRecruit(Ref<RecruitHolder> recruit);
    void initializeRessurect();
    /// 1 shows the next of the dead, any other value the one before.
    void cycleAllyRes(int cycleVal);
    void setRezPrice();
    /// A full party is refused without a toast.
    void rezUnit();

    void onEnable() override;
    void onStart() override;

private:
    void enableWindow(Ref<Object> window, bool on);
    void stock(ShopType type);
    /// Shows the toast when the answer is no.
    static bool checkGold(int price);
    /// Takes the price, if the party has it.
    static bool pay(int price);

    void rollRecruit(RecruitHolder& holder);
    static bool checkCanRecruit(int price);
    void showDeadUnit();
    void joinParty(RecruitHolder& holder);
};

} // namespace vell
