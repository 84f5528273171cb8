#pragma once

/// What every screen is built from. Each function adds one object (with whatever lies under it) to `parent`
/// and returns the part that its caller will want; `->object()` leads to the rest. Lengths are design pixels.

#include "engine/storage/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "scenes/theme/theme.h"
#include "services/localization.h"

#include <functional>
#include <optional>
#include <string>

namespace vell::theme {

/// Where a widget lies: `{anchor::kTopLeft, {20, -20}, {200, 48}}` as in `Object::place`, or `filling()`.
struct Place {
    Vec2 at = anchor::kCenter;
    Vec2 offset{};
    Vec2 size{};
    std::optional<Insets> margin{};
};

/// All of the parent, less a margin.
inline Place filling(Insets margin = {}) {
    return {.margin = margin};
}

/// Only a size: for the middle of the parent, or for a child that a layout will place.
inline Place sized(float width, float height) {
    return {.size = {width, height}};
}

/// A fixed text: the name of an interface label ("settings.title"), `{row, kind}`, or `{}` for a text that
/// the rules will fill in.
struct Caption {
    Caption() = default;
    Caption(const char* label) : name(label) {}
    Caption(std::string label) : name(std::move(label)) {}
    Caption(int index, langugeType textType) : row(index), kind(textType) {}

    std::string name;
    int row = -1;
    langugeType kind = langugeType::UI;
};

// Structure

/// A new root that lies in screen pixels; `drawOrder` is one of `order`.
Ref<Object> canvas(std::string name, int drawOrder);
/// An invisible rectangle.
Ref<Object> box(Ref<Object> parent, std::string name, const Place& place);
Ref<LineLayout> row(Ref<Object> parent, std::string name, const Place& place, float spacing);
Ref<LineLayout> column(Ref<Object> parent, std::string name, const Place& place, float spacing);
/// A view that scrolls up and down, with a thin bar at its right. Its `content` is as wide as the view less
/// the bar: give that a layout with `fitHeight`.
Ref<ScrollView> scrollArea(Ref<Object> parent, std::string name, const Place& place);

// Pictures and texts

/// A sprite in its own proportions, or stretched when it is a nine-slice. With an empty path it is a holder
/// for a picture that the rules will choose.
Ref<Image> picture(Ref<Object> parent, std::string_view sprite, const Place& place, Color tint = {});
/// A picture that covers the parent at any proportions.
Ref<Image> backdrop(Ref<Object> parent, std::string_view sprite);
/// A nine-slice that catches the pointer.
Ref<Image> panel(Ref<Object> parent, std::string name, const Place& place,
                 std::string_view sprite = "UI/panel");
/// Darkens the parent and keeps the pointer from whatever lies behind it.
Ref<Image> shade(Ref<Object> parent, std::string name, float darkness = 0.72f);
Ref<Text> label(Ref<Object> parent, Type type, const Caption& caption, const Place& place,
                Vec2 alignment = anchor::kCenter);
/// A title on a banner.
Ref<Text> ribbon(Ref<Object> parent, const Caption& caption, const Place& place);
/// Shows a value from 0 to its maximum; it takes no input.
Ref<Slider> bar(Ref<Object> parent, std::string name, Color color, const Place& place);

// Controls

enum class ButtonKind {
    Main, ///< Gilt: the one obvious next action of a screen.
    Plain,
    Danger,
};

/// Its text is `object()->getInChildren<Text>()`.
Ref<Button> button(Ref<Object> parent, std::string name, const Caption& caption, const Place& place,
                   ButtonKind kind = ButtonKind::Plain);
/// A round button with an emblem, such as "Icons/settings".
Ref<Button> iconButton(Ref<Object> parent, std::string name, std::string_view icon, const Place& place);
/// A button with the house's hover, press and disabled looks and nothing on it: put any pictures and texts
/// under `buttonFace`.
Ref<Button> blankButton(Ref<Object> parent, std::string name, const Place& place);
Ref<Object> buttonFace(Ref<Button> button);
/// Gives one of these buttons the disabled look while `refused` holds, though it still takes clicks.
void looksDisabledWhile(Ref<Button> button, std::function<bool()> refused);

Ref<Slider> slider(Ref<Object> parent, std::string name, const Place& place);

struct Checkbox {
    /// The box and its caption together.
    Ref<Button> button;
    Ref<Object> checkmark;
};
Checkbox checkbox(Ref<Object> parent, std::string name, const Caption& caption, const Place& place);

// Windows

struct Dialog {
    /// The shade and all on it. Show and hide this; it is hidden at first.
    Ref<Object> root;
    Ref<Object> panel;
    Ref<Text> title;
};
/// A framed window over a shade, with its title on a ribbon across its top edge, which fades in when shown.
/// Its contents begin `kDialogHeader` below that edge.
Dialog dialog(Ref<Object> parent, const std::string& name, const Caption& title, Vec2 size, Vec2 offset = {});
inline constexpr float kDialogHeader = 44;
/// The round button on a panel's top right corner.
Ref<Button> closeButton(Ref<Object> panel, std::string name);
/// Makes an object fade in each time it is shown.
void fadeInWhenShown(Ref<Object> object);

/// Shows `object` for just as long as `condition` holds.
void showWhile(Ref<Object> object, std::function<bool()> condition);

} // namespace vell::theme
