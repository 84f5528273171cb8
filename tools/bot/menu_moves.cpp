/*
 * Offers the clicks that lead through the hero selection, the skill tree and the end of a run. The
 * handlers look at which page or window is shown and compare its state with the wanted hero and
 * options. What does not match yet is put right by a click of `kRequired`, one call at a time,
 * until the way onward is the best that is left. `openNodes` tells both the hero page and the
 * skill tree whether points can be spent, and `offerAttributes` serves the stats page as well as
 * rewards.
 */
#include "bot/handlers.h"
#include "combat/player.h"
#include "engine/storage/stores.h"
#include "run/artifact_holder.h"
#include "run/choose_artifacts.h"
#include "run/choose_hero.h"
#include "run/level_up_character.h"
#include "run/master_skill_tree.h"
#include "run/player_inventory.h"
#include "run/skill_node_holder.h"
#include "run/skill_tree_controller.h"
#include "run/unlocks.h"
#include "services/keys.h"

namespace vell::bot {
namespace {

using test::Game;

/// A step that every policy has to take before any other.
constexpr Appeal kRequired{.merit = 100, .whim = 1000};

struct Attribute {
    statType stat;
    const char* name;
    /// The proportions that each hero aims at.
    float warriorShare;
    float wizardShare;
};

constexpr Attribute kAttributes[]{
    {statType::strength, "Strength", 8, 3},
    {statType::agility, "Agility", 1, 1},
    {statType::intelligence, "Intelligence", 3, 8},
    {statType::wisdom, "Wisdom", 1, 1},
};

/// The nodes that could take a point now.
std::vector<Ref<SkillNodeHolder>> openNodes() {
    // No tree and no unspent point both give an empty list, so the hero page can ask before a tree
    // exists.
    if (!RunData::skillTreeReference || unspentSkillPoints() == 0) return {};
    auto nodes = RunData::skillTreeReference->masterNode->object()->getAllInChildren<SkillNodeHolder>();
    std::erase_if(nodes, [](Ref<SkillNodeHolder> node) { return !node->allowUpgrade || node->isFull(); });
    return nodes;
}

void onHeroPage(Moves& moves) {
    // Both parts count: a matching class does not do while nothing has been chosen.
    const bool isChosen = RunData::heroChooser->heroChosen && RunData::playersClass == moves.hero;
    if (!isChosen) return moves.offerClick(kRequired, moves.hero == playerClass::wizard ? "Mage" : "Warrior");
    // With a node open, the merit of 1 beats `kOnward`, so the greedy player spends his points
    // before he goes on. Without one it is 0, and he never opens the tree.
    moves.offerClick({.merit = openNodes().empty() ? 0.0f : 1.0f, .whim = 0.5f}, "OpenSkillTree");
    moves.offerClick(kOnward, "HeroNext");
}

void onStatsPage(Moves& moves) {
    // The hero cannot be changed on this page, so the way leads back to `onHeroPage`.
    if (RunData::playersClass != moves.hero) return moves.offerClick(kRequired, "HeroBack");
    if (moves.options.story != (preferences().getInt(pref::kViewStory) == 1))
        return moves.offerClick(kRequired, "ViewStory");
    // Unlike the checks above, this one does not return. If the button is missing or disabled,
    // `offerClick` passes over it and the page still has its other moves.
    if (RunData::ascensionLv != moves.options.ascension)
        moves.offerClick(kRequired, RunData::ascensionLv < moves.options.ascension ? "RaiseAscension"
                                                                                   : "LowerAscension");

    moves.offerClick({.whim = 0.2f}, "EditDeck");
    moves.offerClick({.whim = 0.05f}, "ResetDeck");
    moves.offerClick({.whim = 0.05f}, "HeroBack");
    // `HeroNext` is held back while attribute points are left to spend.
    if (!offerAttributes(moves)) moves.offerClick(kOnward, "HeroNext");
}

void onArtifactPage(Moves& moves, const ChooseArtifacts& picker) {
    if (picker.chosenArtifact) return moves.offerClick(kOnward, "HeroNext");
    for (const Ref<ArtifactHolder> holder : picker.choiceOfArtifacts)
        moves.offerClick({.merit = 1 + moves.random.value(), .whim = 1}, holder->object());
}

} // namespace

bool offerAttributes(Moves& moves) {
    const Ref<Object> allocator = Object::find("StatAllocator");
    if (!allocator || allocator->get<LevelUpCharacter>()->statsToSpend == 0) return false;
    const Player& hero = *RunData::playerInv->hero();
    for (const auto& [stat, name, warriorShare, wizardShare] : kAttributes) {
        const float share = moves.hero == playerClass::wizard ? wizardShare : warriorShare;
        // Favours the attribute that lags furthest behind its share. A warrior with strength 15
        // and intelligence 2 gets 8 / 16 = 0.5 and 3 / 3 = 1, so intelligence is raised next. The
        // `max` and the `+ 1` keep the divisor at 1 or more.
        const float merit = share / static_cast<float>(std::max(hero.getUnitTotalStat(stat), 0) + 1);
        moves.offerClick({.merit = merit, .whim = 1}, fmt::format("Raise{}", name));
        moves.offerClick({.whim = 0.1f}, fmt::format("Lower{}", name));
    }
    return true;
}

void onHeroSelect(Moves& moves) {
    if (Game::isShown("HeroPage")) return onHeroPage(moves);
    if (Game::isShown("StatsPage")) return onStatsPage(moves);
    if (const Ref<Object> picker = Object::find("StartingArtifact"))
        onArtifactPage(moves, *picker->get<ChooseArtifacts>());
}

void onSkillTree(Moves& moves) {
    const std::vector<Ref<SkillNodeHolder>> nodes = openNodes();
    // While a node's window is open, only its own buttons are offered, and none of the tree behind
    // it.
    if (RunData::skillTreeReference->masterNode->nodeInspectWindow->isShown()) {
        if (!nodes.empty()) moves.offerClick({.merit = 1, .whim = 3}, "InvestPoint");
        return moves.offerClick(kOnward, "CloseNodeWindow");
    }
    if (!nodes.empty()) moves.offerClick({.merit = 1, .whim = 5}, moves.random.pick(nodes)->object());
    moves.offerClick(kOnward, "CloseSkillTree");
}

void onRunEnd(Moves& moves) {
    moves.offerClick(kOnward, Game::isShown("CloseUnlock") ? "CloseUnlock" : "ContinueToHeroSelect");
}

} // namespace vell::bot
