#pragma once

/// The two pages outside the game that its menus lead to. Their addresses are settings of the build
/// (VELL_CHAT_URL and VELL_STORE_URL); a link without one opens nothing.

#include <string_view>

namespace vell {

enum class OutsideLink { ChatInvite, StorePage };

/// Empty when the build has none.
std::string_view addressOf(OutsideLink link);
void openInBrowser(OutsideLink link);

} // namespace vell
