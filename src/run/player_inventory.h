#pragma once

#include "run/artifact.h"
#include "services/prelude.h"

#include <functional>
#include <string>
#include <vector>

namespace vell {

class Item;
class MapRewardCreator;
class Player;
struct SkillTile;
enum class eventType;

/// Chooses the caption of a victory row or a reward row.
enum class rewardButtonType { card, gear, artifact, playerLvUp, allyLvUp, monster, stat, gold, exp };

/// What the player calls a reward of that kind.
std::string rewardName(rewardButtonType kind);

/// Owns the party and the player's cards for a whole run, answers what artifacts the hero has, and leads
/// from a won fight or an event through its rewards back to the map.
///
/// The hero is the first of the party from hero selection on; before that it owns no artifact. Nothing here
/// destroys a party member. Refused dismissals show the error toast.
class PlayerInventory : public Component {
public:
    static constexpr int kMaxPartySize = 4;
    /// No party member, or no gear slot.
    static constexpr int kNoIndex = 99;

    /// Positions in `victoryItemImgs`.
    enum VictoryIcon { kGoldIcon, kExpIcon, kCardIcon, kGearIcon, kMonsterIcon = 5, kAllyIcon };

    /// Opens the reward window for a row of the reward list.
    using RewardAction = std::function<void(MapRewardCreator& window, Ref<Object> row)>;

    // The party

    /// Null past the end of the party.
    Ref<Player> member(int index) const;
    Ref<Player> hero() const { return member(0); }
    /// In the player's language.
    static std::string nameOf(const Player& member);
    /// Adds a unit to the party. Callers keep it within `kMaxPartySize`.
    void setRecruitParent(Ref<Object> recruit);
    /// Asks whether to dismiss the ally at that index of the party.
    void kickAlly(int allyNum);
    void confirmKickAlly();
    void regjectKickAlly();

    // Cards and artifacts

    /// `skillID` is a position in `skillTiles`. A temporary card joins a pile but not `playerCards`.
    void createCardGiveToPlayer(int skillID, bool isTemporary, bool intoDiscard, bool isUpgraded);

    bool checkHasArtifact(artifactType artifactToCheck) const;
    bool checkHasStartingArtifact(startingArtifactType artifactToCheck) const;
    /// The first of that type, or null.
    Artifact* getArtifact(artifactType artifactToCheck) const;
    int countOfArtifact(artifactType artifactToCheck) const;
    /// Empty when the hero has none of that type.
    std::string getArtifactName(artifactType artifactToCheck) const;
    /// The hero's own list. There must be a hero.
    std::vector<Artifact*>& getArtifactList() const;

    // The inventory window

    /// True toggles the window; false closes it.
    void enableInventoryWindow(bool on);
    void updateAlliesIcons();
    void updatePlayerStatsInInv(int playerIndex);
    /// Hides the price button of every gear slot.
    void deactivateBtns();
    /// Makes the party's gear movable again after the burn or the sell mode.
    void unlockGear();
    void normalClickSFX();

    void activateBurnGearButtons();
    /// `gearIndex` is the slot's object.
    void selectAndBurnGear(Ref<Object> gearIndex);
    void activateSellGearButtons();
    void selectAndSellGear(Ref<Object> gearIndex, int sellPrice);

    /// Flips the developer switch; `onOff` is the caption of the button that does so.
    void toggleDebugMode(Ref<Text> onOff);

    // Victory and rewards

    /// Grants a won fight's experience and gold, and lists its other rewards.
    void displayVictory(int exp, int gld);
    void giveGold();
    void giveExp();
    void createVictoryListObj(const std::string& name, const Sprite* icon, rewardButtonType rewardType,
                              const std::string& amt);
    void clearVictoryListObjs();
    void clickVictoryNext();

    /// Adds a row to the reward list, for the caller to bind its action to.
    Ref<Object> createRwrdBtn(rewardButtonType rwrdType);
    void addReward(rewardButtonType kind, RewardAction action);
    void giveChoiceCardsBtn();
    /// Whether a row was added: without an empty slot there is none.
    bool giveGear();
    void giveMonster();
    void giveLvUpBtn();
    void giveArtifactRewardBtn();
    void giveAllyLvUpBtn(Ref<Object> ally);
    /// A random empty gear slot, or `kNoIndex` when the search finds none.
    int checkAvailableGearSlots();
    void removeCloseAll();
    /// A row of the reward list is still waiting, and the developer switch does not excuse it.
    bool mustClaimRewards() const;
    /// Leaves the fight or the event, unless a reward must be claimed first. A second call does nothing.
    void closeAndCollectAll();

    /// Applies the outcome of answer `ansNum` to an event, and lists its rewards.
    void activateRewardWindow(bool on, eventType eventTyp, bool pass, int ansNum);

    // Leaving a fight or an event

    Routine unloadEventScene();
    Routine unloadCombatScene();
    Routine LoadWorldScene(std::string sceneName);
    Routine loadNextWorld();
    Routine LoadStoryAdditive();
    Routine LoadWorldMapAdditive();

    void onRegister() override;
    void onUpdate() override;
    void onDestroy() override;

    /// The hero, then up to three allies; each object carries a `Player`.
    std::vector<Ref<Object>> playerUnits;
    /// Fallen and dismissed allies, who can be resurrected.
    std::vector<Ref<Object>> deadPlayerUnits;
    /// The deck, without temporary cards.
    std::vector<Ref<Item>> playerCards;
    /// Every player skill, ordered by `ID`.
    std::vector<SkillTile*> skillTiles;
    std::vector<Ref<Object>> rewardBtns;

    /// Whose stats the panel shows.
    Ref<Player> inspectedMember;
    int allyKickIndex = kNoIndex;
    int gearIndexToBurn = kNoIndex;
    int gearIndexToSell = kNoIndex;
    // Of the last victory.
    int goldGained = 0;
    int expGained = 0;
    /// The hero has levelled up, and that has not been announced yet.
    bool playerLvUp = false;
    /// Of all victories of the run.
    int totalExpGained = 0;

    // A card's pile is its parent.
    Ref<Object> cardDrawPile;
    Ref<Object> cardDiscardPile;
    Ref<Object> cardExhaustPile;

    /// Lies over every window; gear hangs there while it is dragged.
    Ref<Object> dragLayer;
    Ref<Object> inventoryWindow;
    Ref<Object> closeInvWindowBtn;
    std::vector<Ref<Image>> partySprites;
    /// The icon of an empty place.
    const Sprite* nullSprite = nullptr;
    Ref<Text> playerStatsTitle;
    /// Its object carries an `Animator`.
    Ref<Text> playerStats;
    std::vector<Ref<Item>> listOfSkillsInspect;
    Ref<Object> kickAllyWindow;
    Ref<Text> kickAllyText;
    const Sound* kickSfx = nullptr;
    const Sound* shopSellSfx = nullptr;
    Ref<Object> debuggingTools;
    Ref<Text> debugPpgText;

    Ref<Object> bkDrop;
    Ref<Object> victoryWindow;
    const Sound* victoryIntroMusic = nullptr;
    Ref<Object> listOfVictoryObjsTransform;
    /// Has a text and an image named "Icon" among its children.
    const Prefab* victoryObjPrefab = nullptr;
    std::vector<const Sprite*> victoryItemImgs;
    Ref<Object> levelUpWindow;
    const Sound* playerLvUpSfx = nullptr;
    Ref<Text> lvUpPlayersLv;
    Ref<Object> lvUpText;
    Ref<Object> rewardListWindow;
    Ref<Object> rewardListTransform;
    Ref<Object> collectAllRewardBtn;
    /// Has a button, a text and an image named "Icon" among its children.
    const Prefab* rewardBtnPrefab = nullptr;
    /// By `rewardButtonType`.
    std::vector<const Sprite*> rewardBtnImgs;
    Ref<MapRewardCreator> rewardWindow;

private:
    void showSkillIcons(const Player& ally);
    void hideSkillIcons();
    void closeKickDialog();

    void levelUpHero(Player& hero);
    void levelUpAlly(Player& ally);
    /// Lists gear of the type of that slot.
    void addGearReward(int slotIndex);
    void showRewardList();
    void leaveFight();

    /// The rewards of the last fight or event have been collected.
    bool isLeaving_ = false;
};

} // namespace vell
