#pragma once

#include "engine/scene/scenes.h"
#include "services/keys.h"
#include "support/map.h"
#include "support/run_test.h"

namespace vell::test {

/// A run on the real map, from which a test may enter any kind of place.
class EncounterTest : public RunTest {
protected:
    void SetUp() override { beginOnMap(); }

    void beginOnMap(languageSetting language = languageSetting::english) {
        beginRun({.language = language, .framesPerSecond = 10});
        game().load("ToolTip");
        RunData::UnlockedFindableSkills = {3, 4, 5, 7, 8};
        RunData::UnlockedFindableArtifacts = {0, 1, 2, 3};
        game().load("WorldMap");
        Map(game()).setOutFrom(Map::startCells().front());
        Map(game()).waitUntilReady();
    }

    /// Enters a place as if it stood on `cell`, and waits until its button can be pressed.
    void enter(int tag, int cell, const std::string& button) {
        Map::controller().start(Map::controller().detectPlayersTile(tag, cell));
        waitFor(button);
    }

    void waitFor(const std::string& button) {
        game().waitUntil(button, [&] { return Game::isShown(button) && Game::canReach(button); }, 5);
    }

    static int gold() { return topBar().playerGold; }
    static void setGold(int amount) { topBar().gainPlayerGold(amount - gold()); }

    static void expectTextsFit() {
        for (const Ref<Text> text : Game::shownTexts()) {
            EXPECT_FALSE(text->overflows()) << text->text;
            EXPECT_NE(text->text, Localization::kMissingText) << text->object()->name;
        }
    }
};

} // namespace vell::test
