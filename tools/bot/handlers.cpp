/*
 * Passes each screen on to the handler that knows its moves, and answers directly those that need
 * little more than a click onward.
 */
#include "bot/handlers.h"

namespace vell::bot {
namespace {

// While "Stay" is shown it is the only offer; the other controls come into play once it is gone.
void onSettings(Moves& moves) {
    if (test::Game::isShown("Stay")) return moves.offerClick(kOnward, "Stay");
    moves.offerClick(kOnward, "CloseSettings");
    for (const char* control : {"SfxSlider", "MusicSlider", "ScreenShakeToggle", "ToTitle"})
        moves.offerClick({.whim = 0.3f}, control);
}

} // namespace

// There is no default, so a compiler can warn when a new Screen has no case.
void offerMoves(Screen screen, Moves& moves) {
    switch (screen) {
    // Nothing is offered here, so the caller must cope with an empty set of moves.
    case Screen::Curtain: return;
    case Screen::Title: return moves.offerClick(kOnward, "StartGame");
    case Screen::HeroSelect: return onHeroSelect(moves);
    case Screen::SkillTree: return onSkillTree(moves);
    case Screen::Story: return onStory(moves);
    case Screen::StartPrompt: return moves.offerClick(kOnward, "StartPromptOk");
    case Screen::Map: return onMap(moves);
    case Screen::Legend: return moves.offerClick(kOnward, "CloseLegend");
    case Screen::Shop: return onShop(moves);
    case Screen::Event: return onEvent(moves);
    case Screen::Fight: return onFight(moves);
    // Both buttons are offered without asking which of them is on show.
    case Screen::Victory:
        moves.offerClick(kOnward, "VictoryNext");
        return moves.offerClick(kOnward, "LevelUpNext");
    case Screen::RewardList: return onRewardList(moves);
    case Screen::Reward: return onReward(moves);
    case Screen::Inventory: return onInventory(moves);
    case Screen::Cards: return onCards(moves);
    case Screen::Tutorial: return moves.offerClick(kOnward, "TutorialNext");
    case Screen::Settings: return onSettings(moves);
    case Screen::RunEnd: return onRunEnd(moves);
    }
}

} // namespace vell::bot
