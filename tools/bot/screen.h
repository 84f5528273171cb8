#pragma once

/// Telling what lies on top of the screen, as a player does: by what covers its middle.

#include "services/prelude.h"
#include "worldmap/random_event.h"

#include <string>

namespace vell::bot {

enum class Screen {
    /// A transition, or the moment between two scenes.
    Curtain,
    Title,
    HeroSelect,
    SkillTree,
    Story,
    StartPrompt,
    Map,
    Legend,
    Shop,
    Event,
    Fight,
    Victory,
    RewardList,
    Reward,
    Inventory,
    Cards,
    Tutorial,
    Settings,
    RunEnd,
};

Screen lookAtScreen();

/// Names the screen together with the page, panel or world that it shows, such as "Reward-GearPanel".
std::string nameOfView(Screen screen);

/// The shown components of one type under `root`.
template <class T>
std::vector<Ref<T>> shownUnder(Ref<Object> root) {
    std::vector<Ref<T>> found = root->getAllInChildren<T>();
    std::erase_if(found, [](Ref<T> component) { return !component->object()->isShown(); });
    return found;
}

/// Every shown object of every scene.
std::vector<Ref<Object>> shownObjects();

/// For `Screen::Event`.
eventType eventOnScreen();

} // namespace vell::bot
