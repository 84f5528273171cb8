/*
 * Takes the player from the GameManager object at start, if there is one.
 */
#include "run/unlock_slot.h"

#include "combat/player.h"

namespace vell {

void UnlockSlot::onStart() {
    if (const Ref<Object> manager = Object::find("GameManager")) player = manager->get<Player>();
}

} // namespace vell
