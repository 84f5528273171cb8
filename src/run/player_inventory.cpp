/*
 * Keeps the party and its cards, and answers questions about artifacts from the hero's own list.
 * The hero is the first entry of playerUnits, so the order of that list matters. The artifact
 * checks and counts read through artifactsOf(), which is empty without a hero, so they then give
 * null, false, zero or an empty name. getArtifactList() has no such fallback.
 */
#include "run/player_inventory.h"

#include "combat/player.h"
#include "combat/unit.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "services/run_data.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/item.h"
#include "tiles/skill_tile.h"
#include "worldmap/grid_click_detector.h"

#include <algorithm>
#include <span>

namespace vell {
namespace {

/// Keeps the click on the developer switch from reaching the map.
constexpr float kDebugClickDelay = 2;

// The span looks into the hero's list without copying it, so use it at once: adding an artifact
// may move the elements.
std::span<Artifact* const> artifactsOf(Ref<Player> hero) {
    if (!hero) return {};
    return hero->unit->listOfArtifacts;
}

} // namespace

void PlayerInventory::onRegister() {
    RunData::playerInv = this;
    skillTiles = loadPlayerSkills();
}

void PlayerInventory::onUpdate() {
    if (input().wasReleased(Key::L)) debuggingTools->setActive(!debuggingTools->activeSelf());
}

void PlayerInventory::onDestroy() {
    // The flag lives outside this component and would otherwise keep its last value.
    RunData::PlayerInventoryOpen = false;
}

// Also null for a negative index and for an empty entry within the party.
Ref<Player> PlayerInventory::member(int index) const {
    if (index < 0 || index >= countOf(playerUnits) || !playerUnits[index]) return nullptr;
    return playerUnits[index]->get<Player>();
}

// Appends at the end, so the recruit's index is the party's former size and the first unit added
// becomes the hero.
void PlayerInventory::setRecruitParent(Ref<Object> recruit) {
    recruit->setParent(object());
    recruit->setLocalPosition({});
    playerUnits.push_back(recruit);
}

// An ID outside skillTiles throws before any card is made.
void PlayerInventory::createCardGiveToPlayer(int skillID, bool isTemporary, bool intoDiscard,
                                             bool isUpgraded) {
    const Ref<Object> pile = intoDiscard ? cardDiscardPile : cardDrawPile;
    const Ref<Item> card = Item::create(skillTiles.at(skillID), pile);
    card->isMovable = false;
    card->moveToPile(pile);
    card->execSkill->isTemporary = isTemporary;
    if (isUpgraded) {
        card->execSkill->isUpgraded = true;
        card->enableUpgradeBorder();
    }
    if (!isTemporary) playerCards.push_back(card);
}

bool PlayerInventory::checkHasArtifact(artifactType artifactToCheck) const {
    return getArtifact(artifactToCheck) != nullptr;
}

bool PlayerInventory::checkHasStartingArtifact(startingArtifactType artifactToCheck) const {
    return std::ranges::count(artifactsOf(hero()), artifactToCheck, &Artifact::_startingArtifactType) > 0;
}

Artifact* PlayerInventory::getArtifact(artifactType artifactToCheck) const {
    const auto owned = artifactsOf(hero());
    const auto found = std::ranges::find(owned, artifactToCheck, &Artifact::_artifactType);
    return found == owned.end() ? nullptr : *found;
}

int PlayerInventory::countOfArtifact(artifactType artifactToCheck) const {
    return static_cast<int>(
        std::ranges::count(artifactsOf(hero()), artifactToCheck, &Artifact::_artifactType));
}

std::string PlayerInventory::getArtifactName(artifactType artifactToCheck) const {
    const Artifact* artifact = getArtifact(artifactToCheck);
    return artifact ? artifact->artifactName : "";
}

std::vector<Artifact*>& PlayerInventory::getArtifactList() const {
    return hero()->unit->listOfArtifacts;
}

void PlayerInventory::toggleDebugMode(Ref<Text> onOff) {
    if (RunData::gridClick) RunData::gridClick->delayTimer = kDebugClickDelay;
    RunData::DEBUG_MODE = !RunData::DEBUG_MODE;
    onOff->text = RunData::DEBUG_MODE ? "Debug ON" : "Debug OFF";
    // The word is the reverse of the switch: turning debug mode on prints False, and {0} repeats
    // it in all four rows.
    debugPpgText->text =
        fmt::format("Hero Stat Skip {0} \nEnemies {0} \nCollect Rewards{0} \nStory Skipped{0} \n",
                    RunData::DEBUG_MODE ? "False" : "True");
}

} // namespace vell
