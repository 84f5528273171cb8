#pragma once

#include "services/prelude.h"

#include <string_view>

namespace vell::theme {

/// Gives a widget the interface label of that name as its tooltip. On a button the tooltip goes with the
/// click, so that it does not lie over what the click has opened.
void explain(Ref<Object> widget, std::string_view label);

} // namespace vell::theme
