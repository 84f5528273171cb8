#pragma once

#include "run/gear.h"

#include <vector>

namespace vell {

class ChooseArtifacts;
class Player;
class RecruitHolder;
class ShopSpellTile;

/// The reward window: shows and grants one row of the reward list at a time, each kind in its own panel.
///
/// Gear and artifacts change hands when the window closes, everything else when its panel opens or inside it.
/// Closing before a choice has been made shows the error toast and changes nothing.
class MapRewardCreator : public Component {
public:
    /// What the player may take in place of a choice of cards.
    static constexpr int kGoldForCards = 50;
    // What an ally's level brings.
    static constexpr int kAllyPointsPerLevel = 4;
    static constexpr int kAllyHealPerLevel = 65;

    // Each opens a panel. `btn` is the row of the reward list, which is used up.
    void giveRandomStat(Ref<Object> btn);
    void giveCard(Ref<Object> btn, int tileID);
    void giveChoiceOfCards(Ref<Object> btn);
    void giveGear(Ref<Object> btn, gearType typeToGen);
    void giveMonster(Ref<Object> btn, const Prefab* monster);
    void giveArtifactLvUp(Ref<Object> btn);
    void giveEventArtifact(Ref<Object> btn, int eventArtifactIndex);
    void giveNormalArtifact(Ref<Object> btn, int artifactIndex);
    void giveLvUp(Ref<Object> btn);
    void giveAllyLvUp(Ref<Object> btn, Ref<Object> ally);

    void selectCard(Ref<Object> choosenSkillGO, int skillID);
    void SkipCardsAndGetGold();

    /// Returns to the reward list, or leaves the fight or the event when that was the last reward.
    void closeRewardWindow();
    void resolveRewards();
    void moveGearToPlayerInv();

    Ref<Object> heldGear;
    bool choiceOfCardsChosen = false;

    Ref<Object> rewardWindow;
    Ref<Object> closeBtnCollectSingle;

    Ref<Object> randomStatRwrd;
    /// By `statType`.
    std::vector<Ref<Object>> statToolTips;
    Ref<Text> plusRandStat;

    /// Has a `ShopSpellTile` among its children.
    Ref<Object> giveCardRwrd;
    Ref<Object> giveCardChoicesWindow;
    std::vector<Ref<ShopSpellTile>> choosableSpellTiles;
    Ref<Object> skipCardsGetGold;

    /// Has a `GearData` among its children.
    Ref<Object> giveGearRwrd;
    Ref<Object> artifactRewardWindow;
    Ref<ChooseArtifacts> artifactChoice;
    Ref<Object> enemyRecruitWindow;
    Ref<RecruitHolder> enemyRecruitHolder;

    /// Has a `LevelUpCharacter` among its children.
    Ref<Object> LvUpWindow;
    Ref<Object> AllyLvUpWindow;
    Ref<Object> AllyStatsLvUp;
    /// Has an `Item` among its children.
    Ref<Object> AllySkillLvUp;
    Ref<Text> AllyLvUpTextLv;
    Ref<RecruitHolder> allyLvUpHolder;

    const Sound* genericWhoosh = nullptr;
    const Sound* getGearSfx = nullptr;
    const Sound* findArtifact = nullptr;
    const Sound* getLevelUp = nullptr;
    const Sound* getGold = nullptr;
    const Sound* monsterJoinSfx = nullptr;

private:
    void open(Ref<Object> btn, Ref<Object> panel, const Sound* sound);
    void offerCard(Ref<ShopSpellTile> face, int position);
    void upgradeFirstSkill(const Player& ally);
    /// Says what is missing, if anything is.
    bool refuseToClose() const;
    bool awaitsArtifactChoice() const;
    void showFirstTimeTutorial() const;
    void hidePanels();
};

} // namespace vell
