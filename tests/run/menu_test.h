#pragma once

#include "combat/player.h"
#include "engine/scene/scenes.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "services/keys.h"
#include "support/game_test.h"

namespace vell::test {

/// The screens before a run, with empty scenes in the places that they lead to.
class MenuTest : public GameTest {
protected:
    using IDs = std::vector<int>;

    void openHeroSelect() {
        for (const char* name : {"WorldMap", "StoryScene"})
            scenes().define(name, [this, name] { destinations.push_back(name); });
        scenes().load("HeroSelect");
        game().wait(0.5f);
    }

    void spendPoints(const char* attribute = "RaiseAgility") {
        for (int point = 0; point < 3; ++point) game().click(attribute);
    }

    /// From the hero page to the page after the attributes.
    void passStatsPage() {
        game().click("HeroNext");
        spendPoints();
        game().click("HeroNext");
    }

    void SetUp() override { relaunch({.framesPerSecond = 20}); }

    static Player& hero() { return *RunData::playerInv->hero(); }

    template <class T>
    static Ref<T> shown(std::string_view objectName) {
        return Game::Target(objectName).object->getInChildren<T>();
    }

    std::vector<std::string> destinations;
};

} // namespace vell::test
