#pragma once

#include "services/run_data.h"

#include <string>
#include <vector>

namespace vell {

class Player;
class TopBarUnitInfoHolder;

/// The display that stays over every scene of a run. It holds the run's gold, opens the overlay windows and
/// plays the transition between scenes. Nothing here fails: whoever sells asks `checkAffordable`
/// first, and a window whose scene is missing loads it.
///
/// A change of scene goes: `startSceneTransition`, a wait of at least `kTransitionTime`, the unload and the
/// load; the new scene's manager calls `endSceneTransition` when it starts.
class TopBar : public Component {
public:
    static constexpr int kStartingGold = 300;
    /// Seconds within which the transition covers the screen.
    static constexpr float kTransitionTime = 0.6f;

    /// Positions in `playerIconSprites`.
    enum Icon { kWarriorIcon, kWizardIcon, kWarriorAllyIcon, kWizardAllyIcon };

    /// A shop's price for gear, a card or a recruit, less the hero's discount.
    static int discounted(int price);

    /// Sets the opening values of a run.
    void newTopBar();
    void showTopBar(bool toShow);
    void enableSkillTreeFx(bool on);
    void disableAllButSkillTree(bool val);
    void updatePlayerLv(int level);
    void setHeroIcon(playerClass classType);
    /// Recruits share one definition, so theirs goes by class. Null when there is none.
    const Sprite* portraitOf(const Player& member) const;
    void createArtifactBar();
    void viewUnitBars(bool on);
    Ref<TopBarUnitInfoHolder> getUnitBars() const { return unitsInfoHolder; }

    /// Tells the player when the gold does not reach.
    bool checkAffordable(int price) const;
    /// Pays `cost`. There is no floor.
    void updatePlayerGold(int cost);
    void gainPlayerGold(int gainz);

    void openPlayerInventory();
    void openCardView();
    void openCardChooser();
    void viewSkillTree();
    /// The map, which calls this, counts the window itself.
    void openLegend();
    void closeLegend();
    void openSettings();
    void closeSettings();
    /// From the tenth call on, deletes every preference.
    void resetAllData();
    void debugCardUpgrade();

    // Started after `openCardView`; each waits for the card viewer's scene.
    Routine activateCardBurn(int amtBurns, int priceToBurn);
    Routine activateCardUpgrade(int amtUpgrades, int upgradePrice);

    Routine LoadSceneAdditive(std::string sceneName);
    Routine LoadCardChooser(std::string sceneName);

    void startSceneTransition();
    void endSceneTransition();

    void onRegister() override;
    void onStart() override;

    int playerGold = 0;
    int clickCount = 0;

    Ref<Object> topBarHolder;
    const Prefab* artifactPrefab = nullptr;
    Ref<Object> artifactParent;
    Ref<Object> openCardViewBtn;
    Ref<Object> openInvViewBtn;
    Ref<Object> openSkillTreeViewBtn;
    Ref<Object> skillTreePointsAvailableFx;
    Ref<Object> legendWindow;
    Ref<Object> settingsWindow;
    /// Carries an `Animator` with the state "LoadInScene" and the trigger "LoadFinished".
    Ref<Object> sceneTransition;
    Ref<Image> playerIcon;
    std::vector<const Sprite*> playerIconSprites;
    Ref<Text> playerLvTxt;
    Ref<Text> playerClassTxt;
    Ref<TopBarUnitInfoHolder> unitsInfoHolder;
    Ref<Text> playerGoldTxt;
    const Sound* openEquipment = nullptr;
    const Sound* openCards = nullptr;
    Ref<Object> clearConfirm;

private:
    void setGold(int gold);
};

} // namespace vell
