/*
 * Tells which screen is on top and gives each view a name. The object picked at the middle of the
 * screen leads to a window through its parents, or to an overlay through its scene; failing both,
 * the loaded scenes decide. The name of a view joins the screen, its subject and its shown panels
 * with hyphens, so a map in world index 0 becomes "Map-world1".
 */
#include "bot/screen.h"

#include "engine/core/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "services/run_data.h"
#include "services/scene_names.h"
#include "services/tutorial_manager.h"
#include "support/game.h"
#include "tiles/card_view.h"
#include "worldmap/event_creator.h"
#include "worldmap/grid_click_detector.h"

namespace vell::bot {
namespace {

struct Sign {
    std::string_view name;
    Screen screen;
};

/// Objects that cover the whole screen while they are shown.
constexpr Sign kWindows[]{
    {"SceneTransition", Screen::Curtain},
    {"RewardBackdrop", Screen::Curtain},
    {"Tutorial", Screen::Tutorial},
    {"Settings", Screen::Settings},
    {"Legend", Screen::Legend},
    {"StartPrompt", Screen::StartPrompt},
    {"VictoryWindow", Screen::Victory},
    {"LevelUpAnnouncement", Screen::Victory},
    {"RewardList", Screen::RewardList},
    {"RewardWindow", Screen::Reward},
    {"InventoryWindow", Screen::Inventory},
};

/// Scenes that lie over another.
constexpr Sign kOverlays[]{
    {scene::kCardViewer, Screen::Cards},
    {scene::kSkillTree, Screen::SkillTree},
    {scene::kShop, Screen::Shop},
    {scene::kEvent, Screen::Event},
};

constexpr Sign kScenes[]{
    {scene::kRunEnd, Screen::RunEnd},         {scene::kTitle, Screen::Title},
    {scene::kHeroSelect, Screen::HeroSelect}, {scene::kStory, Screen::Story},
    {scene::kFight, Screen::Fight},           {scene::kMap, Screen::Map},
};

/// Parts of a screen that make it look different.
constexpr std::string_view kPanels[]{
    "HeroPage",
    "StatsPage",
    "ArtifactPage",
    "InvestPoint",
    "StatPanel",
    "CardPanel",
    "SkipCards",
    "GearPanel",
    "ArtifactPanel",
    "MonsterPanel",
    "LevelUpPanel",
    "AllyStats",
    "AllySkill",
    "LevelUpAnnouncement",
    "KickQuestion",
    "UpgradeWindow",
    "LeaveQuestion",
    "CardReward",
    "ArtifactReward",
    "GenericReward",
    "ClosingPane",
    "LeaveEvent",
    "ContinueToHeroSelect",
};

// Stops at a hidden object, so nothing beneath it is visited. A parent comes before its children.
void collectShown(Ref<Object> object, std::vector<Ref<Object>>& found) {
    if (!object->isShown()) return;
    found.push_back(object);
    for (int index = 0; index < object->childCount(); ++index) collectShown(object->child(index), found);
}

// Reads the run's state for the given screen without null checks, except for the inventory, so the
// screen must be the one now shown. Empty means that the name gets no subject.
std::string subjectOf(Screen screen) {
    switch (screen) {
    case Screen::HeroSelect: return std::string(enumName(RunData::playersClass));
    case Screen::Story:
    case Screen::Map: return fmt::format("world{}", RunData::currentWorld + 1);
    case Screen::Fight: return fmt::format("tier{}", RunData::currentTier);
    case Screen::Shop: return std::string(enumName(RunData::gridClick->shopType));
    case Screen::Event: return std::string(enumName(eventOnScreen()));
    case Screen::Cards: return std::string(enumName(RunData::cardView->mode()));
    case Screen::Tutorial: return RunData::tutorialManager->tutorialTitle->text;
    case Screen::Inventory:
        return RunData::gridClick && test::Game::isShown("WeaponSlot0Price") ? "trade" : "";
    default: return {};
    }
}

} // namespace

Screen lookAtScreen() {
    if (scenes().isBusy()) return Screen::Curtain;
    const Ref<Object> middle = Canvas::pick(screenSize() / 2.0f);
    // Climbs from the innermost object outwards, so the nearest listed ancestor wins, whatever its
    // place in the table.
    for (Ref<Object> object = middle; object; object = object->parent()) {
        for (const auto& [name, screen] : kWindows) {
            if (object->name == name) return screen;
        }
    }
    // An overlay counts only if it owns the object in the middle; being loaded is not enough.
    for (const auto& [name, screen] : kOverlays) {
        if (middle && middle->sceneName() == name) return screen;
    }
    // The order of the table matters: if both the fight and the map are loaded, the fight is
    // reported.
    for (const auto& [name, screen] : kScenes) {
        if (scenes().isLoaded(name)) return screen;
    }
    return Screen::Curtain;
}

std::string nameOfView(Screen screen) {
    std::string name(enumName(screen));
    if (const std::string subject = subjectOf(screen); !subject.empty()) name += "-" + subject;
    const Ref<Object> middle = Canvas::pick(screenSize() / 2.0f);
    for (const Ref<Object> object : shownObjects()) {
        if (!contains(kPanels, object->name)) continue;
        // Panels on another canvas than the middle object are left out. With nothing in the
        // middle, every listed panel that is shown counts. They are added in the order of the
        // object tree, not of the table.
        if (!middle || middle->getInParent<Canvas>() == object->getInParent<Canvas>())
            name += "-" + object->name;
    }
    return name;
}

eventType eventOnScreen() {
    // Needs a loaded canvas that already holds an event.
    return Object::find("EventCanvas")->get<EventCreator>()->heldEvent->typeOfEvent;
}

std::vector<Ref<Object>> shownObjects() {
    std::vector<Ref<Object>> found;
    for (const Ref<Object> root : scenes().roots()) collectShown(root, found);
    return found;
}

} // namespace vell::bot
