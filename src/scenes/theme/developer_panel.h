#pragma once

/// The developer panels. A scene offers actions on objects of its own, and a panel lists those that exist
/// while it is open, so neither has to be loaded before the other. Their captions are not translated.

#include "engine/input/input.h"
#include "scenes/theme/widgets.h"

#include <functional>
#include <string>

namespace vell::theme {

struct DeveloperPanel {
    /// Hidden at first. Whoever listens to the key shows it.
    Ref<Object> root;
    /// A column above the actions, for anything that is more than a button.
    Ref<Object> header;
};

/// The panel that belongs to `key`, on a canvas of its own in the scene being built.
DeveloperPanel developerPanel(Key key);

/// Puts a button named `caption` on the panel of `key` for as long as `owner` is shown.
void offerDeveloperAction(Ref<Object> owner, std::string caption, std::function<void()> action,
                          Key key = Key::L);

/// A button in the panels' style, for a header.
Ref<Button> developerButton(Ref<Object> parent, const std::string& caption);

} // namespace vell::theme
