#pragma once

#include "combat/player.h"

#include <string>
#include <vector>

namespace vell {

class EnemyManager;
class FriendlyManager;

/// Conducts one fight. When the queue has been swept the allies act, then the enemies, then a new player turn
/// begins, until the banner routine finds the fight decided. A fight ends only once.
class TurnMngr : public Component {
public:
    /// The banner's texts in the UI table.
    static constexpr int kPlayerTurnRow = 60;
    static constexpr int kEnemyTurnRow = 61;

    Ref<EnemyManager> enemyMngr;
    Ref<FriendlyManager> friendMngr;
    /// The turn banner.
    Ref<Object> turnGO;
    Ref<Text> turnText;
    float turnChangeTime = 0.5f;
    bool combatEnd = false;
    int goldEarned = 0;
    int expEarned = 0;
    /// 0 throughout the first player turn.
    int turnCount = 0;
    const Sound* victorySfx = nullptr;
    Ref<Object> debuggingTools;
    /// By world.
    std::vector<const Sprite*> combatBkgs;
    std::vector<Ref<SpriteRenderer>> Bkgs;

    Routine takeFriendlyTurns();
    Routine takeEnemyTurns();
    Routine takePlayerTurn();
    /// Shows the banner, unless the fight turns out to be won or lost.
    Routine activateTurnGo(std::string txt);
    void displaySwitchTurnScreen(std::string turnTxt);
    void GameOver();
    Routine BeginGameOverScreen();

    /// Moves the run on to its next enemy group, and at the end of a tier to the next tier.
    static void incrementEnemyIndex();
    static void analyticsEnemyTier();

    void addGoldToEarn(int gold) { goldEarned += gold; }
    void addExpToEarn(int exp) { expEarned += exp; }
    void resetGoldExp() { goldEarned = expEarned = 0; }
    void assignBkgs(int bkgID);
    static void decreaseLockTimers();
    void checkTutorialTriggers() const;

    void onRegister() override;
    void onStart() override;
    void onUpdate() override;

private:
    Routine letAlliesAct();
    Routine letEnemiesAct(PlayerList enemies);
    Routine regenerate(PlayerList units);
    void winFight();
    std::string bannerText(int row) const;
    void healAlliesAfterVictory();
    static void handControlToPlayer();
};

} // namespace vell
