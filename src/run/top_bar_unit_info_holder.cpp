/*
 * Binds party members to widgets by place in one pass and refreshes the widgets in a second, which
 * also clears those beyond the party's size.
 */
#include "run/top_bar_unit_info_holder.h"

#include "combat/player.h"
#include "engine/ui/image.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "run/top_bar_unit.h"

namespace vell {

void TopBarUnitInfoHolder::updateBars() {
    const PlayerInventory& inventory = *RunData::playerInv;
    const int partySize = countOf(inventory.playerUnits);

    // Everyone is recomputed before anyone is shown: the hero's wisdom changes the allies' hit points.
    for (int place = 0; place < partySize; ++place) {
        const Ref<Player> member = inventory.member(place);
        if (!member || member->isSummon) continue;
        topBarUnits.at(place)->setPlayerRef(member);
        member->updatePlayerHPValues();
    }
    for (int place = 0; place < countOf(topBarUnits); ++place) {
        TopBarUnit& widget = *topBarUnits[place];
        // With three places in the party, widgets 3 and up lose their member, so updUnit hides
        // them and the portrait is skipped.
        if (place >= partySize) widget.setPlayerRef(nullptr);
        widget.updUnit();
        if (!widget.playerRef) continue;
        // Without a portrait the icon keeps the sprite it has.
        if (const Sprite* portrait = RunData::topBar->portraitOf(*widget.playerRef))
            widget.icon->sprite = portrait;
    }
}

} // namespace vell
