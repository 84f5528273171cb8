/*
 * Checks what the player sees and touches during a fight: game speed, hit stops, camera shake,
 * clicks and keys, floating texts, moving figures and the line over the hand. Tests begin a fight,
 * cause something by input or by a blow, and let frames run with `wait`, `step` or `waitUntil`
 * before they look. What lasts for a few frames only is caught by the `afterFrame` callback, which
 * notes it as the frames go by.
 */
#include "combat/arena.h"

#include "combat/hit_stop.h"
#include "combat/input_detection.h"
#include "combat/screen_shake.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "run/top_bar.h"
#include "services/keys.h"
#include "services/scene_names.h"
#include "tiles/item.h"

namespace vell::test {
namespace {

using Stage = Arena;

TEST_F(Stage, TheSpeedButtonCyclesAndItsSpeedEndsWithTheScene) {
    beginAgainstDummies(1);
    for (const char* label : {"1.25x", "1.5x", "1.75x", "2x", "1x", "1.25x"}) {
        game().click("SpeedButton");
        EXPECT_EQ(RunData::hitStop->gameSpeedTxt->text, label);
    }
    EXPECT_EQ(gameTime().scale, 1.25f);
    EXPECT_EQ(preferences().getFloat(pref::kGameSpeed), 1.25f);

    // The scale belongs to the game clock and not to the fight, so the fight has to hand it back
    // when it goes; what follows would otherwise run at 1.25.
    scenes().unload(scene::kFight);
    game().step();
    EXPECT_EQ(gameTime().scale, 1);
}

TEST_F(Stage, HitStopsAddUpInGameTime) {
    beginAgainstDummies(1);
    RunData::hitStop->hitStop(0.3f);
    // The second stop is added to the first, 0.3 + 0.08 = 0.38 seconds on the game clock, with a
    // tolerance for whole frames.
    RunData::hitStop->hitStop(0.08f);
    game().waitUntil("time slows", [] { return gameTime().scale < 1; });
    const double slowedAt = gameTime().now;
    game().waitUntil("time runs again", [] { return gameTime().scale == 1; });
    EXPECT_NEAR(gameTime().now - slowedAt, 0.38, 0.04);
}

TEST_F(Stage, OnlyHeavyHitsShakeAndTheCameraComesBack) {
    beginAgainstDummies(1);
    const Ref<Object> eye = RunData::screenShake->object();
    const Vec3 rest = eye->position();
    bool moved = false;
    // The camera returns by itself, so a single look at the end would miss a shake; `moved`
    // remembers any frame spent away from rest.
    game().afterFrame = [&] { moved |= eye->position() != rest; };

    // A hit of 2.9 stays under the threshold. The next one of 3 reaches it, but the setting of 1
    // holds the camera still.
    strike(hero(), 2.9f);
    preferences().setInt(pref::kScreenShake, 1);
    strike(hero(), 3);
    game().wait(0.5f);
    EXPECT_FALSE(moved);

    preferences().setInt(pref::kScreenShake, 0);
    strike(hero(), 3);
    game().waitUntil("the camera jolts", [&] { return moved; });
    // This blow lands while the camera is off its place, so a shake that took the current position
    // for the rest position would leave it displaced.
    strike(enemy(), 3);
    game().wait(0.5f);
    EXPECT_EQ(eye->position(), rest);
}

TEST_F(Stage, AClickTargetsALivingEnemyOrTheHero) {
    begin({.enemyTemplates = {"Units/gremlin", "Units/gremlin"}});
    const auto clickOn = [this](Ref<Player> unit) {
        game().clickAt(Camera::main()->worldToScreen(unit->position()));
    };
    const Ref<Player> dead = enemy(0);
    dead->takeStatusDamage(static_cast<float>(dead->playersHp));

    clickOn(enemy(1));
    clickOn(dead);
    EXPECT_EQ(hero()->target, enemy(1)->object());
    EXPECT_EQ(RunData::inputDetection->enemySelectionArrow->position().x, enemy(1)->position().x);
    clickOn(hero());
    EXPECT_EQ(hero()->target, hero()->object());
}

TEST_F(Stage, ATapTargetsButAFingerHeldToReadDoesNot) {
    begin({.enemyTemplates = {"Units/gremlin"}});
    game().useTouch();
    game().click(enemy());
    // Were the held finger taken for a click, the target would change to the hero, as it does when
    // he is clicked.
    game().hover(hero());
    game().press();
    game().wait(1);
    game().release();
    EXPECT_EQ(hero()->target, enemy()->object());
}

TEST_F(Stage, AClickInAWindowTargetsNobodyBehindIt) {
    beginAgainstDummies(1);
    RunData::topBar->openPlayerInventory();
    game().wait(0.5f);
    game().clickAt(Camera::main()->worldToScreen(hero()->position()));
    EXPECT_FALSE(hero()->target);
}

TEST_F(Stage, TheInventoryKeyOpensAndClosesTheInventory) {
    beginAgainstDummies(1);
    for (const bool open : {true, false}) {
        game().tap(Key::I);
        game().step(2);
        EXPECT_EQ(RunData::PlayerInventoryOpen, open);
    }
}

TEST_F(Stage, TextsFloatNewestFirstAndAFullPoolDropsThem) {
    beginAgainstDummies(1);
    DmgNumPool& pool = *hero()->dmgPool;
    // With room for two, the newest text takes slot 0 and the next newest slot 1; the oldest finds
    // the pool full and is dropped from the queue.
    pool.dmgNums.resize(2);
    for (const char* text : {"first", "second", "third"}) hero()->showText(text, colors::kWhite);
    game().waitUntil("the queue is empty", [&] { return pool.dmgQueue.empty(); });
    EXPECT_EQ(pool.dmgNums[0]->text->text, "third");
    EXPECT_EQ(pool.dmgNums[1]->text->text, "second");
    game().waitUntil("the texts have gone", [] { return !Game::isShown("FloatingText"); });
}

TEST_F(Stage, APooledTextShowsAndGoesAgainEachTimeItIsUsed) {
    beginAgainstDummies(1);
    // Both rounds use slot 0, so this one text must be back at full alpha after it has gone once.
    const Ref<Text> text = hero()->dmgPool->dmgNums[0]->text;
    for (const char* words : {"first", "second"}) {
        hero()->showText(words, colors::kWhite);
        game().wait(0.3f);
        EXPECT_TRUE(Game::shows(words));
        EXPECT_EQ(text->color.a, 1);
        game().wait(2);
        EXPECT_FALSE(Game::shows(words));
    }
}

TEST_F(Stage, AFigureStandsAtItsVictimWhenItsBlowLands) {
    begin({.enemyTemplates = {"Units/gremlin"}});
    Fight::put(resources().load<SkillTile>("SkillTiles/PlayerSkillTiles/sword"), 0);
    fight().attack();
    for (const auto& [striker, victim] : {std::pair{hero(), enemy()}, std::pair{enemy(), hero()}}) {
        // The init-capture copies the structured binding. The victim's loss marks the moment of
        // the hit, and 0.6 seconds later the figure must be back over its striker.
        game().waitUntil("the blow lands", [victim = victim] { return lostBy(victim) > 0; });
        const Ref<Object> figure = striker->object()->findChild("Standee");
        EXPECT_LT(std::abs(figure->position().x - victim->position().x), 2);
        game().wait(0.6f);
        EXPECT_FLOAT_EQ(figure->position().x, striker->position().x);
    }
}

TEST_F(Stage, TheLineOverTheHandFollowsTheRound) {
    const auto card = [](const std::string& name) {
        return resources().load<SkillTile>("SkillTiles/PlayerSkillTiles/" + name);
    };
    Game& launched = game();
    startFight(launched, {.deck = {card("sword"), card("sword")}, .enemies = {makeEnemy(kDummyHp)}});
    Fight::put(card("guard"), 1)->lockedTimer = 1;
    Fight::put(card("fireball"), 2);
    hero()->playersMana = 0;

    std::vector<std::string> lines;
    // Each line is noted when first seen, so the list keeps their order and a line shown again
    // adds nothing.
    game().afterFrame = [&lines, line = Object::find("PhaseLine")->getInChildren<Text>()] {
        if (!line->text.empty() && !contains(lines, line->text)) lines.push_back(line->text);
    };
    fight().playTurn();
    game().afterFrame = nullptr;
    EXPECT_THAT(lines, testing::ElementsAre("Ready? Press Attack", "Sword", "Guard is locked",
                                            "Not enough mana for Fireball", "Enemy Turn", "Your Turn"));
    EXPECT_TRUE(Game::shows("Choose 1"));
}

TEST_F(Stage, EveryEffectLoadsAndAHitsEffectRemovesItself) {
    beginAgainstDummies(1);
    for (const std::string& path : resources().definitionPaths("Effects")) {
        const Ref<Object> effect = resources().prefab(path)->instantiate();
        // Other effects need only load; a hit's effect has to remove itself, because nothing here
        // destroys it.
        if (!path.starts_with("Effects/hit_")) continue;
        game().waitUntil(path + " is gone", [effect] { return !effect; }, 2);
    }
}

} // namespace
} // namespace vell::test
