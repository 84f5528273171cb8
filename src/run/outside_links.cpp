/*
 * Picks the address built in for a link and has the display open it; an empty address is never
 * passed on.
 */
#include "run/outside_links.h"

#include "engine/platform/display.h"

namespace vell {

std::string_view addressOf(OutsideLink link) {
    constexpr std::string_view kChat = VELL_CHAT_URL;
    constexpr std::string_view kStore = VELL_STORE_URL;
    return link == OutsideLink::ChatInvite ? kChat : kStore;
}

void openInBrowser(OutsideLink link) {
    if (!addressOf(link).empty()) engine::display().openLink(std::string(addressOf(link)));
}

} // namespace vell
