/*
 * Attaches a tooltip to a widget and, unless it is a button, covers it with a picture that catches
 * the pointer.
 */
#include "scenes/theme/explanation.h"

#include "scenes/theme/widgets.h"
#include "tiles/show_tool_tip.h"
#include "tiles/tip.h"

namespace vell::theme {

void explain(Ref<Object> widget, std::string_view label) {
    const Ref<ShowToolTip> tooltip = widget->add<ShowToolTip>();
    tooltip->setDescrip(uiText(label));
    if (const Ref<Button> button = widget->get<Button>()) {
        // A button from blankButton() already has its own MouseOverSfx.
        tooltip->noMouseOverSfx = true;
        button->clicked.connect(hideTooltip);
    } else {
        picture(widget, "UI/blank", filling())->catchesPointer = true;
    }
}

} // namespace vell::theme
