/*
 * Builds the three bars of a unit in a fight and sets them on the canvas at an offset from the
 * unit's place. PlayersBars finds the place and asks AssignBarToUnit for each bar, which picks the
 * prefab and turns the world position into a canvas position. Later moves take the same
 * conversion, so createBars must have succeeded before moveBars, which uses the maker and the bar
 * that it stored.
 */
#include "combat/players_bars.h"

#include "combat/enemy_manager.h"
#include "combat/friendly_manager.h"
#include "combat/status_effects.h"
#include "engine/scene/prefab.h"

namespace vell {
namespace {

constexpr float kBarScale = 1.3f;
constexpr Vec3 kBuffBarOffset{0, -1.5f, 0};
constexpr Vec3 kDebuffBarOffset{0, 1.75f, 0};
constexpr Vec3 kCombinedBarOffset{0, 2.2f, 0};

/// -1 for a unit that is not in a fight.
int slotOf(Ref<Player> unit) {
    if (!RunData::friendMngr || !RunData::enemyMngr) return -1;
    return indexOf(
        unit->isPlainEnemy() ? RunData::enemyMngr->listOfEnemies : RunData::friendMngr->listOfFriendly, unit);
}

} // namespace

Ref<Object> AssignBarToUnit::createBar(Vec3 pos, barType btype) {
    const Ref<Object> bar = prefabOf(btype)->instantiate(object());
    updateBarPosTEST(pos, bar);
    return bar;
}

// Dividing by the canvas's world scale turns world units into canvas units: at a scale of 0.01, a
// world x of 2 becomes 200.
void AssignBarToUnit::updateBarPosTEST(Vec3 pos, Ref<Object> bar) const {
    // Measured from where the camera rests, so that a bar made during a shake does not keep the jolt.
    bar->setAnchoredPosition(Vec2{pos} / Vec2{object()->worldScale()});
}

const Prefab* AssignBarToUnit::prefabOf(barType btype) const {
    switch (btype) {
    case barType::HP: return HpBarPrefab;
    case barType::Mana: return ManaBarPrefab;
    case barType::Buff: return BuffBarPrefab;
    case barType::DeBuff: return DeBuffBarPrefab;
    case barType::HPandMana: break;
    }
    return HPandManaBarPrefab;
}

bool PlayersBars::createBars() {
    const Ref<Player> unit = sibling<Player>();
    const int slot = slotOf(unit);
    if (slot < 0) return false;
    // Must come before the fields are overwritten below, while they still point to the earlier
    // bars.
    hideBars();
    barMaker = Object::find(AssignBarToUnit::kObjectName)->get<AssignBarToUnit>();

    // An enemy takes the height of the friendly position with the same slot number but keeps its
    // own x, so bars of equal slots line up across both sides.
    Vec3 place = RunData::friendMngr->friendlyPositions.at(slot)->position();
    if (unit->isPlainEnemy()) place.x = unit->position().x;
    BuffBar = barMaker->createBar(place + kBuffBarOffset, barType::Buff);
    DeBuffBar = barMaker->createBar(place + kDebuffBarOffset, barType::DeBuff);
    HPandManaBar = barMaker->createBar(place + kCombinedBarOffset, barType::HPandMana);
    for (const Ref<Object> bar : {BuffBar, DeBuffBar, HPandManaBar}) bar->setLocalScale(kBarScale);

    const Ref<StatusEffects> statuses = BuffBar->get<StatusEffects>();
    statuses->setOwnerOfStatusBar(object());
    statuses->deBuffBar = DeBuffBar;
    return true;
}

void PlayersBars::moveBars(Vec3 unitLocation) {
    barMaker->updateBarPosTEST(unitLocation + kCombinedBarOffset, HPandManaBar);
}

void PlayersBars::hideBars() {
    for (const Ref<Object> bar : {BuffBar, DeBuffBar, HPandManaBar}) {
        if (bar) bar->setActive(false);
    }
}

Vec3 PlayersBars::getMidpointBarsPos() const {
    return object()->position() + kCombinedBarOffset;
}

} // namespace vell
