/*
 * Moves the party into a fight and back, and handles the summons and status ticks of its side.
 * Members come from the inventory in order and take slots in that order; those that are not
 * summons are later parked off screen under the inventory's object. The first member is treated
 * apart: it is neither mirrored nor given the bonus from the hero's wisdom.
 */
#include "combat/friendly_manager.h"

#include "combat/status_effects.h"
#include "run/owned_artifacts.h"
#include "run/player_inventory.h"

namespace vell {
namespace {

constexpr Vec3 kOffScreen{-9999, 9999, 0};

void park(Player& member) {
    member.setRefAndMakeNotPlayable();
    member.object()->setParent(RunData::playerInv->object());
    member.object()->setPosition(kOffScreen);
}

} // namespace

void FriendlyManager::movePlayerUnitsToCombatZone() {
    logInfo("removing any null spaces from player inv");
    std::vector<Ref<Object>>& party = RunData::playerInv->playerUnits;
    // Gaps have to go first: the loop uses each entry unchecked, and a slot number is simply the
    // count of members already brought in.
    std::erase(party, Ref<Object>{});
    for (const Ref<Object> member : party) bringIn(member->get<Player>());
}

void FriendlyManager::bringIn(Ref<Player> member) {
    const int slot = countOf(listOfFriendly);
    listOfFriendly.push_back(member);

    const Ref<Object> body = member->object();
    body->snapTo(object());
    body->setPosition(friendlyPositions.at(slot)->position());
    if (member->playerManequin) member->playerManequin->setActive(true);
    if (slot > 0) {
        // A monster that joined turns round to face its former side.
        if (!member->ally) body->setLocalScale({-1, 1, 1});
        member->setBonusHPFromPlayer(heroWisdom());
    }
    member->removeRefAndMakePlayable();
    member->restoreAllMana();
    member->UpdateManaBar();
}

void FriendlyManager::movePlayerUnitsToInventory() {
    logInfo("removing any null spaces from listOfFriendly");
    logInfo("moving player units to inv");
    for (const Ref<Player> member : listOfFriendly) {
        if (member && !member->isSummon) park(*member);
    }
}

void FriendlyManager::spawnAtNextAvailableLocation(const Prefab* enemy, const Prefab* fx) {
    if (heroOwns(artifactType::plus5Attribs)) return;
    const Ref<Player> summon = summonInto(listOfFriendly, friendlyPositions, enemy, fx);
    if (!summon) return;
    summon->isConvertedEnemy = true;
    // The bonus is set before the starting values and the bars, so that both can take it into
    // account.
    summon->setBonusHPFromPlayer(heroWisdom());
    summon->setInitialHpManaPlayer();
    summon->createBars();
}

void FriendlyManager::decreaseBuffStatus() {
    for (const Ref<Player> unit : getAliveFriends()) {
        if (unit->isAlive) unit->GetStatusEffects()->decreaseDurationOfStatus(1, false);
    }
}

void FriendlyManager::decreaseDebuffStatus() {
    for (const Ref<Player> unit : getAliveFriends()) {
        if (unit->isAlive) unit->GetStatusEffects()->takeDmgFromStatus();
        // Checked again because the damage may have killed the unit; unlike on the enemy side, its
        // durations are then left as they are.
        if (unit->isAlive) unit->GetStatusEffects()->decreaseDurationOfStatus(1, true);
    }
}

void FriendlyManager::updateAnyPlayerChanges() {
    for (const Ref<Player> member : getAliveFriends()) member->updatePlayerValues();
}

} // namespace vell
