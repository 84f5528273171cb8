#pragma once

#include "services/prelude.h"

namespace vell {

class BezierPath;
struct SkillTile;

/// Sets a fight up and moves cards between the hand and the party's draw, discard and exhaust piles.
///
/// A pile is the list of an object's children, the first on top. When the cards run out, hand slots stay
/// empty.
class TileGenerator : public Component {
public:
    // Set by the scene.
    Ref<BezierPath> bezPath;
    /// The piles' icons on the table; the first text under each is its count.
    Ref<Object> drawPile;
    Ref<Object> discardPile;
    SoundList musicList;
    SoundList bossMusicList;
    SoundList shuffleSfx;

    /// The player's cards by `ID`.
    std::vector<SkillTile*> listOfSkills;
    /// Hands drawn in this fight.
    int turnCount = 0;

    void onRegister() override;
    /// After the grid, the deck and both sides have started.
    void onStart() override;

    /// Discards the hand and draws a new one.
    void choosableTiles();
    /// Shows how many cards each pile holds.
    void updateDecksCount();
    /// Puts a card of that `ID`, which lasts for this fight, into the first empty slot.
    void createSwordAtStart(int tileIndexToSpawn);
    /// After a won fight: temporary cards are destroyed and all others return, unlocked, to the draw pile.
    void moveAllToDrawPile();

    /// Shuffles a pile's children.
    static void randomizeDeck(Ref<Object> pile);
    void shuffleDiscard();

private:
    void prepareCards();
    void discardHand();
    void getNextTiles();
    void checkBeginRndArtiBonus();
    Routine createPaths();
};

} // namespace vell
