#include "run/outside_links.h"

#include "engine/platform/display.h"

namespace vell {

std::string_view addressOf(OutsideLink link) {
    return link == OutsideLink::ChatInvite ? VELL_CHAT_URL : VELL_STORE_URL;
}

void openInBrowser(OutsideLink link) {
    if (!addressOf(link).empty()) engine::display().openLink(std::string(addressOf(link)));
}

} // namespace vell
