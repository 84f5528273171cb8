#pragma once

#include "services/prelude.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class ScrollView;
}

namespace vell {

class Item;
class ShopSpellTile;
struct SkillTile;

/// The window that lists cards: the player's own, to look at, burn or upgrade, or every discovered card, to
/// edit the starting deck. It opens by itself when its scene starts.
///
/// Asking an open window to open closes it. What the player cannot afford shows the error toast.
class CardView : public Component {
public:
    static constexpr std::string_view kObjectName = "CardViewCanvas";
    /// No card can be added to a starting deck of this size.
    static constexpr int kStartingDeckSize = 5;

    /// What the window is showing its cards for.
    enum class Mode { View, Burn, Upgrade, DeckEdit };

    void enableCardViewer();
    void enableCardChooser();
    /// True toggles the window; false closes it.
    void enableCardWindow(bool on);
    void closeWindow();
    void generateViewCards();
    void activateCardChooser();

    /// A free burn must be made before the window can be left, if there is a card to burn.
    void activateBurnOption(int burnAmt, int priceToBurn);
    void updateBurnAmt();

    void activateUpgradeOption(int upgradeAmt, int priceToUpgrade);
    void windowForUpgCard(std::uint64_t refID);
    void acceptCardUpgrade();
    void closeUpgradeWindow();

    /// The owned card whose object has that `identity`, or null.
    static Ref<Item> getCardByRefID(std::uint64_t ID);

    /// Takes `price` from the run's gold. When that falls short, shows the error toast and returns false.
    static bool charge(int price);
    /// Shows one of a face's effects over the window, where the face is.
    void showEffect(const Prefab* effect, const ShopSpellTile& face) const;

    Mode mode() const { return mode_; }
    /// Of one burn or one upgrade, as the mode has it.
    int priceAsked() const { return mode_ == Mode::Burn ? burnPrice_ : cardUpgradePrice; }

    void onRegister() override;
    void onStart() override;

    /// The faces of the owned cards.
    std::vector<Ref<ShopSpellTile>> listOfCards;
    /// One face for each of `listOfSkills`.
    std::vector<Ref<ShopSpellTile>> libraryOfCards;
    /// Every player skill, at the position of its `ID`.
    std::vector<SkillTile*> listOfSkills;
    /// The card in the upgrade window, or 0.
    std::uint64_t refUpgradeIDHolder = 0;
    int numBurns = 0;
    int numUpgrades = 0;
    int cardUpgradePrice = 0;

    /// Optional; enabled while the window is open.
    Ref<Camera> cardViewCamera;
    /// The window.
    Ref<Object> cardGridMasterObj;
    Ref<Object> cardHolder;
    const Prefab* cardTemplate = nullptr;
    Ref<Object> upgradeWindow;
    Ref<Object> beforeUpgradeCardHolder;
    Ref<Object> afterUpgradeCardHolder;
    Ref<Object> closeWindowBtn;
    Ref<ScrollView> scrollingWindow;

private:
    Ref<ShopSpellTile> makeFace(SkillTile* skill, Ref<Object> parent, std::uint64_t refID = 0) const;
    void destroyOwnedFaces();
    void destroyChildrenForUpgrades();
    void showExits(bool shown);

    Mode mode_ = Mode::View;
    int burnPrice_ = 0;
};

} // namespace vell
