#pragma once

/// One handler for each screen. Each reads the game's state and offers the moves that the screen allows.

#include "bot/moves.h"
#include "bot/screen.h"

namespace vell::bot {

void offerMoves(Screen screen, Moves& moves);

// menu_moves.cpp
void onHeroSelect(Moves& moves);
void onSkillTree(Moves& moves);
void onRunEnd(Moves& moves);
/// For the attribute points of hero selection and of a level-up. False when all are spent.
bool offerAttributes(Moves& moves);

// map_moves.cpp
void onMap(Moves& moves);

// encounter_moves.cpp
void onShop(Moves& moves);
void onEvent(Moves& moves);
void onStory(Moves& moves);

// fight_moves.cpp
void onFight(Moves& moves);

// reward_moves.cpp
void onRewardList(Moves& moves);
void onReward(Moves& moves);

// party_moves.cpp
void onInventory(Moves& moves);
void onCards(Moves& moves);
/// The top bar's buttons: worth pressing when gear can be improved, and on a whim.
void offerTopBar(Moves& moves);

} // namespace vell::bot
