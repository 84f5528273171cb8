/*
 * Checks the title screen: the volumes it sets on loading, the way into the hero select and back,
 * and the cards that rise behind it. The tests load the real scenes and let game time pass, then
 * look at stored preferences, the list of loaded scenes, or the position and scale of one card.
 */
#include "run/title_screen.h"

#include "run/menu_test.h"
#include "run/title_tiles.h"

namespace vell::test {
namespace {

using Title = MenuTest;

TEST_F(Title, SetsTheVolumesOnlyUntilTheFirstTutorialsAreDone) {
    for (const auto& [tutorialsDone, volume] : {std::pair{0, 0.9f}, {1, 0.2f}}) {
        preferences().setInt(pref::kFirstTimePlaying, tutorialsDone);
        // Written again in every round, because the first round leaves 0.9 behind. In the second,
        // 0.2 must survive the loading.
        for (const auto key : {pref::kMusicVolume, pref::kSfxVolume}) preferences().setFloat(key, 0.2f);
        scenes().load("TitleScreen");
        game().step(3);
        for (const auto key : {pref::kMusicVolume, pref::kSfxVolume})
            EXPECT_FLOAT_EQ(preferences().getFloat(key), volume);
    }
}

TEST_F(Title, ASecondPressOfStartDoesNothingAndBackReturnsToAWorkingTitle) {
    game().load("TitleScreen");
    game().wait(1.5f);
    game().click("StartGame");
    // Called directly while the first press is still under way. Each scene must then be loaded
    // only once.
    shown<TitleScreen>("TitleCanvas")->startGame();
    game().wait(2.5f);
    EXPECT_EQ(scenes().loadedNames(),
              (std::vector<std::string>{"TopBar", "HeroSelect", "PlayerInventory", "ToolTip", "SkillTree"}));

    game().click("HeroBack");
    game().wait(1.5f);
    EXPECT_EQ(scenes().loadedNames(), (std::vector<std::string>{"TitleScreen", "TopBar"}));
    game().click("TitleSettings");
    EXPECT_TRUE(RunData::topBar->settingsWindow->isShown());
    // A link button shows only if there is an address for it to open.
    EXPECT_EQ(Game::isShown("ChatLink"), !addressOf(OutsideLink::ChatInvite).empty());
    EXPECT_EQ(Game::isShown("StoreLink"), !addressOf(OutsideLink::StorePage).empty());
}

TEST_F(Title, ACardRisesShrinksAwayAndIsUsedAgain) {
    game().load("TitleScreen");
    const Ref<TitleScreenTileSpawn> spawner = shown<TitleScreenTileSpawn>("RisingCards");
    // With a single card in the pool, the next one sent up has to be the same object.
    spawner->floatingTiles.resize(1);
    const Ref<Object> card = spawner->floatingTiles[0]->object();
    const auto isUp = [card] { return card->activeSelf(); };

    game().waitUntil("it is sent up", isUp);
    const float startHeight = card->localPosition().y;
    game().wait(6);
    // The climb is 20 units a second times the card's speed, so 120 in six seconds at speed 1. The
    // scale is still 1 then; shrinking comes later.
    EXPECT_NEAR(card->localPosition().y - startHeight, 120 * spawner->floatingTiles[0]->speed, 0.1f);
    EXPECT_EQ(card->localScale().x, 1);

    game().waitUntil("it has gone", std::not_fn(isUp));
    EXPECT_LE(card->localScale().x, 0);
    game().waitUntil("it is sent up again", isUp);
    EXPECT_EQ(card->localScale().x, 1);
    // A whole unit of tolerance, since the card may already have moved a little when the wait
    // notices it.
    EXPECT_NEAR(card->localPosition().y, startHeight, 1);
}

} // namespace
} // namespace vell::test
